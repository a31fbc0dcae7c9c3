/*
 * Checks the lexer that turns Rust source into token trees. The tables compare a one-line notation
 * of the tokens, such as `Ident(x) Joint(:) Punct(:)`, with groups shown inside their delimiters.
 * Further tests follow spans back to lines and columns, pin down error texts with their positions,
 * and probe the limits on raw strings and nesting. The last ones print tokens back and lex the
 * result again, for fixed sources and for random input.
 */
#include "syntax/lexer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "syntax/literals.h"
#include "test_support.h"

namespace fenk::syntax {
namespace {

// In `structure`, `Joint` is a punctuation mark that sticks to the next one or to the name of a
// lifetime, `Punct` one that stands alone. `RawIdent` shows the name without its `r#`.
struct StructureCase {
  std::string source;
  std::string structure;
};

// The trace adds the source to a failure message, and EXPECT lets the remaining cases run after a
// mismatch.
void expect_structures(const std::vector<StructureCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(tokens_structure(lex_source(c.source).tokens), c.structure);
  }
}

// A raw identifier needs `r#` and the name without a gap, so `r #x` falls apart into three tokens.
// The no-break space in `x\xC2\xA0y` separates two identifiers like an ordinary blank. There is no
// C character literal, so `c'x'` is an identifier followed by a literal, unlike `b'x'`.
TEST(LexerTest, ReadsIdentifiersAndRawIdentifiers) {
  expect_structures({
      {"foo _bar baz9 _", "Ident(foo) Ident(_bar) Ident(baz9) Ident(_)"},
      {"r#type r#foo r#_x", "RawIdent(type) RawIdent(foo) RawIdent(_x)"},
      {"r #x", "Ident(r) Punct(#) Ident(x)"},
      // Keywords are identifiers too; `self` and `Self` included.
      {"fn self Self crate", "Ident(fn) Ident(self) Ident(Self) Ident(crate)"},
      // Any non-ASCII character that is not a blank belongs to an identifier.
      {"école naïve 名前 x\xC2\xA0y", "Ident(école) Ident(naïve) Ident(名前) Ident(x) Ident(y)"},
      // Prefix letters alone or before other characters stay identifiers.
      {"b c r br cr bx rb", "Ident(b) Ident(c) Ident(r) Ident(br) Ident(cr) Ident(bx) Ident(rb)"},
      {"c'x'", "Ident(c) Lit('x')"},
  });
}

// Each entry has to come out as a single token that keeps its source text unchanged: escapes are
// not decoded, underscores stay and a suffix remains attached. In `0x1f32` the `f32` is made of
// hex digits and is no float suffix.
TEST(LexerTest, ReadsEveryLiteralFormWithItsSourceText) {
  const std::vector<std::string> literals = {
      R"("")",
      R"("plain")",
      R"("esc \" \\ \n \t \0 \x7F \u{1F600}")",
      "\"multi\nline\"",
      "\"continued \\\n   here\"",
      R"("suffixed"suf)",
      R"(r"raw \n")",
      R"(r#"has "quotes""#)",
      R"(r##"a "# b"##)",
      R"(b"bytes\x00")",
      R"(br"raw bytes")",
      R"(br#"raw "bytes""#)",
      R"(c"c string")",
      R"(cr"raw c")",
      R"(cr#"raw "c""#)",
      R"('a')",
      R"('\'')",
      R"('"')",
      R"('\\')",
      R"('\n')",
      R"('\x41')",
      R"('\u{1F600}')",
      "'é'",
      "'😀'",
      R"(b'x')",
      R"(b'\'')",
      R"(b'\\')",
      "0",
      "123",
      "1_000_000",
      "0x1F",
      "0xffu8",
      "0x1f32",
      "0o777",
      "0b1010_1010",
      "1u8",
      "5usize",
      "1_u32",
      "1.0",
      "1.",
      "1e10",
      "1E-3",
      "1e+3",
      "2.5f32",
      "1.5e3_f64",
      "1f64",
      "'a'suffix",
  };
  for (const auto& literal : literals) {
    SCOPED_TRACE(literal);
    EXPECT_EQ(tokens_structure(lex_source(literal).tokens), "Lit(" + literal + ")");
  }
}

// A dot joins the number unless another dot or the start of an identifier follows it. So `1.`
// alone is a float, while `1..2`, `1.foo()` and `1.e3` all begin with `Lit(1)`. A number takes one
// dot at most: `0.1.2` gives `0.1`, a dot and `2`. After `x.` the text `0.1` is still read as one
// float, and a sign is a token of its own.
TEST(LexerTest, SplitsNumbersWhereTheCompilerDoes) {
  expect_structures({
      {"1.foo()", "Lit(1) Punct(.) Ident(foo) ()"},
      {"1..2", "Lit(1) Joint(.) Punct(.) Lit(2)"},
      {"1..=2", "Lit(1) Joint(.) Joint(.) Punct(=) Lit(2)"},
      {"0.1.2", "Lit(0.1) Punct(.) Lit(2)"},
      {"x.0.1", "Ident(x) Punct(.) Lit(0.1)"},
      {"t.0 .1", "Ident(t) Punct(.) Lit(0) Punct(.) Lit(1)"},
      {"1.e3", "Lit(1) Punct(.) Ident(e3)"},
      {"1.0.max(2.0)", "Lit(1.0) Punct(.) Ident(max) (Lit(2.0))"},
      {"-1", "Punct(-) Lit(1)"},
      {"1-2", "Lit(1) Punct(-) Lit(2)"},
      {"0x1.foo", "Lit(0x1) Punct(.) Ident(foo)"},
  });
}

// A quote starts a character literal when a closing quote follows the one character or escape, and
// a lifetime otherwise: `'a'` is a single token, `'a` is two. The quote of a lifetime is always
// joint, since it belongs to the identifier after it.
TEST(LexerTest, TellsLifetimesFromCharacterLiterals) {
  expect_structures({
      {"'a", "Joint(') Ident(a)"},
      {"'a'", "Lit('a')"},
      {"'static", "Joint(') Ident(static)"},
      {"'_", "Joint(') Ident(_)"},
      {"'_'", "Lit('_')"},
      {"'\\''", "Lit('\\'')"},
      {"&'a str", "Punct(&) Joint(') Ident(a) Ident(str)"},
      {"<'a, 'b: 'a>",
       "Punct(<) Joint(') Ident(a) Punct(,) Joint(') Ident(b) Punct(:) Joint(') Ident(a) Punct(>)"},
      {"'a: loop { break 'a; }",
       "Joint(') Ident(a) Punct(:) Ident(loop) {Ident(break) Joint(') Ident(a) Punct(;)}"},
      {"'r#async", "Joint(') RawIdent(async)"},
      {"'r#été", "Joint(') RawIdent(été)"},
      {"' '", "Lit(' ')"},
      {"'('", "Lit('(')"},
      {"f('x', 'y')", "Ident(f) (Lit('x') Punct(,) Lit('y'))"},
      {"'é", "Joint(') Ident(é)"},
  });
}

// A run of punctuation is joint up to its last mark, so `>>=` gives two joint tokens and a lone
// `=`. This is how `>>` is told from `> >`, which have the same characters.
TEST(LexerTest, MarksPunctuationJointWhenAnotherFollowsDirectly) {
  expect_structures({
      {"::", "Joint(:) Punct(:)"},
      {": :", "Punct(:) Punct(:)"},
      {"->", "Joint(-) Punct(>)"},
      {"=>", "Joint(=) Punct(>)"},
      {"..=", "Joint(.) Joint(.) Punct(=)"},
      {">>=", "Joint(>) Joint(>) Punct(=)"},
      {"Vec<Vec<_>>", "Ident(Vec) Punct(<) Ident(Vec) Punct(<) Ident(_) Joint(>) Punct(>)"},
      {"Vec<Vec<_> >", "Ident(Vec) Punct(<) Ident(Vec) Punct(<) Ident(_) Punct(>) Punct(>)"},
      {"#[a]", "Punct(#) [Ident(a)]"},
      {"#![a]", "Joint(#) Punct(!) [Ident(a)]"},
      {"$x @ ~ ^ % ?", "Punct($) Ident(x) Punct(@) Punct(~) Punct(^) Punct(%) Punct(?)"},
      {"a&&b||c", "Ident(a) Joint(&) Punct(&) Ident(b) Joint(|) Punct(|) Ident(c)"},
      // A quote, a literal, a group or a comment after a punct leaves it alone.
      {"&'a", "Punct(&) Joint(') Ident(a)"},
      {"+()", "Punct(+) ()"},
      {"=\"x\"", "Punct(=) Lit(\"x\")"},
      {"+// c\n+", "Punct(+) Punct(+)"},
      {"+/* c */+", "Punct(+) Punct(+)"},
      {"/ /", "Punct(/) Punct(/)"},
      {"/=", "Joint(/) Punct(=)"},
  });
}

// A group is one token that holds its contents as a nested stream; the delimiters are no tokens of
// their own.
TEST(LexerTest, ReadsGroupsWithTheirContents) {
  expect_structures({
      {"()", "()"},
      {"{ a [b (c)] }", "{Ident(a) [Ident(b) (Ident(c))]}"},
      {"f(a, b) { x } [1]", "Ident(f) (Ident(a) Punct(,) Ident(b)) {Ident(x)} [Lit(1)]"},
  });
}

TEST(LexerTest, DropsCommentsAndTurnsDocCommentsIntoAttributes) {
  expect_structures({
      {"a // line\nb", "Ident(a) Ident(b)"},
      {"a /* block */ b", "Ident(a) Ident(b)"},
      {"a /* outer /* inner */ still */ b", "Ident(a) Ident(b)"},
      {"a /**/ b /***/ c /*** x */ d", "Ident(a) Ident(b) Ident(c) Ident(d)"},
      {"//// four slashes\nx", "Ident(x)"},
      {"//", ""},
      {"/// outer\nx", "Punct(#) [Ident(doc) Punct(=) Lit(\" outer\")] Ident(x)"},
      {"///no space", "Punct(#) [Ident(doc) Punct(=) Lit(\"no space\")]"},
      {"///", "Punct(#) [Ident(doc) Punct(=) Lit(\"\")]"},
      {"//! inner", "Joint(#) Punct(!) [Ident(doc) Punct(=) Lit(\" inner\")]"},
      {"/** block */", "Punct(#) [Ident(doc) Punct(=) Lit(\" block \")]"},
      {"/*! inner block */", "Joint(#) Punct(!) [Ident(doc) Punct(=) Lit(\" inner block \")]"},
      {"/** a /* nested */ b */", "Punct(#) [Ident(doc) Punct(=) Lit(\" a /* nested */ b \")]"},
      // The doc text is an escaped string literal.
      {"/// say \"hi\" \\ \tnow", "Punct(#) [Ident(doc) Punct(=) Lit(\" say \\\"hi\\\" \\\\ \\tnow\")]"},
      {"/** two\n lines */", "Punct(#) [Ident(doc) Punct(=) Lit(\" two\\n lines \")]"},
      {"/// crlf\r\nx", "Punct(#) [Ident(doc) Punct(=) Lit(\" crlf\")] Ident(x)"},
      {"struct S { /// field\n a: u8 }",
       "Ident(struct) Ident(S) {Punct(#) [Ident(doc) Punct(=) Lit(\" field\")] Ident(a) Punct(:) Ident(u8)}"},
  });
}

// The lexer escapes the text into a string literal, and decoding that literal has to give back the
// same characters, the control character included.
TEST(LexerTest, DocCommentTextReadsBackAsTheCommentText) {
  const std::string text = " quotes \" backslash \\ tab \t bell \x07 é";
  auto lexed = lex_source("///" + text);
  // The two tokens are `#` and the bracket group. The group holds `doc`, `=` and the literal,
  // which is why index 2 is read below.
  ASSERT_EQ(lexed.tokens.size(), 2u);
  ASSERT_EQ(lexed.tokens[1].stream.size(), 3u);
  EXPECT_EQ(string_literal_value(lexed.tokens[1].stream[2].text), text);
}

TEST(LexerTest, GivesEveryTokenItsLineAndColumn) {
  auto lexed = lex_source("fn f(x: &'a u8) {\n\tlet é = \"ü\"; 'b'\n}\n/// d\n");
  const auto& t = lexed.tokens;
  auto at = [&](const TokenTree& token) { return span_text(token.span, lexed.map); };
  // Six tokens at the top level: `fn`, `f`, the parameter group, the body group, and the `#` and
  // bracket group made from the doc comment.
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(at(t[0]), "1:1");  // fn
  EXPECT_EQ(at(t[1]), "1:4");  // f
  EXPECT_EQ(at(t[2]), "1:5");  // the group: its opening delimiter
  const auto& params = t[2].stream;
  ASSERT_EQ(params.size(), 6u);
  EXPECT_EQ(at(params[0]), "1:6");   // x
  EXPECT_EQ(at(params[1]), "1:7");   // :
  EXPECT_EQ(at(params[2]), "1:9");   // &
  EXPECT_EQ(at(params[3]), "1:10");  // '
  EXPECT_EQ(at(params[4]), "1:11");  // a
  EXPECT_EQ(at(params[5]), "1:13");  // u8
  EXPECT_EQ(at(t[3]), "1:17");       // {
  const auto& body = t[3].stream;
  ASSERT_EQ(body.size(), 6u);
  // Columns count characters: a tab is one, `é` and `ü` one each.
  EXPECT_EQ(at(body[0]), "2:2");   // let
  // The tab fills column 1 and `let` columns 2 to 4, so after the blank `é` is in column 6. It is
  // two bytes long, yet `=` follows in column 8 and not 9.
  EXPECT_EQ(at(body[1]), "2:6");   // é
  EXPECT_EQ(at(body[2]), "2:8");   // =
  EXPECT_EQ(at(body[3]), "2:10");  // "ü"
  EXPECT_EQ(at(body[4]), "2:13");  // ;
  EXPECT_EQ(at(body[5]), "2:15");  // 'b'
  // A doc comment's tokens all sit at the comment.
  EXPECT_EQ(at(t[4]), "4:1");
  // The bracket group and the tokens inside it have no source text of their own, so they share the
  // position of the comment.
  EXPECT_EQ(at(t[5]), "4:1");
  for (const auto& inner : t[5].stream) EXPECT_EQ(at(inner), "4:1");
}

// Compares every span with all earlier ones. Looking one level into groups is enough, as the
// source nests no deeper. The call_site span must not turn up on a token that was read from
// source.
TEST(LexerTest, GivesEveryTokenAFreshSpan) {
  auto lexed = lex_source("a (b c) d");
  std::vector<SpanId> spans;
  for (const auto& token : lexed.tokens) {
    spans.push_back(token.span);
    for (const auto& inner : token.stream) spans.push_back(inner.span);
  }
  for (std::size_t i = 0; i < spans.size(); ++i) {
    EXPECT_NE(spans[i], call_site);
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(spans[i], spans[j]);
  }
}

TEST(LexerTest, LexWithSpanGivesEveryTokenTheOneSpan) {
  auto lexed = lex_with_span("a (b 'c) /// d\n", 7);
  ASSERT_TRUE(lexed.ok());
  // A stack of pointers visits nested tokens without recursion. The pointers stay valid because
  // the lexed stream outlives the loop and is not changed.
  std::vector<const TokenTree*> pending;
  for (const auto& token : lexed.value()) pending.push_back(&token);
  std::size_t count = 0;
  while (!pending.empty()) {
    const TokenTree* token = pending.back();
    pending.pop_back();
    ++count;
    EXPECT_EQ(token->span, 7u) << to_string(*token);
    for (const auto& inner : token->stream) pending.push_back(&inner);
  }
  // The ten are `a`, the group with `b`, `'` and `c` in it, then `#`, the bracket group and its
  // `doc`, `=` and text. The exact count shows that the walk reached the nested tokens too.
  EXPECT_EQ(count, 10u);

  // An error has no position of its own here either: it starts and ends at the given span.
  auto failed = lex_with_span("a \"b", 7);
  ASSERT_FALSE(failed.ok());
  ASSERT_EQ(failed.error().messages.size(), 1u);
  EXPECT_EQ(failed.error().messages[0].start, 7u);
  EXPECT_EQ(failed.error().messages[0].end, 7u);
}

struct ErrorCase {
  std::string source;
  std::string error;
};

// An unterminated literal or comment is reported where it opens, a wrong closing delimiter where
// it stands. For unclosed delimiters the innermost open one counts: `[(` gives 1:2, and in the `fn
// f()` case the inner brace is closed, so the outer one at 1:8 is named.
TEST(LexerTest, ReportsErrorsAtTheOffendingPosition) {
  // The row with a NUL passes its length of 3, since a string built from a plain literal would end
  // at the NUL. The last row is a surrogate encoded in three bytes, which UTF-8 doesn't allow.
  const std::vector<ErrorCase> cases = {
      {"a \"open", "1:3: unterminated double quote string"},
      {"a\n  \"open\\\"", "2:3: unterminated double quote string"},
      {"b\"open", "1:1: unterminated double quote byte string"},
      {"c\"open", "1:1: unterminated C string"},
      {"x r#\"open\"", "1:3: unterminated raw string"},
      {"r##\"open\"#", "1:1: unterminated raw string"},
      {"br\"open", "1:1: unterminated raw string"},
      {"r#x\"", "1:4: unterminated double quote string"},
      {"r##x", "1:4: found invalid character; only `#` is allowed in raw string delimitation"},
      {"'", "1:1: unterminated character literal"},
      {"x '\\'", "1:3: unterminated character literal"},
      {"' \n'", "1:1: unterminated character literal"},
      {"''", "1:1: empty character literal"},
      {"'ab'", "1:1: character literal may only contain one codepoint"},
      {"'1", "1:1: lifetimes cannot start with a number"},
      {"b'", "1:1: unterminated byte constant"},
      {"b''", "1:1: empty character literal"},
      {"a /* open", "1:3: unterminated block comment"},
      {"/* a /* b */", "1:1: unterminated block comment"},
      {"/** doc", "1:1: unterminated block comment"},
      {"(a]", "1:3: mismatched closing delimiter: `]`"},
      {"{ ( }", "1:5: mismatched closing delimiter: `}`"},
      {"a )", "1:3: unexpected closing delimiter: `)`"},
      {"}", "1:1: unexpected closing delimiter: `}`"},
      {"fn f() {\n  if x {\n  }\n", "1:8: this file contains an unclosed delimiter"},
      {"[(", "1:2: this file contains an unclosed delimiter"},
      {"0x", "1:1: no valid digits found for number"},
      {"0b_u8", "1:1: no valid digits found for number"},
      {"1e", "1:1: expected at least one digit in exponent"},
      {"1.5e+x", "1:1: expected at least one digit in exponent"},
      {"r#_", "1:1: `_` cannot be a raw identifier"},
      {"r#self", "1:1: `self` cannot be a raw identifier"},
      {"a \\ b", "1:3: unknown start of token: \\"},
      {"a ` b", "1:3: unknown start of token: `"},
      {"a\x01", "1:2: unknown start of token: \\u{1}"},
      {std::string("a\0b", 3), "1:2: unknown start of token: \\u{0}"},
      {"é\n  \xFF", "2:3: stream did not contain valid UTF-8"},
      {"\"\xC3\"", "1:2: stream did not contain valid UTF-8"},
      {"\xED\xA0\x80", "1:1: stream did not contain valid UTF-8"},
  };
  // Calls `lex` directly with a map of its own, because the error has to be inspected and its
  // spans mean something just together with that map.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    SourceMap map;
    auto result = lex(c.source, map);
    ASSERT_FALSE(result.ok()) << to_string(result.value());
    EXPECT_EQ(error_text(result.error(), map), c.error);
  }
}

// Both strings are closed with as many `#` as they open with, so the count alone decides: 255 is
// accepted, 256 is not.
TEST(LexerTest, LimitsRawStringHashesTo255) {
  const std::string most = "r" + std::string(255, '#') + "\"x\"" + std::string(255, '#');
  EXPECT_EQ(tokens_structure(lex_source(most).tokens), "Lit(" + most + ")");
  const std::string too_many = "r" + std::string(256, '#') + "\"x\"" + std::string(256, '#');
  SourceMap map;
  auto result = lex(too_many, map);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(error_text(result.error(), map),
            "1:1: too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols");
}

// 256 levels are accepted, and the error at column 257 is the first bracket beyond them. The input
// of 100000 levels shows that the lexer stops at the cap instead of following the nesting down.
TEST(LexerTest, CapsGroupNesting) {
  const std::string deep_ok = std::string(256, '(') + std::string(256, ')');
  SourceMap map;
  EXPECT_TRUE(lex(deep_ok, map).ok());

  const std::string too_deep = std::string(100000, '[') + std::string(100000, ']');
  // The map has already served the first source, yet the position counts from the start of this
  // one.
  auto result = lex(too_deep, map);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(error_text(result.error(), map), "1:257: delimiters nested too deeply");
}

// What was read prints back as text that reads as the same tokens, plainly and laid out.
void expect_round_trip(std::string_view source) {
  SourceMap map;
  auto first = lex(source, map);
  // Input that does not lex has nothing to print back. The random tests rely on this, as broken
  // input ends here without a failure.
  if (!first.ok()) return;
  // Compares structures instead of source text, because printing may change blanks and comments.
  // Joint marks are part of the structure, so `> >` that came back as `>>` would be noticed.
  const std::string structure = tokens_structure(first.value());
  const std::string plain = to_string(first.value());
  auto again = lex(plain, map);
  ASSERT_TRUE(again.ok()) << plain;
  EXPECT_EQ(tokens_structure(again.value()), structure) << plain;
  // Printing has to be stable: the text of the second reading equals that of the first.
  EXPECT_EQ(to_string(again.value()), plain);
  // The laid-out text may break lines differently, so it is held to the same tokens but not to the
  // same text.
  const std::string pretty = to_pretty_string(first.value());
  auto pretty_again = lex(pretty, map);
  ASSERT_TRUE(pretty_again.ok()) << pretty;
  EXPECT_EQ(tokens_structure(pretty_again.value()), structure) << pretty;
}

TEST(LexerTest, PrintsBackWhatItRead) {
  // Many of these sources hold tokens that change meaning when a blank is lost: `/ /` would start
  // a comment, `- -1` would gain a joint minus and `t.0 .1` would turn into `t.0.1` with a float.
  const std::vector<std::string> sources = {
      "impl<T: Vec<Vec<_>>> Foo for X<'a> where T: 'a {}",
      "let x: Vec<Vec<u8> > = a>>=b;",
      "fn f(&self) -> Result<(), Box<dyn Error>> { x?.y()?; Ok(()) }",
      "a::b::<c>::d; ::std::x",
      "#[derive(Debug)] #![allow(x)] struct S;",
      "/// doc\n//! inner\n/** block */ struct S { /// field\n a: u8, }",
      "'a: loop { break 'a; } &'static str 'b' b'c' '\\''",
      "r#type r#\"raw\"# br##\"b\"## c\"c\" cr\"d\" \"s\"suf 1u8 1.5e3f64 0x1F 1..=2 0.1.2 1.foo",
      "$crate::m!{$($x:tt)*}",
      "a / b /= c / /d",
      "x.0.1 t.0 .1 - -1 !! && || <<= ... ..",
      "match x { A => { 1 } B => 2, _ => {} }",
      "if a { b } else { c }; let s = S { a: 1, b: { 2 } };",
      "école 名前 '名",
  };
  for (const auto& source : sources) {
    SCOPED_TRACE(source);
    expect_round_trip(source);
  }
}

// Any byte input ends in tokens or an error, and whatever lexes prints back.
TEST(LexerTest, SurvivesArbitraryBytes) {
  // Pieces that open, continue or close literals, comments and groups, so that short random
  // strings often reach the edge cases. `\xC3` and `\xA9` form `é` when they meet and are invalid
  // UTF-8 apart. The NUL is built by count, because a literal would end at it.
  const std::string alphabet[] = {"'", "\"",   "\\",   "/",    "*",
                                  "#", "r",    "b",    "c",    "(",
                                  ")", "{",    "]",    "\n",   " ",
                                  "1", ".",    "e",    "_",    "!",
                                  "x", "\xFF", "\xC3", "\xA9", std::string(1, '\0')};
  // The fixed seed makes each run draw the same numbers, so a failing source comes up again.
  std::mt19937 random(12345);
  // The upper bound is included in the distribution, hence the minus one.
  std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1);
  std::uniform_int_distribution<int> length(0, 12);
  for (int round = 0; round < 20000; ++round) {
    std::string source;
    for (int i = length(random); i > 0; --i) source += alphabet[pick(random)];
    // PrintToString escapes unprintable bytes, so the failing input can be read from the message.
    SCOPED_TRACE(::testing::PrintToString(source));
    expect_round_trip(source);
  }
  std::uniform_int_distribution<int> byte(0, 255);
  // The second loop draws bytes from the whole range instead of chosen pieces, with lengths from 0
  // to 48 in steps of four.
  for (int round = 0; round < 2000; ++round) {
    std::string source;
    for (int i = length(random) * 4; i > 0; --i) source += static_cast<char>(byte(random));
    SCOPED_TRACE(::testing::PrintToString(source));
    expect_round_trip(source);
  }
}

}  // namespace
}  // namespace fenk::syntax
