// Case styles: reading rename_all values, converting derived names, the first character for
// short, and explicit names passing through.

#include <gtest/gtest.h>

#include "item.h"
#include "model_fixture.h"
#include "syntax/literals.h"

using namespace fenk::model;

namespace {

constexpr CaseStyle kStyles[] = {CaseStyle::Camel,          CaseStyle::Kebab,   CaseStyle::Pascal,
                                 CaseStyle::ScreamingSnake, CaseStyle::Snake,   CaseStyle::Lower,
                                 CaseStyle::Upper,          CaseStyle::Verbatim};

ItemName derived_name(std::string_view ident_src) {
  return ItemName::derived(lex_source(ident_src).tokens.at(0));
}

// The converted text of a derived name (the string literal's value).
std::string converted(std::string_view ident_src, CaseStyle style) {
  const TokenStream tokens = convert_name_case(derived_name(ident_src), style);
  EXPECT_EQ(tokens.size(), 1u);
  // The literal is new text, so it carries the call site's span and not that of the identifier it
  // came from.
  EXPECT_EQ(tokens.at(0).span, fenk::call_site);
  // The fallback can't be an empty string, because that is a genuine result: `__` converts to ""
  // in every style but verbatim.
  return fenk::syntax::string_literal_value(tokens.at(0).text).value_or("<not a string literal>");
}

struct ConversionRow {
  std::string ident;
  // Must have an entry for each style, eight in all; the loop indexes it without a bounds check,
  // so a shorter row would read past the end.
  std::vector<std::string> texts;  // in the order of kStyles
  friend void PrintTo(const ConversionRow& r, std::ostream* os) { *os << r.ident; }
};

const std::vector<ConversionRow> kRows = {
    {"dry_run", {"dryRun", "dry-run", "DryRun", "DRY_RUN", "dry_run", "dryrun", "DRYRUN", "dry_run"}},
    {"DryRun", {"dryRun", "dry-run", "DryRun", "DRY_RUN", "dry_run", "dryrun", "DRYRUN", "DryRun"}},
    {"XMLParser",
     {"xmlParser", "xml-parser", "XmlParser", "XML_PARSER", "xml_parser", "xmlparser", "XMLPARSER",
      "XMLParser"}},
    {"IOError2Kind",
     {"ioError2Kind", "io-error2-kind", "IoError2Kind", "IO_ERROR2_KIND", "io_error2_kind", "ioerror2kind",
      "IOERROR2KIND", "IOError2Kind"}},
    {"Utf8Text",
     {"utf8Text", "utf8-text", "Utf8Text", "UTF8_TEXT", "utf8_text", "utf8text", "UTF8TEXT", "Utf8Text"}},
    {"ABCd", {"abCd", "ab-cd", "AbCd", "AB_CD", "ab_cd", "abcd", "ABCD", "ABCd"}},
    {"__foo__bar", {"fooBar", "foo-bar", "FooBar", "FOO_BAR", "foo_bar", "foobar", "FOOBAR", "__foo__bar"}},
    {"max_IO_retries",
     {"maxIoRetries", "max-io-retries", "MaxIoRetries", "MAX_IO_RETRIES", "max_io_retries", "maxioretries",
      "MAXIORETRIES", "max_IO_retries"}},
    {"r#type", {"type", "type", "Type", "TYPE", "type", "type", "TYPE", "type"}},
    {"ΣΑΣ", {"σας", "σας", "Σας", "ΣΑΣ", "σας", "σας", "ΣΑΣ", "ΣΑΣ"}},
    {"v", {"v", "v", "V", "V", "v", "v", "V", "v"}},
    {"__", {"", "", "", "", "", "", "", "__"}},
};

class ConvertNameCase : public testing::TestWithParam<ConversionRow> {};

TEST_P(ConvertNameCase, EveryStyle) {
  const ConversionRow& row = GetParam();
  for (std::size_t i = 0; i < std::size(kStyles); ++i) {
    // The index in the failure message is the position in kStyles, so 3 means ScreamingSnake.
    EXPECT_EQ(converted(row.ident, kStyles[i]), row.texts[i]) << "style " << i;
  }
}

// No name generator is given, so GoogleTest numbers these tests by row, and inserting a row shifts
// the names of those after it.
INSTANTIATE_TEST_SUITE_P(CaseStyle, ConvertNameCase, testing::ValuesIn(kRows));

TEST(CaseStyleExplicitName, PassesThroughUnchanged) {
  // Two unrelated expressions side by side show that the tokens are passed on as they are, without
  // being read as one literal.
  const Lexed lexed = lex_source("\"custom\" FOO::BAR");
  for (const CaseStyle style : kStyles) {
    EXPECT_EQ(tokens_text(convert_name_case(ItemName::explicit_tokens(lexed.tokens), style)),
              normalised("\"custom\" FOO::BAR"));
  }
}

struct ParseCase {
  // Holds the quotes too, since it is lexed as Rust source; that is how the raw form r"kebab" can
  // be covered.
  std::string literal;
  std::string style;  // case_style name, or "" when refused
  std::string error;
  friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.literal; }
};

std::string style_name(CaseStyle style) {
  switch (style) {
    case CaseStyle::Camel:
      return "camel";
    case CaseStyle::Kebab:
      return "kebab";
    case CaseStyle::Pascal:
      return "pascal";
    case CaseStyle::ScreamingSnake:
      return "screaming_snake";
    case CaseStyle::Snake:
      return "snake";
    case CaseStyle::Lower:
      return "lower";
    case CaseStyle::Upper:
      return "upper";
    case CaseStyle::Verbatim:
      return "verbatim";
  }
  return "?";
}

// Matching ignores letter case, spaces, hyphens and underscores, and the word "case" at the end is
// optional: "KEBAB CASE" and "kebab" both give kebab. A refusal quotes the reduced text, not what
// was written, so "Train-Case" is reported as `traincase`.
const std::vector<ParseCase> kParseCases = {
    {"\"kebab-case\"", "kebab", ""},
    {"\"KebabCase\"", "kebab", ""},
    {"\"kebab_case\"", "kebab", ""},
    {"\"KEBAB CASE\"", "kebab", ""},
    {"\"kebab\"", "kebab", ""},
    {"\"SCREAMING_SNAKE_CASE\"", "screaming_snake", ""},
    {"\"screaming-snake\"", "screaming_snake", ""},
    {"\"camelCase\"", "camel", ""},
    {"\"camel\"", "camel", ""},
    {"\"PascalCase\"", "pascal", ""},
    {"\"snake_case\"", "snake", ""},
    {"\"lowercase\"", "lower", ""},
    {"\"lower\"", "lower", ""},
    {"\"UPPERCASE\"", "upper", ""},
    {"\"Verbatim\"", "verbatim", ""},
    {"\"verbatim_case\"", "verbatim", ""},
    {"r\"kebab\"", "kebab", ""},
    {"\"title\"", "", "1:1: unsupported casing: `title`"},
    {"\"Title Case\"", "", "1:1: unsupported casing: `titlecase`"},
    {"\"Train-Case\"", "", "1:1: unsupported casing: `traincase`"},
    {"\"\"", "", "1:1: unsupported casing: ``"},
};
[[maybe_unused]] const int kParseRecorded = record_expected_errors(kParseCases);

class ParseCaseStyle : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCaseStyle, NormalisedTextPicksTheStyle) {
  const ParseCase& c = GetParam();
  const Lexed lexed = lex_source(c.literal);
  const auto style = parse_case_style(lexed.tokens.at(0));
  // Here an empty style marks a refused literal, unlike the other tables, which test the error
  // text.
  if (c.style.empty()) {
    EXPECT_EQ(outcome_text(style, lexed.map), c.error);
    return;
  }
  ASSERT_TRUE(style.ok()) << error_text(style.error(), lexed.map);
  EXPECT_EQ(style_name(style.value().value), c.style);
  // The style travels with the span of its literal, not the call site.
  EXPECT_EQ(span_text(style.value().span, lexed.map), "1:1");
}

INSTANTIATE_TEST_SUITE_P(CaseStyle, ParseCaseStyle, testing::ValuesIn(kParseCases));

struct FirstCharCase {
  std::string ident;
  CaseStyle style;
  std::string expected;  // Rust source of the tokens, or the error
  // When set, the conversion must fail and the expected tokens stay empty.
  std::string error;
  friend void PrintTo(const FirstCharCase& c, std::ostream* os) { *os << c.ident; }
};

// The character is taken after conversion, not before. `ßig` in upper case becomes SSIG, hence
// 'S'; `__foo` gives 'f' in lower case but '_' verbatim, where the underscores survive. `__` has
// no words, so only verbatim leaves a character to take.
const std::vector<FirstCharCase> kFirstCharCases = {
    {"v", CaseStyle::Kebab, "'v'", ""},
    {"Verbose", CaseStyle::Kebab, "'v'", ""},
    {"Verbose", CaseStyle::ScreamingSnake, "'V'", ""},
    {"__foo", CaseStyle::Lower, "'f'", ""},
    {"__foo", CaseStyle::Upper, "'F'", ""},
    {"__foo", CaseStyle::Verbatim, "'_'", ""},
    {"r#type", CaseStyle::Pascal, "'T'", ""},
    {"ßig", CaseStyle::Upper, "'S'", ""},
    {"ΣΑΣ", CaseStyle::Snake, "'σ'", ""},
    {"__", CaseStyle::Kebab, "", "1:1: the name `__` has no character for `short`"},
    {"__", CaseStyle::Upper, "", "1:1: the name `__` has no character for `short`"},
    {"__", CaseStyle::Verbatim, "'_'", ""},
};
[[maybe_unused]] const int kFirstCharRecorded = record_expected_errors(kFirstCharCases);

class ConvertFirstChar : public testing::TestWithParam<FirstCharCase> {};

TEST_P(ConvertFirstChar, CharLiteralAtTheCallSite) {
  const FirstCharCase& c = GetParam();
  const Lexed lexed = lex_source(c.ident);
  const auto tokens = convert_first_char(ItemName::derived(lexed.tokens.at(0)), c.style);
  if (!c.error.empty()) {
    EXPECT_EQ(outcome_text(tokens, lexed.map), c.error);
    return;
  }
  ASSERT_TRUE(tokens.ok()) << error_text(tokens.error(), lexed.map);
  EXPECT_EQ(tokens_text(tokens.value()), normalised(c.expected));
  // An ASSERT, since front() needs a token to be there.
  ASSERT_EQ(tokens.value().size(), 1u);
  EXPECT_EQ(tokens.value().front().span, fenk::call_site);
}

INSTANTIATE_TEST_SUITE_P(CaseStyle, ConvertFirstChar, testing::ValuesIn(kFirstCharCases));

// An explicit name may be any expression, so its text isn't known during expansion; the result is
// Rust code that picks the character later, and the style passed in changes nothing.
TEST(CaseStyleFirstCharOfExplicitName, TakenWhenTheProgramRuns) {
  const Lexed lexed = lex_source("\"custom\"");
  const auto tokens = convert_first_char(ItemName::explicit_tokens(lexed.tokens), CaseStyle::Kebab);
  ASSERT_TRUE(tokens.ok());
  EXPECT_EQ(tokens_text(tokens.value()), normalised("(\"custom\").chars().next().unwrap()"));
  // The name keeps its span; the wrapping is the call site's.
  EXPECT_EQ(tokens.value().front().span, fenk::call_site);
  // The first token is the parenthesised group, so the name itself is the first token inside its
  // stream.
  EXPECT_EQ(span_text(tokens.value().front().stream.at(0).span, lexed.map), "1:1");
}

}  // namespace
