// Attribute entries: which attributes are read, the three value forms, and the syntax errors
// with their exact messages and positions.

#include "attr.h"

#include <gtest/gtest.h>

#include "model_fixture.h"

using namespace fenk::model;

namespace {

// Checks how helper attributes are turned into entries and how later code gets at their values.
// One table feeds sources to the reader and expects either the full list of entries or the first
// syntax error, and a second does the same for values that must be string literals. Single tests
// then cover value access, the range of a value and the tokens rebuilt from it. Reading comes
// first throughout, as the other functions work on its entries, and the parsed source is kept so
// that positions can be printed.
struct ExpectedEntry {
  std::string head;   // "<ns>@<line:col of the namespace> <key>", "?" after a key that is no KnownKey
  std::string form;   // "", "lit", "expr" or "args"
  std::string value;  // the value's tokens, as Rust source
};

struct ReadCase {
  // Becomes part of the test's name, so it must be unique within the table and consist of letters,
  // digits and underscores only.
  std::string name;
  std::string src;
  // Compared only if `error` is empty. A row with neither entries nor error states that the source
  // is accepted and yields nothing.
  std::vector<ExpectedEntry> entries;
  std::string error;
};

const std::vector<ReadCase> kReadCases = {
    {"no_helper_attributes", "/// Doc\n#[derive(Debug)] #[allow(dead_code)] struct S;", {}, ""},
    {"empty_list", "#[arg()] struct S;", {}, ""},
    {"trailing_comma", "#[arg(short,)] struct S;", {{"arg@1:3 short", "", ""}}, ""},
    {"entries_keep_attribute_order",
     "#[arg(short)] #[command(name = \"x\")] #[arg(long)] struct S;",
     {{"arg@1:3 short", "", ""}, {"command@1:17 name?", "lit", "\"x\""}, {"arg@1:40 long", "", ""}},
     ""},
    {"repeats_are_kept",
     "#[arg(long, long)] struct S;",
     {{"arg@1:3 long", "", ""}, {"arg@1:3 long", "", ""}},
     ""},
    {"paths_that_are_not_one_namespace_identifier_are_skipped",
     "#[fenk::arg(short)] #[::arg(short)] #[args(short)] struct S;",
     {},
     ""},
    {"every_namespace",
     "#[fenk(a = 1)] #[tindravel(b = 2)] #[command(c = 3)] #[group(d = 4)] #[arg(e = 5)] #[value(f = 6)] "
     "struct S;",
     {{"fenk@1:3 a?", "expr", "1"},
      {"tindravel@1:18 b?", "expr", "2"},
      {"command@1:38 c?", "expr", "3"},
      {"group@1:56 d?", "expr", "4"},
      {"arg@1:72 e?", "expr", "5"},
      {"value@1:86 f?", "expr", "6"}},
     ""},
    {"braces_read_like_parentheses", "#[arg{short}] struct S;", {{"arg@1:3 short", "", ""}}, ""},
    {"brackets_read_like_parentheses", "#[arg[short]] struct S;", {{"arg@1:3 short", "", ""}}, ""},
    {"string_literal_value",
     "#[arg(default_value = \"x\")] struct S;",
     {{"arg@1:3 default_value?", "lit", "\"x\""}},
     ""},
    {"raw_string_literal_value", "#[arg(help = r\"x\")] struct S;", {{"arg@1:3 help?", "lit", "r\"x\""}}, ""},
    {"expression_value",
     "#[arg(default_value = 1 + 1)] struct S;",
     {{"arg@1:3 default_value?", "expr", "1 + 1"}},
     ""},
    {"char_expression", "#[arg(short = 'c')] struct S;", {{"arg@1:3 short", "expr", "'c'"}}, ""},
    {"path_expression",
     "#[arg(action = fenk::ArgAction::Append)] struct S;",
     {{"arg@1:3 action", "expr", "fenk::ArgAction::Append"}},
     ""},
    {"tuple_expression",
     "#[arg(key = (\"a\", \"b\"))] struct S;",
     {{"arg@1:3 key?", "expr", "(\"a\", \"b\")"}},
     ""},
    {"argument_list", "#[arg(num_args(1, 2,))] struct S;", {{"arg@1:3 num_args?", "args", "1, 2"}}, ""},
    {"empty_argument_list", "#[arg(required())] struct S;", {{"arg@1:3 required?", "args", ""}}, ""},
    {"raw_key_is_no_known_key", "#[arg(r#long)] struct S;", {{"arg@1:3 r#long?", "", ""}}, ""},
    {"keys_match_case_sensitively", "#[arg(Short)] struct S;", {{"arg@1:3 Short?", "", ""}}, ""},
    {"every_known_key",
     "#[arg(short, long, value_parser, action, env, flatten, value_enum, from_global, subcommand, "
     "verbatim_doc_comment, external_subcommand, about, long_about, long_help, author, version, "
     "rename_all_env, "
     "rename_all, skip, default_value_t, default_values_t, default_value_os_t, default_values_os_t, "
     "next_display_order, next_help_heading)] struct S;",
     {{"arg@1:3 short", "", ""},
      {"arg@1:3 long", "", ""},
      {"arg@1:3 value_parser", "", ""},
      {"arg@1:3 action", "", ""},
      {"arg@1:3 env", "", ""},
      {"arg@1:3 flatten", "", ""},
      {"arg@1:3 value_enum", "", ""},
      {"arg@1:3 from_global", "", ""},
      {"arg@1:3 subcommand", "", ""},
      {"arg@1:3 verbatim_doc_comment", "", ""},
      {"arg@1:3 external_subcommand", "", ""},
      {"arg@1:3 about", "", ""},
      {"arg@1:3 long_about", "", ""},
      {"arg@1:3 long_help", "", ""},
      {"arg@1:3 author", "", ""},
      {"arg@1:3 version", "", ""},
      {"arg@1:3 rename_all_env", "", ""},
      {"arg@1:3 rename_all", "", ""},
      {"arg@1:3 skip", "", ""},
      {"arg@1:3 default_value_t", "", ""},
      {"arg@1:3 default_values_t", "", ""},
      {"arg@1:3 default_value_os_t", "", ""},
      {"arg@1:3 default_values_os_t", "", ""},
      {"arg@1:3 next_display_order", "", ""},
      {"arg@1:3 next_help_heading", "", ""}},
     ""},
    // Errors.
    {"no_arguments", "#[arg] struct S;", {}, "1:3: expected attribute arguments in parentheses: #[arg(...)]"},
    {"no_arguments_named_by_namespace",
     "#[value] struct S;",
     {},
     "1:3: expected attribute arguments in parentheses: #[value(...)]"},
    {"name_value_attribute",
     "#[command = \"x\"] struct S;",
     {},
     "1:11: expected parentheses: #[command(...)]"},
    {"literal_as_key", "#[arg(\"x\")] struct S;", {}, "1:7: expected identifier"},
    {"leading_comma", "#[arg(, short)] struct S;", {}, "1:7: expected identifier"},
    {"keyword_as_key",
     "#[arg(type = \"x\")] struct S;",
     {},
     "1:7: expected identifier, found keyword `type`"},
    {"missing_comma", "#[arg(short long)] struct S;", {}, "1:13: expected `,`"},
    {"tokens_after_a_string_literal", "#[arg(key = \"a\".to_owned())] struct S;", {}, "1:16: expected `,`"},
    {"two_literals", "#[arg(default_value = \"a\" \"b\")] struct S;", {}, "1:27: expected `,`"},
    {"bracket_group_is_no_argument_list", "#[arg(short[x])] struct S;", {}, "1:12: expected `,`"},
    {"brace_group_is_no_argument_list", "#[arg(short{x})] struct S;", {}, "1:12: expected `,`"},
    {"eq_without_value",
     "#[arg(value_parser = )] struct S;",
     {},
     "1:20: expected `string literal` or `expression` after `=`"},
    {"eq_before_comma",
     "#[arg(value_parser = , short)] struct S;",
     {},
     "1:20: expected `string literal` or `expression` after `=`"},
    {"arguments_without_comma", "#[arg(num_args(1 2))] struct S;", {}, "1:18: expected `,`"},
    {"argument_that_is_no_expression", "#[arg(num_args(,))] struct S;", {}, "1:16: expected an expression"},
    {"first_error_drops_earlier_attributes",
     "#[arg(short)] #[arg(long long)] struct S;",
     {},
     "1:26: expected `,`"},
};
// Has to follow the table, which must be initialised before it is passed on. The variable exists
// only to run the call at start-up, hence the attribute against an unused warning.
[[maybe_unused]] const int kReadRecorded = record_expected_errors(kReadCases);

std::string form_text(const EntryValue& value) {
  switch (value.form) {
    case EntryValue::Form::StringLiteral:
      return "lit";
    case EntryValue::Form::Expression:
      return "expr";
    case EntryValue::Form::ArgumentList:
      return "args";
  }
  return "?";
}

// Test names, not object bytes, in CTest's listing.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadAttrEntries : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadAttrEntries, ReadsEntriesOrFirstError) {
  const ReadCase& c = GetParam();
  const ParsedSource source = parse_source(c.src);
  const auto result = read_attr_entries(source.input.attrs);
  if (!c.error.empty()) {
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(error_text(result.error(), source.lexed.map), c.error);
    return;
  }
  ASSERT_TRUE(result.ok()) << error_text(result.error(), source.lexed.map);
  const std::vector<AttrEntry>& entries = result.value();
  ASSERT_EQ(entries.size(), c.entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const AttrEntry& e = entries[i];
    const ExpectedEntry& x = c.entries[i];
    std::string head = std::string(namespace_text(e.ns.value)) + "@" +
                       span_text(e.ns.span, source.lexed.map) + " " + e.key.ident_as_written() +
                       (e.known_key ? "" : "?");
    EXPECT_EQ(head, x.head) << "entry " << i;
    if (e.known_key) {
      EXPECT_EQ(known_key_text(*e.known_key), e.key.ident_as_written());
    }
    EXPECT_EQ(e.value ? form_text(*e.value) : "", x.form) << "entry " << i;
    if (e.value) {
      TokenStream tokens;
      entry_value_tokens(*e.value, tokens);
      EXPECT_EQ(tokens_text(tokens), normalised(x.value)) << "entry " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Attr, ReadAttrEntries, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return info.param.name; });

// The value checks of the passes.
struct RequireCase {
  std::string name;
  std::string src;
  std::string error;  // of require_string_literal; "" when it gives the literal
};

// Errors point at the key in column 11 even when the value is what is wrong, and the key's name is
// part of the message.
const std::vector<RequireCase> kRequireCases = {
    {"literal", "#[command(rename_all = \"kebab\")] struct S;", ""},
    {"no_value", "#[command(rename_all)] struct S;", "1:11: attribute `rename_all` requires a value"},
    {"expression", "#[command(rename_all = Foo)] struct S;",
     "1:11: attribute `rename_all` can only accept string literals"},
    {"argument_list", "#[command(rename_all(\"x\"))] struct S;",
     "1:11: attribute `rename_all` can only accept string literals"},
};
// Placed after its table for the same reason as the call for the read cases.
[[maybe_unused]] const int kRequireRecorded = record_expected_errors(kRequireCases);

// Test names, not object bytes, in CTest's listing.
void PrintTo(const RequireCase& c, std::ostream* os) {
  *os << c.name;
}

class RequireStringLiteral : public testing::TestWithParam<RequireCase> {};

TEST_P(RequireStringLiteral, GivesTheLiteralOrFailsAtTheKey) {
  const RequireCase& c = GetParam();
  const ParsedSource source = parse_source(c.src);
  // Kept in a named variable because the literal is taken from one of these entries and is still
  // used further down.
  auto entries = read_attr_entries(source.input.attrs);
  ASSERT_TRUE(entries.ok());
  // `front()` needs at least one entry, so a source in this table must hold exactly one key.
  ASSERT_EQ(entries.value().size(), 1u);
  const auto literal = require_string_literal(entries.value().front());
  if (c.error.empty()) {
    ASSERT_TRUE(literal.ok());
    // The token's text includes its quotes. The literal is fixed here, so a further row without an
    // error has to use the same value or bring its expected text along.
    EXPECT_EQ((*literal.value()).text, "\"kebab\"");
  } else {
    EXPECT_EQ(outcome_text(literal, source.lexed.map), c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(Attr, RequireStringLiteral, testing::ValuesIn(kRequireCases),
                         [](const auto& info) { return info.param.name; });

TEST(AttrRequireValue, GivesTheValueOfAnyForm) {
  // The first three keys cover the three value forms, and the last has none. Whether a key is a
  // known one plays no part in this check.
  const ParsedSource source = parse_source("#[arg(a = \"x\", b = 1, c(2), d)] struct S;");
  auto entries = read_attr_entries(source.input.attrs);
  ASSERT_TRUE(entries.ok());
  const std::vector<AttrEntry>& e = entries.value();
  ASSERT_EQ(e.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(require_value(e[i]).ok()) << i;
  EXPECT_EQ(outcome_text(require_value(e[3]), source.lexed.map), "1:29: attribute `d` requires a value");
}

TEST(AttrEntryValueSpan, RunsFromTheFirstToTheLastToken) {
  const ParsedSource source = parse_source("#[arg(a = 1 + foo, b = \"s\", c(x, y))] struct S;");
  auto entries = read_attr_entries(source.input.attrs);
  ASSERT_TRUE(entries.ok());
  const std::vector<AttrEntry>& e = entries.value();
  ASSERT_EQ(e.size(), 3u);
  // Dereferences the value unchecked, so it may be called only for entries that have one, as the
  // three in this source do.
  auto range = [&](const AttrEntry& entry) {
    const auto span = entry_value_span(*entry.value);
    return span_text(span.first, source.lexed.map) + "-" + span_text(span.last, source.lexed.map);
  };
  // The end is where the last token starts: `foo` begins in column 15, and that is reported rather
  // than its last letter in column 17.
  EXPECT_EQ(range(e[0]), "1:11-1:15");
  EXPECT_EQ(range(e[1]), "1:24-1:24");
  // The parentheses are not part of the range. It starts at `x` in column 31, one column after the
  // opening one, and ends at `y`.
  EXPECT_EQ(range(e[2]), "1:31-1:34");
}

TEST(AttrEntryValueTokens, ArgumentsAreJoinedByCommasAtTheCallSite) {
  const ParsedSource source = parse_source("#[arg(c(x, y + 1))] struct S;");
  auto entries = read_attr_entries(source.input.attrs);
  ASSERT_TRUE(entries.ok());
  TokenStream tokens;
  entry_value_tokens(*entries.value().front().value, tokens);
  EXPECT_EQ(tokens_text(tokens), normalised("x, y + 1"));
  // Five tokens are `x`, the comma, `y`, `+` and `1`. The check stops the test before the indexing
  // below if there are fewer.
  ASSERT_EQ(tokens.size(), 5u);
  // The separator is newly made and does not reuse the user's comma, so it has no position in the
  // source, while the tokens of the arguments keep theirs.
  EXPECT_EQ(tokens[1].span, fenk::call_site);
  EXPECT_EQ(span_text(tokens[0].span, source.lexed.map), "1:9");
}

}  // namespace
