#include "syntax/case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fenk::syntax {
namespace {

std::string without_underscores(std::string text) {
  std::erase(text, '_');
  return text;
}

struct StyleCase {
  std::string text;
  std::string camel, kebab, pascal, screaming_snake, snake, lower, upper;
};

void expect_styles(const StyleCase& c) {
  SCOPED_TRACE(c.text);
  EXPECT_EQ(to_camel_case(c.text), c.camel);
  EXPECT_EQ(to_kebab_case(c.text), c.kebab);
  EXPECT_EQ(to_pascal_case(c.text), c.pascal);
  EXPECT_EQ(to_screaming_snake_case(c.text), c.screaming_snake);
  EXPECT_EQ(to_snake_case(c.text), c.snake);
  // lower and upper are built by the caller from snake and screaming snake.
  EXPECT_EQ(without_underscores(to_snake_case(c.text)), c.lower);
  EXPECT_EQ(without_underscores(to_screaming_snake_case(c.text)), c.upper);
}

TEST(CaseConversionTest, ConvertsIdentifiersIntoEveryStyle) {
  const StyleCase cases[] = {
      // text, then camel, kebab, pascal, screaming snake, snake, lower, upper.
      {"dry_run", "dryRun", "dry-run", "DryRun", "DRY_RUN", "dry_run", "dryrun", "DRYRUN"},
      {"DryRun", "dryRun", "dry-run", "DryRun", "DRY_RUN", "dry_run", "dryrun", "DRYRUN"},
      {"XMLParser", "xmlParser", "xml-parser", "XmlParser", "XML_PARSER", "xml_parser", "xmlparser",
       "XMLPARSER"},
      {"IOError2Kind", "ioError2Kind", "io-error2-kind", "IoError2Kind", "IO_ERROR2_KIND", "io_error2_kind",
       "ioerror2kind", "IOERROR2KIND"},
      {"Utf8Text", "utf8Text", "utf8-text", "Utf8Text", "UTF8_TEXT", "utf8_text", "utf8text", "UTF8TEXT"},
      {"ABCd", "abCd", "ab-cd", "AbCd", "AB_CD", "ab_cd", "abcd", "ABCD"},
      {"__foo__bar", "fooBar", "foo-bar", "FooBar", "FOO_BAR", "foo_bar", "foobar", "FOOBAR"},
      {"max_IO_retries", "maxIoRetries", "max-io-retries", "MaxIoRetries", "MAX_IO_RETRIES", "max_io_retries",
       "maxioretries", "MAXIORETRIES"},
      // A raw identifier reaches the converter without its "r#".
      {"type", "type", "type", "Type", "TYPE", "type", "type", "TYPE"},
      {"v", "v", "v", "V", "V", "v", "v", "V"},
      {"Verbose", "verbose", "verbose", "Verbose", "VERBOSE", "verbose", "verbose", "VERBOSE"},
      // A final capital sigma of a lowercased word is a final sigma.
      {"ΣΑΣ", "σας", "σας", "Σας", "ΣΑΣ", "σας", "σας", "ΣΑΣ"},
      {"ΣΑΣ_ΣΑΣ", "σαςΣας", "σας-σας", "ΣαςΣας", "ΣΑΣ_ΣΑΣ", "σας_σας", "σαςσας", "ΣΑΣΣΑΣ"},
      // Full mappings may lengthen a word.
      {"straße", "straße", "straße", "Straße", "STRASSE", "straße", "straße", "STRASSE"},
      {"ßig", "ßig", "ßig", "SSig", "SSIG", "ßig", "ßig", "SSIG"},
      // Only separators: no words, so every style gives "".
      {"__", "", "", "", "", "", "", ""},
      {"", "", "", "", "", "", "", ""},
  };
  for (const StyleCase& c : cases) expect_styles(c);
}

TEST(CaseConversionTest, SplitsWordsByPiecesAndCase) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"", {}},
      {"_", {}},
      {"__-- ..", {}},
      {"a", {"a"}},
      {"A", {"A"}},
      {"aB", {"a", "B"}},
      {"Ab", {"Ab"}},
      {"AB", {"AB"}},
      {"ABc", {"A", "Bc"}},
      {"XMLHttpRequest", {"XML", "Http", "Request"}},
      {"foo-bar baz.Qux", {"foo", "bar", "baz", "Qux"}},
      // Characters outside ASCII cut (no-break space) or belong (superscript two is No).
      {"foo\u00A0bar", {"foo", "bar"}},
      {"x\u00B2y", {"x\u00B2y"}},
      // Digits keep the mode they follow.
      {"abc2Def", {"abc2", "Def"}},
      {"ABC2Def", {"ABC2", "Def"}},
      {"ABC2def", {"ABC2def"}},
      {"2abc", {"2abc"}},
      {"a22B", {"a22", "B"}},
      {"2B", {"2B"}},
      // So do uncased letters (中) and titlecase ones (ǅ is neither Lowercase nor Uppercase).
      {"a中B", {"a中", "B"}},
      {"中B", {"中B"}},
      {"ABC中d", {"ABC中d"}},
      {"aǅB", {"aǅ", "B"}},
      // Ill-formed bytes read as U+FFFD, which is not alphanumeric.
      {"foo\377bar", {"foo", "bar"}},
      {"foo\xE2\x82", {"foo"}},
  };
  for (const Case& c : cases) EXPECT_EQ(split_words(c.text), c.words) << c.text;
}

TEST(CaseConversionTest, NormalisesCaseStyleNames) {
  // How case-style names are compared: pascal, then whole-string lowercasing.
  struct Case {
    std::string text;
    std::string normalised;
  };
  const Case cases[] = {
      {"kebab-case", "kebabcase"},
      {"KebabCase", "kebabcase"},
      {"kebab_case", "kebabcase"},
      {"KEBAB CASE", "kebabcase"},
      {"Kebab Case", "kebabcase"},
      {"kebabCase", "kebabcase"},
      {"kebab", "kebab"},
      {"SCREAMING_SNAKE_CASE", "screamingsnakecase"},
      {"screaming-snake", "screamingsnake"},
      {"UPPERCASE", "uppercase"},
      {"Title Case", "titlecase"},
      {"Train-Case", "traincase"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lowercase_string(to_pascal_case(c.text)), c.normalised) << c.text;
  }
}

TEST(CaseWordTransformTest, MapsCharactersFully) {
  struct Case {
    std::string word;
    std::string lower, upper, capitalised;
  };
  const Case cases[] = {
      {"", "", "", ""},
      {"hELLO", "hello", "HELLO", "Hello"},
      {"ß", "ß", "SS", "SS"},
      {"ßa", "ßa", "SSA", "SSa"},
      // Only the word's last character becomes a final sigma, whatever precedes it.
      {"ΣΑΣ", "σας", "ΣΑΣ", "Σας"},
      {"Σ", "ς", "Σ", "Σ"},
      {"ΣΑ", "σα", "ΣΑ", "Σα"},
      {"İ", "i\u0307", "İ", "İ"},
      // Capitalising takes the uppercase mapping, not the titlecase one.
      {"ǆemal", "ǆemal", "ǄEMAL", "Ǆemal"},
      {"ΐ", "ΐ", "\u0399\u0308\u0301", "\u0399\u0308\u0301"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(lowercase_word(c.word), c.lower);
    EXPECT_EQ(uppercase_word(c.word), c.upper);
    EXPECT_EQ(capitalise_word(c.word), c.capitalised);
  }
}

TEST(LowercaseStringTest, AppliesTheFinalSigmaContext) {
  struct Case {
    std::string text;
    std::string lowered;
  };
  const Case cases[] = {
      {"", ""},
      {"Kebab-CASE", "kebab-case"},
      {"ΣΑΣ", "σας"},
      {"ΣΑΣ ΣΑΣ", "σας σας"},
      // Final needs a cased character before and none after.
      {"Σ", "σ"},
      {"AΣ", "aς"},
      {"AΣB", "aσb"},
      {"A Σ", "a σ"},
      {"AΣ Σ", "aς σ"},
      // Case-ignorable characters are skipped on both sides.
      {"A'Σ", "a'ς"},
      {"A.:Σ'", "a.:ς'"},
      {"AΣ'B", "aσ'b"},
      {"AΣ'1", "aς'1"},
      // U+0345 is cased and case-ignorable: it is skipped.
      {"\u0345Σ", "\u0345σ"},
      {"A\u0345Σ", "a\u0345ς"},
      {"AΣ\u0345", "aς\u0345"},
      // ǅ is titlecase, hence cased.
      {"ǅΣ", "ǆς"},
      {"İ", "i\u0307"},
      {"A\377B", "a\357\277\275b"},
  };
  for (const Case& c : cases) EXPECT_EQ(lowercase_string(c.text), c.lowered) << c.text;
}

TEST(WhitespaceTest, TrimsAndDetectsBlankAsUnicodeWhiteSpace) {
  struct Case {
    std::string text;
    std::string trimmed;
  };
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {"a", "a"},
      {"  a b  ", "a b"},
      {"\t\n\v\f\r x \r\n", "x"},
      {"\u00A0\u3000x\u2028\u0085", "x"},
      // U+200B is not White_Space.
      {"\u200Bx\u200B", "\u200Bx\u200B"},
      // Ill-formed bytes are kept as they are.
      {" \xFF ", "\xFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trim_whitespace(c.text), c.trimmed) << c.text;
    EXPECT_EQ(is_blank(c.text), c.trimmed.empty()) << c.text;
  }
}

}  // namespace
}  // namespace fenk::syntax
