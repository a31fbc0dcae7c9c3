/*
 * Pins down the token model: how trees are built, joined, given new spans and printed, and how
 * their text storage behaves. Streams are built by hand through the TokenTree factories or lexed
 * from Rust source, then mostly compared as text. tokens_text shows content and order,
 * tokens_structure also shows kinds and spacing, and span_text turns a span back into line and
 * column through the map made by the same lex. The last test works on TokenText alone, on both
 * sides of its in-place limit. The tests share no state and may run in any order.
 */
#include "syntax/tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace fenk::syntax {
namespace {

TEST(TokensTest, ConstructorsFillTheirKindAndFields) {
  const TokenTree id = TokenTree::ident("type", 3, true);
  EXPECT_TRUE(id.is_ident());
  EXPECT_FALSE(id.is_ident("type"));  // raw
  EXPECT_EQ(id.ident_as_written(), "r#type");
  EXPECT_EQ(id.span, 3u);

  const TokenTree p = TokenTree::punct(':', Spacing::Joint, 4);
  EXPECT_TRUE(p.is_punct(':'));
  EXPECT_EQ(p.punct_char(), ':');
  EXPECT_EQ(p.spacing, Spacing::Joint);

  // With no span given, a literal falls back to call_site.
  const TokenTree lit = TokenTree::literal("1u8");
  EXPECT_TRUE(lit.is_literal());
  EXPECT_EQ(lit.span, call_site);

  const TokenTree g = TokenTree::group(Delimiter::Brace, {id, p}, 5);
  EXPECT_TRUE(g.is_group(Delimiter::Brace));
  EXPECT_EQ(g.stream.size(), 2u);
  // punct_char may be asked of a token that is not punctuation; it then answers a zero character.
  EXPECT_EQ(g.punct_char(), '\0');
}

// `b` and `e` arrive by move, `c` and `d` by copy from a const stream. Appending to a stream that
// holds nothing is a case of its own.
TEST(TokensTest, AppendKeepsOrderForCopiesAndMoves) {
  TokenStream out = {TokenTree::ident("a")};
  append(out, TokenStream{TokenTree::ident("b")});
  const TokenStream more = {TokenTree::ident("c"), TokenTree::ident("d")};
  append(out, more);
  TokenStream empty;
  append(empty, TokenStream{TokenTree::ident("e")});
  append(out, std::move(empty));
  EXPECT_EQ(tokens_text(out), "a b c d e");
}

TEST(TokensTest, RespanReachesEveryNestedToken) {
  auto lexed = lex_source("a (b [c] {d}) e");
  const TokenStream respanned = respan(lexed.tokens, 9);
  // Nested groups are walked with an explicit stack of pointers into `respanned`, which is const
  // here, so the pointers stay valid.
  std::vector<const TokenTree*> pending;
  for (const auto& token : respanned) pending.push_back(&token);
  std::size_t count = 0;
  while (!pending.empty()) {
    const TokenTree* token = pending.back();
    pending.pop_back();
    ++count;
    EXPECT_EQ(token->span, 9u);
    for (const auto& inner : token->stream) pending.push_back(&inner);
  }
  // A group counts as one token besides its contents: a, (), b, [], c, {}, d and e make 8.
  EXPECT_EQ(count, 8u);
  // The original is untouched.
  EXPECT_EQ(span_text(lexed.tokens[0].span, lexed.map), "1:1");
}

TEST(TokensTest, RespanOfATemporaryGivesTheSameAsOfACopy) {
  auto lexed = lex_source("a (b [c] {d}) e");
  const TokenStream from_copy = respan(lexed.tokens, 9);
  const TokenStream in_place = respan(TokenStream(lexed.tokens), 9);
  // The structure text carries no spans, so the `c` three levels down is checked for its span
  // separately.
  EXPECT_EQ(tokens_structure(in_place), tokens_structure(from_copy));
  EXPECT_EQ(in_place[1].stream[1].stream[0].span, 9u);
}

TEST(TokensTest, AppendingManyStreamsKeepsEveryToken) {
  TokenStream out;
  std::string expected;
  for (int i = 0; i < 100; ++i) {
    TokenStream more = {TokenTree::ident("a" + std::to_string(i)), TokenTree::punct(',')};
    if (i % 2 == 0) {
      append(out, std::move(more));
    } else {
      append(out, more);
    }
    expected += "a" + std::to_string(i) + " , ";
  }
  // Each round adds "aN , " but printed text has no trailing space, so the last one is dropped and
  // the text ends in "a99 ,".
  expected.pop_back();
  EXPECT_EQ(tokens_text(out), expected);
}

TEST(TokensTest, FirstAndLastSpan) {
  auto lexed = lex_source("a b\n  c");
  EXPECT_EQ(span_text(first_span(lexed.tokens), lexed.map), "1:1");
  EXPECT_EQ(span_text(last_span(lexed.tokens), lexed.map), "2:3");
  // An empty stream has no token to take a span from, so both ends give call_site.
  EXPECT_EQ(first_span({}), call_site);
  EXPECT_EQ(last_span({}), call_site);
}

// One printing check: `tokens` must print exactly as `text`, and `name` labels a failure.
struct TextCase {
  std::string name;
  TokenStream tokens;
  std::string text;
};

TEST(TokensTest, PrintsTokensAsNormalisedText) {
  const auto id = [](const char* t) { return TokenTree::ident(t); };
  // Spacing decides whether a space follows: a joint `:` before another `:` prints `::`, whereas
  // two alone `>` print `> >`.
  const auto joint = [](char c) { return TokenTree::punct(c, Spacing::Joint); };
  const auto alone = [](char c) { return TokenTree::punct(c, Spacing::Alone); };
  const auto group = [](Delimiter d, TokenStream s) { return TokenTree::group(d, std::move(s)); };
  const std::vector<TextCase> cases = {
      {"spaces between tokens", {id("a"), TokenTree::literal("1"), id("b")}, "a 1 b"},
      {"none after a joint punct", {id("a"), joint(':'), alone(':'), id("b")}, "a :: b"},
      {"alone puncts apart", {alone('>'), alone('>')}, "> >"},
      {"raw identifier", {TokenTree::ident("type", call_site, true)}, "r#type"},
      {"lifetime quote joint", {joint('\''), id("a")}, "'a"},
      {"lifetime quote alone", {alone('\''), id("a")}, "'a"},
      {"parentheses and brackets",
       {id("f"), group(Delimiter::Parenthesis, {id("x")}), group(Delimiter::Bracket, {})},
       "f (x) []"},
      {"braces", {group(Delimiter::Brace, {id("x")}), group(Delimiter::Brace, {})}, "{ x } { }"},
      {"invisible group prints its contents",
       {id("a"), group(Delimiter::None, {id("b"), alone('+'), id("c")}), id("d")},
       "a b + c d"},
      {"empty invisible group", {id("a"), group(Delimiter::None, {}), id("b")}, "a b"},
      {"nested invisible groups", {group(Delimiter::None, {group(Delimiter::None, {id("x")})})}, "x"},
      // `//` or `/*` would open a comment.
      {"joint slash before slash", {joint('/'), alone('/')}, "/ /"},
      {"joint slash before star", {joint('/'), alone('*')}, "/ *"},
      {"joint slash before invisible slash", {joint('/'), group(Delimiter::None, {alone('/')})}, "/ /"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(to_string(c.tokens), c.text);
  }
  EXPECT_EQ(to_string(TokenTree::group(Delimiter::Parenthesis, {id("a"), alone(','), id("b")})), "(a , b)");
}

TEST(TokensTest, NormalisedTextKeepsJointAndAloneApart) {
  // In `>>` the lexer marks the first `>` joint, so no space follows it. A space in the source
  // makes it alone, and the difference survives printing.
  EXPECT_EQ(normalised("Vec<Vec<_>>"), "Vec < Vec < _ >>");
  EXPECT_EQ(normalised("Vec<Vec<_> >"), "Vec < Vec < _ > >");
  EXPECT_NE(normalised("a >> b"), normalised("a > > b"));
  EXPECT_EQ(normalised("fn  f ( x :u8 )->u8{x}"), "fn f (x : u8) -> u8 { x }");
  EXPECT_EQ(normalised("&'a str"), "& 'a str");
}

// Lines end after an attribute, after `;` and after `,` within braces. `else` and `;` stay on the
// line of the brace they follow, and an empty block stays `{}`.
TEST(TokensTest, PrettyStringLaysOutBlocks) {
  auto lexed = lex_source(
      "/// Doc\n#[derive(Debug)] impl fenk::Args for S { fn f(&self) -> u8 { let x = S { a: 1, b: 2 }; "
      "if x { 1 } else { 2 } } fn g() {} } struct T;");
  EXPECT_EQ(to_pretty_string(lexed.tokens),
            "# [doc = \" Doc\"]\n"
            "# [derive (Debug)]\n"
            "impl fenk :: Args for S {\n"
            "    fn f (& self) -> u8 {\n"
            "        let x = S {\n"
            "            a : 1 ,\n"
            "            b : 2\n"
            "        } ;\n"
            "        if x {\n"
            "            1\n"
            "        } else {\n"
            "            2\n"
            "        }\n"
            "    }\n"
            "    fn g () {}\n"
            "}\n"
            "struct T ;\n");
  EXPECT_EQ(to_pretty_string({}), "");
}

TEST(TokensTest, PrettyStringNeverBreaksAJointPunct) {
  // `;` joint with `;`, `,` joint with `#`: a break there would change the spacing read back.
  auto lexed = lex_source("{ a;; b,# c }");
  // The first `;` is joint with the second, so the break waits for the second one.
  const std::string pretty = to_pretty_string(lexed.tokens);
  EXPECT_EQ(pretty, "{\n    a ;;\n    b ,# c\n}\n");
  EXPECT_EQ(tokens_structure(lex_source(pretty).tokens), tokens_structure(lexed.tokens));
}

}  // namespace
}  // namespace fenk::syntax

namespace fenk::syntax {
namespace {

TEST(TokenTextTest, KeepsEveryByteAcrossTheInPlaceLimit) {
  // Lengths around the in-place capacity, each built by assignment, by appends that cross the
  // limit, and by one-character pushes; then copied, moved and assigned both ways.
  for (std::size_t n : {std::size_t{0}, std::size_t{1}, TokenText::kInline - 1, TokenText::kInline,
                        TokenText::kInline + 1, std::size_t{100}}) {
    std::string expected;
    // The letters cycle from a to z, so a shifted or missing byte shows up in the comparison.
    for (std::size_t i = 0; i < n; ++i) expected.push_back(static_cast<char>('a' + i % 26));
    TokenText assigned = expected;
    TokenText appended;
    appended.append(expected.data(), n / 2);
    // The second append takes the remainder, so odd lengths lose nothing: n = 1 splits into 0 and
    // 1.
    appended.append(expected.data() + n / 2, n - n / 2);
    TokenText pushed;
    for (char c : expected) pushed.push_back(c);
    for (const TokenText* t : {&assigned, &appended, &pushed}) EXPECT_EQ(t->view(), expected) << n;

    TokenText copy = assigned;
    TokenText moved = std::move(appended);
    EXPECT_TRUE(appended.empty()) << n;  // NOLINT(bugprone-use-after-move): moved-from is empty
    TokenText short_one = "x";
    TokenText long_one = std::string(60, 'y');
    // The targets already hold 1 and 60 bytes, so none of their old contents may remain, whether
    // the new text is shorter or longer.
    short_one = moved;
    long_one = std::move(copy);
    EXPECT_EQ(short_one.view(), expected) << n;
    EXPECT_EQ(long_one.view(), expected) << n;
    EXPECT_EQ(moved.view(), expected) << n;
    // Self-assignment must keep the text; releasing the target's storage before reading the source
    // would lose it.
    const TokenText& same = long_one;
    long_one = same;
    EXPECT_EQ(long_one.view(), expected) << n;
  }
}

}  // namespace
}  // namespace fenk::syntax
