/*
 * Checks text helpers for Rust literals in both directions: source text to kind, source text to
 * string value, and value back to source text. Most tests walk a table of cases and put the row's
 * text in the failure trace. The lexer serves as a second judge: its tokens must have the kinds
 * the helpers report, and text the helpers write must lex as a single literal. The expected
 * results are written by hand, except in the read-back test, where the value put in is itself the
 * expected result.
 */
#include "syntax/literals.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "test_support.h"

namespace fenk::syntax {
namespace {

struct KindCase {
  std::string text;
  LiteralKind kind;
};

TEST(LiteralsTest, KindFromSourceText) {
  // Radix decides how letters after the digits are read. In `0x1f32` the `f32` is hex digits, so
  // the row is Int, while `1f64` has a decimal base and its suffix alone makes it Float. `0xE` and
  // `0b1e` are Int as well, although `1e10` is Float. A leading minus is accepted before a number
  // but is Invalid alone, as are the bare prefixes `r` and `b`.
  const std::vector<KindCase> cases = {
      {"\"a\"", LiteralKind::Str},
      {"\"a\"suffix", LiteralKind::Str},
      {"r\"a\"", LiteralKind::RawStr},
      {"r#\"a\"#", LiteralKind::RawStr},
      {"b\"a\"", LiteralKind::ByteStr},
      {"br\"a\"", LiteralKind::RawByteStr},
      {"br##\"a\"##", LiteralKind::RawByteStr},
      {"c\"a\"", LiteralKind::CStr},
      {"cr\"a\"", LiteralKind::RawCStr},
      {"cr#\"a\"#", LiteralKind::RawCStr},
      {"'a'", LiteralKind::Char},
      {"'\\u{1F600}'", LiteralKind::Char},
      {"b'a'", LiteralKind::Byte},
      {"0", LiteralKind::Int},
      {"1_000u64", LiteralKind::Int},
      {"0x1f32", LiteralKind::Int},
      {"0xE", LiteralKind::Int},
      {"0b1e", LiteralKind::Int},
      {"0o7", LiteralKind::Int},
      {"-5i8", LiteralKind::Int},
      {"1.0", LiteralKind::Float},
      {"1.", LiteralKind::Float},
      {"1e10", LiteralKind::Float},
      {"2.5f32", LiteralKind::Float},
      {"1f64", LiteralKind::Float},
      {"-1.5", LiteralKind::Float},
      {"", LiteralKind::Invalid},
      {"x", LiteralKind::Invalid},
      {"r", LiteralKind::Invalid},
      {"b", LiteralKind::Invalid},
      {"-", LiteralKind::Invalid},
      {"true", LiteralKind::Invalid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(literal_kind(c.text), c.kind);
  }
}

// Every literal the lexer makes is of the kind its form says.
TEST(LiteralsTest, KindAgreesWithTheLexer) {
  auto lexed = lex_source("\"s\" r#\"r\"# b\"b\" br\"b\" c\"c\" cr\"c\" 'c' b'b' 1 0x1 1.5 1e3");
  const LiteralKind expected[] = {LiteralKind::Str,        LiteralKind::RawStr, LiteralKind::ByteStr,
                                  LiteralKind::RawByteStr, LiteralKind::CStr,   LiteralKind::RawCStr,
                                  LiteralKind::Char,       LiteralKind::Byte,   LiteralKind::Int,
                                  LiteralKind::Int,        LiteralKind::Float,  LiteralKind::Float};
  // An assertion rather than an expectation, because the loop indexes `expected` by token position
  // and would run past its end if the lexer made more tokens.
  ASSERT_EQ(lexed.tokens.size(), std::size(expected));
  for (std::size_t i = 0; i < lexed.tokens.size(); ++i) {
    EXPECT_EQ(literal_kind(lexed.tokens[i].text), expected[i]) << lexed.tokens[i].text;
  }
}

struct ValueCase {
  std::string text;
  // nullopt means the text has no string value, which is different from the empty string that `""`
  // yields.
  std::optional<std::string> value;
};

TEST(LiteralsTest, StringValueResolvesEscapes) {
  const std::vector<ValueCase> cases = {
      {R"("")", ""},
      {R"("plain")", "plain"},
      {R"("a\nb\rc\td")", "a\nb\rc\td"},
      {R"("\\ \" \' \0")", std::string("\\ \" ' \0", 7)},
      {R"("\x41\x7F")", "A\x7F"},
      {R"("\u{41}\u{e9}\u{1F600}\u{1_F600}")", "Aé😀😀"},
      {"\"line \\\n    continued\"", "line continued"},
      {"\"line \\\n\n  \t continued\"", "line continued"},
      {"\"crlf \\\r\n  continued\"", "crlf continued"},
      {"\"multi\nline\"", "multi\nline"},
      {R"("é 名")", "é 名"},
      {R"("suffix"ignored)", "suffix"},
      {R"(r"raw \n \")", "raw \\n \\"},
      {R"(r#"a "quoted" b"#)", "a \"quoted\" b"},
      {R"(r##"a "# b"##)", "a \"# b"},
      {R"(r#"x"#suffix)", "x"},
      // Malformed escapes and texts that are no (raw) string literal.
      {R"("\q")", std::nullopt},
      {R"("\x80")", std::nullopt},
      {R"("\x4")", std::nullopt},
      {R"("\u{}")", std::nullopt},
      {R"("\u{_1}")", std::nullopt},
      {R"("\u{1234567}")", std::nullopt},
      {R"("\u{D800}")", std::nullopt},
      {R"("\u{110000}")", std::nullopt},
      {R"("\u41")", std::nullopt},
      {R"("\u{41")", std::nullopt},
      {"\"a\\", std::nullopt},
      {"\"open", std::nullopt},
      {"r#\"open\"", std::nullopt},
      {"r#x", std::nullopt},
      {R"(b"bytes")", std::nullopt},
      {R"(c"c")", std::nullopt},
      {"'c'", std::nullopt},
      {"1", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(string_literal_value(c.text), c.value);
  }
}

// Shared by the string and the char tests; `value` is the input and `text` the expected source
// form.
struct TextCase {
  std::string value;
  std::string text;
};

TEST(LiteralsTest, StringTextEscapesWhatMustBeEscaped) {
  const std::vector<TextCase> cases = {
      {"", R"("")"},
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"back\\slash", R"("back\\slash")"},
      {"a\nb\rc\td", R"("a\nb\rc\td")"},
      {std::string("nul\0", 4), R"("nul\0")"},
      {"bell\x07 esc\x1B del\x7F", R"("bell\u{7} esc\u{1b} del\u{7f}")"},
      {"it's", R"("it's")"},
      {"é 名 😀", R"("é 名 😀")"},
      // Ill-formed UTF-8 is written as U+FFFD, so the literal is valid source.
      {"a\xFF"
       "b",
       "\"a\xEF\xBF\xBD"
       "b\""},
  };
  for (const auto& c : cases) {
    // The trace shows the expected text rather than the value, which may hold raw control bytes.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(string_literal_text(c.value), c.text);
  }
}

TEST(LiteralsTest, StringTextReadsBackAsItsValue) {
  std::string every_ascii;
  // Appending one char at a time keeps the NUL at index 0, which a C string could not carry.
  for (int c = 0; c < 128; ++c) every_ascii += static_cast<char>(c);
  // The last value starts with a real backslash and newline. Unless the backslash is escaped on
  // writing, reading it back would take the pair for a line continuation and drop the spaces too.
  const std::vector<std::string> values = {"", "x", every_ascii, "é\n名\t😀\\\"'", "\\\n  not a continuation"};
  for (const auto& value : values) {
    SCOPED_TRACE(::testing::PrintToString(value));
    const std::string text = string_literal_text(value);
    EXPECT_EQ(string_literal_value(text), value);
    // And the lexer reads it as one literal with exactly that text.
    auto lexed = lex_source(text);
    ASSERT_EQ(lexed.tokens.size(), 1u);
    EXPECT_EQ(lexed.tokens[0].text, text);
  }
}

TEST(LiteralsTest, CharTextEscapesQuoteBackslashAndControls) {
  // Quote rules are the reverse of those for strings: `'` is escaped here and `"` is left as it
  // is.
  const std::vector<TextCase> cases = {
      {"a", "'a'"},           {"'", R"('\'')"},  {"\\", R"('\\')"}, {"\"", R"('"')"},
      {"\n", R"('\n')"},      {"\r", R"('\r')"}, {"\t", R"('\t')"}, {std::string(1, '\0'), R"('\0')"},
      {"\x01", R"('\u{1}')"}, {"é", "'é'"},      {"😀", "'😀'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(char_literal_text(c.value), c.text);
    auto lexed = lex_source(c.text);
    ASSERT_EQ(lexed.tokens.size(), 1u);
    // The structure check also proves that the lexer took the text as a literal, which matters for
    // `'\''`, where the escaped quote must not end it.
    EXPECT_EQ(tokens_structure(lexed.tokens), "Lit(" + c.text + ")");
  }
}

}  // namespace
}  // namespace fenk::syntax
