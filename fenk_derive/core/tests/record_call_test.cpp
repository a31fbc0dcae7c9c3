// Named calls: what record_call files each key as, in each namespace; the default action and
// value parser of a type; and how the settings resolve, with the spans they lend each other.

#include <gtest/gtest.h>

#include "item/internal.h"
#include "item_printer.h"
#include "model_fixture.h"

using namespace fenk::model;
using Ns = AttrNamespace;

namespace {

// One direct call of record_call and the state it should leave. The last field is both the
// expected text and the guide to which parts get printed, so a case lists only the parts it is
// about.
struct RecordCase {
  std::string name;
  Ns ns;
  std::string key;   // lexed at 1:1
  std::string args;  // Rust source
  std::string parts;
};

// Must stay defined above the table, which concatenates it: within one source file, such globals
// are initialised in order of definition.
const std::string kNoNote = "note: (none)";

// The same key lands in different places by namespace. `id` renames the item except in Group,
// where it sets the group id and the name stays max_count; `name` in Group is filed as an ordinary
// group call. `short` and `long` also mark the item as not positional. A key that sets the name in
// a namespace meant for the other spelling still takes effect, but leaves a note.
const std::vector<RecordCase> kRecordCases = {
    {"id_in_arg", Ns::Arg, "id", "\"x\"", "name: `\"x\"`\ngroup id: max_count\n" + kNoNote},
    {"id_in_fenk", Ns::Fenk, "id", "\"x\"", "name: `\"x\"`\n" + kNoNote},
    {"id_in_tindravel", Ns::Tindravel, "id", "\"x\"", "name: `\"x\"`\n" + kNoNote},
    {"id_in_group", Ns::Group, "id", "\"g\"", "name: max_count\ngroup id: `\"g\"`\ngroup calls: (none)"},
    {"id_in_command", Ns::Command, "id", "\"x\"",
     "name: `\"x\"`\nnote: id_is_only_for_arg 4.0.0 @1:1 `#[command(id)] was allowed by mistake, instead use "
     "`#[command(name)]`"},
    {"id_in_value", Ns::Value, "id", "\"x\"",
     "name: `\"x\"`\nnote: id_is_only_for_arg 4.0.0 @1:1 `#[value(id)] was allowed by mistake, instead use "
     "`#[value(name)]`"},
    {"name_in_group", Ns::Group, "name", "\"g\"",
     "name: max_count\ngroup id: max_count\ngroup calls: name(\"g\")"},
    {"name_in_arg", Ns::Arg, "name", "\"x\"",
     "name: `\"x\"`\nnote: id_is_only_for_arg 4.0.0 @1:1 `#[arg(name)] was allowed by mistake, instead use "
     "`#[arg(id)]` or `#[arg(value_name)]`"},
    {"name_in_command", Ns::Command, "name", "\"x\"", "name: `\"x\"`\n" + kNoNote},
    {"name_in_value", Ns::Value, "name", "\"x\"", "name: `\"x\"`\n" + kNoNote},
    {"name_in_fenk", Ns::Fenk, "name", "\"x\"", "name: `\"x\"`\n" + kNoNote},
    {"value_parser_in_arg", Ns::Arg, "value_parser", "p",
     "value parser: explicit value_parser(p)\ncalls: (none)"},
    {"value_parser_in_group", Ns::Group, "value_parser", "p",
     "value parser: explicit value_parser(p)\ngroup calls: (none)"},
    {"action_in_command", Ns::Command, "action", "a", "action: explicit action(a)\ncalls: (none)"},
    {"short_in_arg", Ns::Arg, "short", "'x'", "calls: short('x')\nflags: not_positional"},
    {"short_in_group", Ns::Group, "short", "'x'",
     "group calls: short('x')\ncalls: (none)\nflags: not_positional"},
    {"long_in_command", Ns::Command, "long", "\"x\"", "calls: long(\"x\")\nflags: not_positional"},
    {"long_in_value", Ns::Value, "long", "\"x\"", "calls: long(\"x\")\nflags: not_positional"},
    {"other_key_in_arg", Ns::Arg, "alias", "\"y\"", "calls: alias(\"y\")\nflags: (none)"},
    {"other_key_in_group", Ns::Group, "required", "true", "group calls: required(true)\ncalls: (none)"},
    {"raw_id_is_an_ordinary_call", Ns::Arg, "r#id", "\"x\"", "name: max_count\ncalls: r#id(\"x\")"},
    {"empty_arguments", Ns::Arg, "required", "", "calls: required()"},
};

// Test names, not object bytes, in CTest's listing.
void PrintTo(const RecordCase& c, std::ostream* os) {
  *os << c.name;
}

// Carries no state of its own; each case builds a fresh item, so no recorded call leaks into
// another.
class RecordCall : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordCall, FilesTheCall) {
  const RecordCase& c = GetParam();
  // The field has no attributes, so whatever differs from the defaults afterwards comes from the
  // single record_call below.
  const ParsedSource source = parse_source("struct S { max_count: u32 }");
  auto item = build_model(Ctor::Field, source, package_env());
  ASSERT_TRUE(item.ok());
  Lexed key = lex_source(c.key);
  // An empty string stands for a key with no argument tokens, which the `empty_arguments` case
  // expects to print as `required()`.
  TokenStream args = c.args.empty() ? TokenStream{} : lex_source(c.args).tokens;
  // Only the first token is taken as the key. That is enough for `r#id`, which lexes to one
  // identifier with its raw flag set.
  record_call(item.value(), c.ns, key.tokens.at(0), args);
  // The key was lexed apart from the struct, so its own map is needed to place a note; with it the
  // note lands at 1:1, the start of the key text.
  EXPECT_EQ(print_item_parts(item.value(), key.map, c.parts), c.parts);
}

// The case name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(RecordCall, RecordCall, testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return info.param.name; });

TEST(RecordCallReplacing, LastNameAndSettingWin) {
  // `id` and `name` write the same name here, so the later one replaces the earlier. The action is
  // likewise a single setting, not a list: y replaces x.
  const ParsedSource source =
      parse_source("struct S {\n#[arg(id = \"a\", name = \"b\", action = x, action = y)]\nf: u8 }");
  const auto item = build_model(Ctor::Field, source, package_env());
  ASSERT_TRUE(item.ok()) << error_text(item.error(), source.lexed.map);
  const std::string parts = "name: `\"b\"`\naction: explicit action(y)";
  EXPECT_EQ(print_item_parts(item.value(), source.lexed.map, parts), parts);
}

TEST(RecordCallKeys, CallsKeepTheKeyIdentifierAndItsSpan) {
  const ParsedSource source = parse_source("struct S {\n#[arg(alias = \"y\", value_parser = p)]\nf: u8 }");
  const auto item = build_model(Ctor::Field, source, package_env());
  ASSERT_TRUE(item.ok());
  // `#[arg(` takes six columns, so alias starts at 7, and value_parser follows at 20. The former
  // is looked up among the builder calls, the latter in a slot of its own.
  EXPECT_EQ(span_text(item.value().builder_calls.at(0).method.span, source.lexed.map), "2:7");
  EXPECT_EQ(span_text(item.value().value_parser->span(), source.lexed.map), "2:20");
}

// Expected text and span are kept apart for each of the two settings, because a generated call can
// have the right tokens and still point at the wrong place in the source.
struct ResolveCase {
  std::string name;
  std::string src;  // struct with one field
  std::string value_parser;
  std::string value_parser_span;  // of the method identifier
  std::string action;
  std::string action_span;
};

// The field's kind is located at its first token: 1:12 for a field without attributes.
const std::vector<ResolveCase> kResolveCases = {
    {"bool_field", "struct S { verbose: bool }", ".value_parser(fenk::value_parser!(bool))", "1:12",
     ".action(fenk::ArgAction::SetTrue)", "1:12"},
    {"optional_bool", "struct S { verbose: Option<bool> }", ".value_parser(fenk::value_parser!(bool))",
     "1:12", ".action(fenk::ArgAction::Set)", "1:12"},
    {"bool_not_written_bare", "struct S { verbose: std::primitive::bool }",
     ".value_parser(fenk::value_parser!(std::primitive::bool))", "1:12", ".action(fenk::ArgAction::Set)",
     "1:12"},
    {"vec", "struct S { files: Vec<String> }", ".value_parser(fenk::value_parser!(String))", "1:12",
     ".action(fenk::ArgAction::Append)", "1:12"},
    {"option_vec", "struct S { files: Option<Vec<u16>> }", ".value_parser(fenk::value_parser!(u16))", "1:12",
     ".action(fenk::ArgAction::Append)", "1:12"},
    {"option_option", "struct S { level: Option<Option<u8>> }", ".value_parser(fenk::value_parser!(u8))",
     "1:12", ".action(fenk::ArgAction::Set)", "1:12"},
    {"unit", "struct S { data: () }", ".value_parser(fenk::value_parser!(()))", "1:12",
     ".action(fenk::ArgAction::Set)", "1:12"},
    {"other", "struct S { name: String }", ".value_parser(fenk::value_parser!(String))", "1:12",
     ".action(fenk::ArgAction::Set)", "1:12"},
    {"explicit_value_parser_lends_its_span", "struct S {\n#[arg(value_parser = my_parser)]\nx: u8 }",
     ".value_parser(my_parser)", "2:7", ".action(fenk::ArgAction::Set)", "2:7"},
    {"bare_value_parser", "struct S {\n#[arg(value_parser)]\nx: Vec<u8> }",
     ".value_parser(fenk::value_parser!(u8))", "2:7", ".action(fenk::ArgAction::Append)", "2:7"},
    {"bare_action", "struct S {\n#[arg(action)]\nx: bool }", ".value_parser(fenk::value_parser!(bool))",
     "2:7", ".action(fenk::ArgAction::SetTrue)", "2:7"},
    {"explicit_action_lends_its_span", "struct S {\n#[arg(action = fenk::ArgAction::Count)]\nx: u8 }",
     ".value_parser(fenk::value_parser!(u8))", "2:7", ".action(fenk::ArgAction::Count)", "2:7"},
    {"both_settings", "struct S {\n#[arg(action = a, value_parser = b)]\nx: u8 }", ".value_parser(b)", "2:19",
     ".action(a)", "2:7"},
    {"last_value_parser_wins", "struct S {\n#[arg(value_parser = a, value_parser = b)]\nx: u8 }",
     ".value_parser(b)", "2:25", ".action(fenk::ArgAction::Set)", "2:25"},
};

// Test names, not object bytes, in CTest's listing.
void PrintTo(const ResolveCase& c, std::ostream* os) {
  *os << c.name;
}

class ResolvedSettings : public testing::TestWithParam<ResolveCase> {};

// A setting with a value is used as written, and a bare one gets the type's default at the key's
// position. A missing setting also gets the default, but borrows the other setting's span, or the
// field's if neither is given. With `value_parser = a, value_parser = b` the winner sits at 2:25,
// so the default action points there too. The default action is SetTrue only for a plain `bool`,
// Append for a Vec even inside an Option, and Set in the other cases.
TEST_P(ResolvedSettings, ExplicitImpliedOrDefault) {
  const ResolveCase& c = GetParam();
  const ParsedSource source = parse_source(c.src);
  const auto item = build_model(Ctor::Field, source, package_env());
  ASSERT_TRUE(item.ok()) << error_text(item.error(), source.lexed.map);
  // The type is passed in beside the item because the defaults depend on it: `Option<Vec<u16>>`
  // gives a parser for u16, yet the action must still see the Vec to choose Append.
  const DeclaredType& ty = first_field(source).ty;
  const BuilderCall parser = resolved_value_parser(item.value(), ty);
  const BuilderCall action = resolved_action(item.value(), ty);
  EXPECT_EQ(tokens_text(call_tokens(parser)), normalised(c.value_parser));
  // Only the method identifier's span is compared here; the spans of the arguments are checked in
  // the last test.
  EXPECT_EQ(span_text(parser.method.span, source.lexed.map), c.value_parser_span);
  EXPECT_EQ(tokens_text(call_tokens(action)), normalised(c.action));
  EXPECT_EQ(span_text(action.method.span, source.lexed.map), c.action_span);
  EXPECT_EQ(tokens_text(same_ref(action)), tokens_text(action.args));
}

// Uses the same prefix as the first table, so a test filter on `RecordCall/` selects both.
INSTANTIATE_TEST_SUITE_P(RecordCall, ResolvedSettings, testing::ValuesIn(kResolveCases),
                         [](const auto& info) { return info.param.name; });

TEST(RecordCallDefaultCalls, EveryGeneratedTokenCarriesTheSpanAndTheTypeKeepsItsOwn) {
  const ParsedSource source = parse_source("struct S { x: Vec<u8> }");
  const DeclaredType& ty = first_field(source).ty;
  // Takes the whole type, since the Vec decides the action, while the parser call below takes the
  // inner `u8`.
  const BuilderCall action = default_action_call(ty, 42);
  EXPECT_EQ(action.method.span, 42u);
  for (const TokenTree& t : action.args) EXPECT_EQ(t.span, 42u);
  const BuilderCall parser = default_value_parser_call(inner_value_type(ty), 42);
  EXPECT_EQ(parser.method.span, 42u);
  // fenk :: value_parser ! (u8)
  ASSERT_EQ(parser.args.size(), 6u);
  // These are fenk, two colons, value_parser and the exclamation mark: `::` counts as two puncts,
  // which with the group makes six arguments.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(parser.args[i].span, 42u) << i;
  // The group itself is generated and carries 42, but the `u8` inside it comes from the struct and
  // keeps its place there, column 19, just after `Vec<`.
  EXPECT_EQ(parser.args[5].span, 42u);
  EXPECT_EQ(span_text(parser.args[5].stream.at(0).span, source.lexed.map), "1:19");
}

}  // namespace
