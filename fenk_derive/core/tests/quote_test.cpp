#include "syntax/quote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace fenk::syntax {
namespace {

// Every token's span, depth first, with group delimiters.
void collect_spans(const TokenStream& tokens, std::vector<SpanId>& out) {
  for (const auto& token : tokens) {
    out.push_back(token.span);
    collect_spans(token.stream, out);
  }
}

TEST(QuoteTest, SplicesHolesIncludingInsideGroups) {
  auto name = lex_source("Foo");
  auto generics = lex_source("<T>");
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
  const TokenStream out = quote(call_site, "#[allow(unused)] #![doc = \"x\"] # [inline] fn f() {}");
  EXPECT_EQ(tokens_structure(out),
            tokens_structure(lex_source("#[allow(unused)] #![doc = \"x\"] #[inline] fn f() {}").tokens));
}

TEST(QuoteTest, HoleTokensKeepTheirSpansTemplateTokensTakeTheGivenOne) {
  auto field = lex_source("count");
  const SpanId field_span = field.tokens[0].span;
  const TokenStream out = quote(42, "let #field = (#field, x);", {{"field", field.tokens}});
  std::vector<SpanId> spans;
  collect_spans(out, spans);
  // let, count, =, (, count, ",", x, ), ;
  const std::vector<SpanId> expected = {42, field_span, 42, 42, field_span, 42, 42, 42};
  EXPECT_EQ(spans, expected);
}

TEST(QuoteTest, AHoleInsertsAWholeStreamWithoutAGroup) {
  auto body = lex_source("a + b");
  const TokenStream out = quote(call_site, "(#body) * 2", {{"body", body.tokens}});
  EXPECT_EQ(tokens_structure(out), "(Ident(a) Punct(+) Ident(b)) Punct(*) Lit(2)");
}

TEST(QuoteTest, RawIdentifierAfterHashIsNoHole) {
  const TokenStream out = quote(call_site, "# r#x", {{"x", TokenStream{}}});
  EXPECT_EQ(tokens_structure(out), "Punct(#) RawIdent(x)");
}

TEST(QuoteTest, BrokenTemplatesRaiseInternalError) {
  EXPECT_THROW(quote(call_site, "fn #missing() {}", {{"name", TokenStream{}}}), InternalError);
  EXPECT_THROW(quote(call_site, "{ #nested }"), InternalError);
  EXPECT_THROW(quote(call_site, "fn f( {"), InternalError);
  EXPECT_THROW(quote(call_site, "\"open"), InternalError);
}

TEST(QuoteTest, LiteralAndIdentifierHelpers) {
  EXPECT_EQ(string_literal("say \"hi\"\n", 3).text, R"("say \"hi\"\n")");
  EXPECT_EQ(string_literal("x", 3).span, 3u);
  EXPECT_EQ(char_literal("'").text, R"('\'')");
  EXPECT_EQ(char_literal("é").text, "'é'");
  EXPECT_EQ(integer_literal(0, "").text, "0");
  EXPECT_EQ(integer_literal(18446744073709551615u, "u64").text, "18446744073709551615u64");
  EXPECT_EQ(integer_literal(5, "usize", 4).span, 4u);
  const TokenTree plain = ident("name", 2);
  EXPECT_TRUE(plain.is_ident("name"));
  EXPECT_EQ(plain.span, 2u);
  const TokenTree raw = ident("r#type");
  EXPECT_TRUE(raw.raw);
  EXPECT_EQ(raw.text, "type");
  EXPECT_EQ(tokens_text(quote(call_site, "let #v = #s;", {{"v", raw}, {"s", string_literal("a")}})),
            normalised("let r#type = \"a\";"));
}

}  // namespace
}  // namespace fenk::syntax
