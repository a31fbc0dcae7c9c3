/*
 * Exercises quote, which turns template text and named holes into a token stream, along with the
 * helpers that build single literals and identifiers. The first tests compare text, structure or
 * spans with hand-written results. A table-driven test then rebuilds each result from the full
 * lexer and a plain splice, and compares every field of every token through exact, with errors
 * turned into strings so that failures compare the same way. The last tests cover state that
 * outlives a call: holes that are used up, templates remembered by address, and calls from many
 * threads.
 */
#include "syntax/quote.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "test_support.h"

namespace fenk::syntax {
namespace {

// Every token's span, depth first, with group delimiters.
void collect_spans(const TokenStream& tokens, std::vector<SpanId>& out) {
  for (const auto& token : tokens) {
    // A group adds one entry for itself ahead of its contents and nothing for its closing
    // delimiter.
    out.push_back(token.span);
    collect_spans(token.stream, out);
  }
}

TEST(QuoteTest, SplicesHolesIncludingInsideGroups) {
  auto name = lex_source("Foo");
  auto generics = lex_source("<T>");
  // One hole is a whole stream and the other a single token. `#name` occurs four times, the last
  // one two groups deep, so a hole must give its tokens at each use and at any depth.
  const TokenStream out =
      quote(call_site, "impl #generics fenk::Args for #name { fn f() -> #name { #name::new(#name) } }",
            {{"generics", generics.tokens}, {"name", name.tokens[0]}});
  EXPECT_EQ(tokens_text(out), normalised("impl <T> fenk::Args for Foo { fn f() -> Foo { Foo::new(Foo) } }"));
}

TEST(QuoteTest, AnEmptyHoleLeavesNothing) {
  const TokenStream out = quote(call_site, "struct S #where_clause;", {{"where_clause", TokenStream{}}});
  EXPECT_EQ(tokens_text(out), normalised("struct S;"));
}

TEST(QuoteTest, KeepsAttributesAndInnerAttributes) {
  // A hash starts a hole only when an identifier follows, so these hashes stay puncts even though
  // no holes are given.
  const TokenStream out = quote(call_site, "#[allow(unused)] #![doc = \"x\"] # [inline] fn f() {}");
  EXPECT_EQ(tokens_structure(out),
            tokens_structure(lex_source("#[allow(unused)] #![doc = \"x\"] #[inline] fn f() {}").tokens));
}

TEST(QuoteTest, HoleTokensKeepTheirSpansTemplateTokensTakeTheGivenOne) {
  auto field = lex_source("count");
  const SpanId field_span = field.tokens[0].span;
  const TokenStream out = quote(42, "let #field = (#field, x);", {{"field", field.tokens}});
  std::vector<SpanId> spans;
  // Eight entries come out: let, count, =, the parenthesised group, count, the comma, x and the
  // semicolon. Only the two spliced tokens differ from 42.
  collect_spans(out, spans);
  // let, count, =, (, count, ",", x, ), ;
  const std::vector<SpanId> expected = {42, field_span, 42, 42, field_span, 42, 42, 42};
  EXPECT_EQ(spans, expected);
}

TEST(QuoteTest, AHoleInsertsAWholeStreamWithoutAGroup) {
  auto body = lex_source("a + b");
  // The parentheses in the result are the template's own. Had the hole been wrapped in a group, a
  // second pair would show around `a + b`.
  const TokenStream out = quote(call_site, "(#body) * 2", {{"body", body.tokens}});
  EXPECT_EQ(tokens_structure(out), "(Ident(a) Punct(+) Ident(b)) Punct(*) Lit(2)");
}

TEST(QuoteTest, RawIdentifierAfterHashIsNoHole) {
  // An empty hole named x is supplied on purpose: if `r#x` counted as its name, the result would
  // be empty rather than these two tokens.
  const TokenStream out = quote(call_site, "# r#x", {{"x", TokenStream{}}});
  EXPECT_EQ(tokens_structure(out), "Punct(#) RawIdent(x)");
}

TEST(QuoteTest, BrokenTemplatesRaiseInternalError) {
  // The first two fail on looking up a hole, once at top level beside a hole of another name and
  // once inside a group with no holes at all. The last two fail in lexing: unclosed delimiters and
  // an unterminated string.
  EXPECT_THROW(quote(call_site, "fn #missing() {}", {{"name", TokenStream{}}}), InternalError);
  EXPECT_THROW(quote(call_site, "{ #nested }"), InternalError);
  EXPECT_THROW(quote(call_site, "fn f( {"), InternalError);
  EXPECT_THROW(quote(call_site, "\"open"), InternalError);
}

TEST(QuoteTest, LiteralAndIdentifierHelpers) {
  // The text is the literal as written in source, quotes included, so the newline character
  // becomes a backslash and an n.
  EXPECT_EQ(string_literal("say \"hi\"\n", 3).text, R"("say \"hi\"\n")");
  EXPECT_EQ(string_literal("x", 3).span, 3u);
  EXPECT_EQ(char_literal("'").text, R"('\'')");
  EXPECT_EQ(char_literal("é").text, "'é'");
  EXPECT_EQ(integer_literal(0, "").text, "0");
  // This is 2^64 - 1, the largest u64, which a signed 64-bit route could not carry.
  EXPECT_EQ(integer_literal(18446744073709551615u, "u64").text, "18446744073709551615u64");
  EXPECT_EQ(integer_literal(5, "usize", 4).span, 4u);
  const TokenTree plain = ident("name", 2);
  EXPECT_TRUE(plain.is_ident("name"));
  EXPECT_EQ(plain.span, 2u);
  // The `r#` prefix moves into the raw flag and leaves the text bare; rendering the token puts it
  // back.
  const TokenTree raw = ident("r#type");
  EXPECT_TRUE(raw.raw);
  EXPECT_EQ(raw.text, "type");
  EXPECT_EQ(tokens_text(quote(call_site, "let #v = #s;", {{"v", raw}, {"s", string_literal("a")}})),
            normalised("let r#type = \"a\";"));
}

// Every field of every token, spans included, to compare two streams exactly.
std::string exact(const TokenStream& tokens) {
  // A joint `&` with span 6 becomes `K|&|6|j|D[] `, K and D being the numeric kind and delimiter.
  // The brackets hold the nested stream, so differences in grouping show as well.
  std::string out;
  for (const auto& t : tokens) {
    out += std::to_string(static_cast<int>(t.kind)) + "|" + t.text + "|" + std::to_string(t.span) + "|" +
           (t.raw ? "r" : "") + (t.spacing == Spacing::Joint ? "j" : "") + "|" +
           std::to_string(static_cast<int>(t.delimiter)) + "[" + exact(t.stream) + "] ";
  }
  return out;
}

struct NamedStream {
  std::string_view name;
  TokenStream tokens;
};

// What quote must give: the full lexer's tokens with each `#name` replaced by its hole, a
// template punct before a hole standing alone; or the InternalError's message.
void reference_splice(const TokenStream& in, const std::vector<NamedStream>& holes, std::string_view tmpl,
                      TokenStream& out, std::string& error) {
  // A nested call writes to the same error string, so a failure at any depth ends the loops of all
  // enclosing levels.
  for (std::size_t i = 0; i < in.size() && error.empty(); ++i) {
    const TokenTree& t = in[i];
    // A hash that is last in its stream, or stands before a raw identifier or another punct, is
    // copied as it is. In `##a` the first hash is therefore kept and the second begins the hole.
    if (t.is_punct('#') && i + 1 < in.size() && in[i + 1].is_ident() && !in[i + 1].raw) {
      const NamedStream* hole = nullptr;
      for (const auto& h : holes) {
        if (h.name == in[i + 1].text) hole = &h;
      }
      if (hole == nullptr) {
        error = "quote: unknown hole `#" + in[i + 1].text + "` in template: " + std::string(tmpl);
        return;
      }
      // This applies even if the hole is empty, and also to a punct that came from an earlier
      // hole: in `#a#a#a` the first two `&` lose their Joint spacing and the last keeps it. At the
      // start of a group `out` is empty, so a punct before the group is untouched.
      if (!out.empty() && out.back().kind == TokenKind::Punct) out.back().spacing = Spacing::Alone;
      out.insert(out.end(), hole->tokens.begin(), hole->tokens.end());
      // Steps onto the hole's name; the loop's own increment then passes it.
      ++i;
      continue;
    }
    TokenTree copy = t;
    if (t.kind == TokenKind::Group) {
      // The copy keeps the group's delimiter and span, but its contents must be emptied first,
      // since the recursive call appends the spliced tokens.
      copy.stream.clear();
      reference_splice(t.stream, holes, tmpl, copy.stream, error);
    }
    out.push_back(std::move(copy));
  }
}

std::string reference_quote(SpanId span, std::string_view tmpl, const std::vector<NamedStream>& holes) {
  auto lexed = lex_with_span(tmpl, span);
  // Lexing covers the whole template before any hole is looked up, so `( #missing` must report the
  // lexing error and not the unknown hole.
  if (!lexed.ok()) {
    return "error: quote: template does not lex (" + lexed.error().messages.front().message +
           "): " + std::string(tmpl);
  }
  TokenStream out;
  std::string error;
  reference_splice(lexed.value(), holes, tmpl, out, error);
  return error.empty() ? exact(out) : "error: " + error;
}

template <class F>
std::string quoted(F&& call) {
  // Gives errors the same `error: ` prefix as reference_quote, so one string comparison covers
  // both outcomes. Any other exception type escapes and fails the test.
  try {
    return exact(call());
  } catch (const InternalError& e) {
    return std::string("error: ") + e.what();
  }
}

// Hole contents with spans of their own: `a` ends in a joint punct, `c` starts with a group.
TokenStream hole_a() {
  return {TokenTree::ident("x", 5), TokenTree::punct('&', Spacing::Joint, 6)};
}
TokenStream hole_c() {
  return {TokenTree::group(Delimiter::Parenthesis, {TokenTree::ident("y", 7)}, 8),
          TokenTree::punct('-', Spacing::Joint, 9)};
}

// quote reads common templates on a path of its own; whatever the template, it must give
// exactly what the full lexer and a plain splice give, holes borrowed or owned.
TEST(QuoteTest, GivesWhatTheFullLexerGives) {
  // Many entries put `#a` ahead of the construct of interest, so a hole has already been passed
  // when it turns up. Changing the way of reading at that point must neither repeat nor drop the
  // hole's tokens.
  const std::vector<std::string> templates = {
      "",
      " \t\r\n\v\f ",
      "fn f() -> u8 { 1 }",
      "impl<'b, 'static_> X for Y<'b> where T: 'b {}",
      "a::b.c()?; x += 1; y <<= 2; z != !w; p -> q => r",
      "a / b /= c",
      "#[doc = \"x\"] #![allow(x)] # [inline]",
      "&#a &&#b *#c",
      "##a # a #\n\ta",
      "#c #a #b #a",
      "[#a] {#b} (#c) { #a } [ #b #b ]",
      "#a#a#a",
      "x = 0..=1; y = 1..; z = 1_000usize; w = 0 .. 2; v = 7_u8",
      "\"s\\\"q\" \"\\u{1F600}\\n\" \"\"suffix \"multi\nline\" \"tab\t\"",
      "r#type r#a #r#a # r#b",
      "rr br bc cr r b c",
      "_ __fenk_app _x9 A9_",
      "((((((((x))))))))",
      // Each of these leaves the template path on its own.
      "#a 1.5",
      "#a 2e3",
      "#a 1E5",
      "#a 0x1F",
      "#a 0b1",
      "#a 0o7",
      "#a 0x",
      "#a 0xg",
      "#a 0b_",
      "#a 2.",
      "#a 1.foo()",
      "#a x.0.1",
      "#a 1.e3",
      "#a 'c'",
      "#a '\\n'",
      "#a b'x'",
      "#a b\"y\"",
      "#a c\"z\"",
      "#a r\"raw\"",
      "#a r#\"raw\"#",
      "#a br\"x\"",
      "#a cr#\"x\"#",
      "#a 'r#a",
      "#a 'a'",
      "#a 'ab'c",
      "#a // comment\n x",
      "#a /* block */ y",
      "#a /// doc\nfn f() {}",
      "#a /** block doc */",
      "#a é",
      "#a xé",
      "#a \"é\"",
      "#a \"\xff\"",
      "#a \"\\\xff\"",
      "#a x\xff",
      "#aé",
      "#a 'é",
      "#a 'xé",
      "#a 1é",
      "#a a\u200Eb",
      "#a x.\\y",
      "#a `z`",
      "#missing",
      "( #missing",
      "{ #missing \"open",
      "fn f( {",
      "f(]",
      ")",
      "\"open",
      "\"open\\",
      "'",
      "'1",
      "'ab'",
      "1e",
      "r#self r#crate",
      "#r#self",
      std::string(256, '(') + std::string(256, ')'),
      std::string(257, '(') + std::string(257, ')'),
      "x " + std::string(600, '+') + " #a " + std::string(600, '-'),
  };
  for (const std::string& tmpl : templates) {
    SCOPED_TRACE(tmpl);
    // Span 3 for the template differs from the spans 5 to 9 inside the holes, so a token given the
    // wrong origin shows up in the comparison.
    const std::vector<NamedStream> holes = {{"a", hole_a()}, {"b", {}}, {"c", hole_c()}};
    const std::string expected = reference_quote(3, tmpl, holes);
    const TokenStream a = hole_a();
    const TokenStream b;
    const TokenStream c = hole_c();
    // Named variables are passed here and temporaries in the next call. Templates such as `#c #a
    // #b #a` use one hole twice, so an owned hole must still have its tokens at the second use.
    EXPECT_EQ(quoted([&] { return quote(3, tmpl, {{"a", a}, {"b", b}, {"c", c}}); }), expected);
    EXPECT_EQ(quoted([&] {
                return quote(3, tmpl, {{"a", hole_a()}, {"b", TokenStream{}}, {"c", hole_c()}});
              }),
              expected);
    // Borrowed holes are left as they were.
    EXPECT_EQ(exact(a), exact(hole_a()));
    EXPECT_EQ(exact(c), exact(hole_c()));
  }
}

TEST(QuoteTest, SingleTokenHolesBorrowedOrOwned) {
  const TokenTree name = TokenTree::ident("Name", 4);
  const TokenStream expected = {TokenTree::ident("Name", 4), TokenTree::punct(':', Spacing::Joint, 2),
                                TokenTree::punct(':', Spacing::Alone, 2), TokenTree::ident("Name", 4)};
  // The first colon follows a hole and keeps Joint; the second stands before one and becomes
  // Alone.
  EXPECT_EQ(exact(quote(2, "#n::#n", {{"n", name}})), exact(expected));
  EXPECT_EQ(exact(quote(2, "#n::#n", {{"n", TokenTree::ident("Name", 4)}})), exact(expected));
  EXPECT_EQ(name.text, "Name");
}

TEST(QuoteTest, AHoleListServesOneCall) {
  // The list's backing array lives as long as this variable, so the second call fails because the
  // holes were used up, not because they were destroyed.
  const std::initializer_list<Hole> holes = {{"a", TokenStream{TokenTree::ident("x")}}};
  EXPECT_EQ(tokens_text(quote(call_site, "#a #a", holes)), "x x");
  EXPECT_THROW(quote(call_site, "#a", holes), InternalError);
}

// Templates are lexed once per process and found again by the address of their text; a text
// that changes in place is no longer the template lexed there.
TEST(QuoteTest, ATemplateChangedInPlaceIsReadAgain) {
  std::string tmpl = "a + #x";
  const TokenTree x = ident("x");
  EXPECT_EQ(tokens_text(quote(call_site, tmpl, {{"x", x}})), normalised("a + x"));
  // Both writes keep the string's address and length, so only its contents can reveal the change.
  tmpl[0] = 'b';
  tmpl[2] = '*';
  EXPECT_EQ(tokens_text(quote(call_site, tmpl, {{"x", x}})), normalised("b * x"));
  // Same address again but three characters long, so a match must take the length into account
  // too.
  EXPECT_EQ(tokens_text(quote(call_site, std::string_view(tmpl).substr(0, 3), {{"x", x}})),
            normalised("b *"));
}

// Calls on many threads at once, on templates none of them has seen, all give the tokens of a
// lone call.
TEST(QuoteTest, ThreadsShareTheLexedTemplates) {
  std::vector<std::string> templates;
  for (int i = 0; i < 64; ++i) templates.push_back("fn f" + std::to_string(i) + "() { #a [#a] }");
  std::vector<std::string> expected;
  for (const std::string& t : templates) {
    const std::string copy = t;  // another address: lexed apart from the shared texts
    expected.push_back(exact(quote(5, copy, {{"a", hole_a()}})));
  }
  // One counter per thread: each writes only its own element, so no lock is needed, and the check
  // runs on the main thread after the joins.
  std::vector<int> wrong(8, 0);
  std::vector<std::thread> threads;
  for (int k = 0; k < 8; ++k) {
    // k is copied because the loop changes it. The rest is captured by reference, which holds only
    // because the threads are joined before those locals go away.
    threads.emplace_back([&, k] {
      for (int round = 0; round < 4; ++round) {
        // All threads walk the templates in the same order, so they are likely to meet on one that
        // is not yet lexed; rounds after the first find them lexed.
        for (std::size_t i = 0; i < templates.size(); ++i) {
          if (exact(quote(5, templates[i], {{"a", hole_a()}})) != expected[i]) ++wrong[k];
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

}  // namespace
}  // namespace fenk::syntax
