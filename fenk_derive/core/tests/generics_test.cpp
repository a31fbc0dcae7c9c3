// Generics of the derive input and their split for an implementation header.

#include <gtest/gtest.h>

#include "syntax/parser.h"
#include "test_support.h"

namespace fenk::syntax {
namespace {

// One source item and the three parts its generics must split into, as Rust text. An empty part
// means the split must give nothing there. googletest finds PrintTo through the argument's type,
// so a failing row is shown by its source.
struct SplitCase {
  std::string src;
  std::string impl_generics;
  std::string ty_generics;
  std::string where_clause;
  friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.src; }
};

// The impl part keeps attributes, bounds and const types but drops defaults; the type part keeps
// bare names. `<T: Clone + 'a = u8, const N: usize = 3>` thus gives `<T: Clone + 'a, const N:
// usize>` and `<T, N>`. A colon with no bounds after it vanishes, and parameter order stays as
// written, even with a type before a lifetime. A trailing comma is dropped from the parameter list
// but kept in a where clause.
const std::vector<SplitCase> kSplitCases = {
    {"struct S;", "", "", ""},
    {"struct S<>;", "", "", ""},
    {"struct S<'a>(&'a u8);", "<'a>", "<'a>", ""},
    {"struct S<'a, 'b: 'a + 'c, 'c,> { x: &'a &'b &'c u8 }", "<'a, 'b: 'a + 'c, 'c>", "<'a, 'b, 'c>", ""},
    {"struct S<T>(T);", "<T>", "<T>", ""},
    {"struct S<T: Clone + 'a = u8, const N: usize = 3>;", "<T: Clone + 'a, const N: usize>", "<T, N>", ""},
    {"struct S<T = Vec<u8>>(T);", "<T>", "<T>", ""},
    {"struct S<T:, U: ?Sized>;", "<T, U: ?Sized>", "<T, U>", ""},
    {"struct S<F: Fn(u8) -> u8 + Send, G: for<'x> FnOnce(&'x u8)>;",
     "<F: Fn(u8) -> u8 + Send, G: for<'x> FnOnce(&'x u8)>", "<F, G>", ""},
    {"enum E<T: Into<Vec<u8>>> { A(T) }", "<T: Into<Vec<u8>>>", "<T>", ""},
    {"struct S<F: Fn() -> Vec<u8>>(F);", "<F: Fn() -> Vec<u8>>", "<F>", ""},
    {"struct S<const N: usize = { 1 + 2 }, const M: i8 = -1, const B: bool = true, const X: u8 = N>;",
     "<const N: usize, const M: i8, const B: bool, const X: u8>", "<N, M, B, X>", ""},
    {"struct S<#[cfg(a)] 'a, #[may_dangle] T: X = u8>(T);", "< #[cfg(a)] 'a, #[may_dangle] T: X>", "<'a, T>",
     ""},
    {"struct S<T, 'a>;", "<T, 'a>", "<T, 'a>", ""},
    {"struct S<T>(T) where T: Default;", "<T>", "<T>", "where T: Default"},
    {"struct S<T> where T: Clone, { a: T }", "<T>", "<T>", "where T: Clone,"},
    {"struct S<T> where T: Iterator, T::Item: Copy, Vec<T>: Debug, 'static: 'static { a: T }", "<T>", "<T>",
     "where T: Iterator, T::Item: Copy, Vec<T>: Debug, 'static: 'static"},
    {"struct S<F> where for<'a> F: Fn(&'a u8) -> &'a u8 { f: F }", "<F>", "<F>",
     "where for<'a> F: Fn(&'a u8) -> &'a u8"},
    {"struct S<T> where <T as X>::Y: Z;", "<T>", "<T>", "where <T as X>::Y: Z"},
    {"struct S where u8: Copy;", "", "", "where u8: Copy"},
    {"enum E<T> where T: Copy { A }", "<T>", "<T>", "where T: Copy"},
    {"union U<T: Copy> where T: Clone { a: T }", "<T: Copy>", "<T>", "where T: Clone"},
};

class GenericsSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(GenericsSplit, ImplTypeAndWherePartsAsAnImplementationWritesThem) {
  const SplitCase& c = GetParam();
  const Lexed lexed = lex_source(c.src);
  auto parsed = parse_derive_input(lexed.tokens);
  // Stops the row here on a parse failure, since value() below needs a successful parse; the
  // message carries the parser's own errors with their positions.
  ASSERT_TRUE(parsed.ok()) << error_text(parsed.error(), lexed.map);
  const SplitGenerics split = split_for_impl(parsed.value().generics);
  // Non-empty expectations go through normalised so that their spacing matches what tokens_text
  // prints. An empty one is compared as it is: `struct S<>;` must give no text at all, not an
  // empty pair of angle brackets.
  EXPECT_EQ(tokens_text(split.impl_generics), c.impl_generics.empty() ? "" : normalised(c.impl_generics));
  EXPECT_EQ(tokens_text(split.ty_generics), c.ty_generics.empty() ? "" : normalised(c.ty_generics));
  EXPECT_EQ(tokens_text(split.where_clause), c.where_clause.empty() ? "" : normalised(c.where_clause));
}

INSTANTIATE_TEST_SUITE_P(Generics, GenericsSplit, testing::ValuesIn(kSplitCases));

// Checks the parsed parameters before any split, so a wrong part here points at the parser rather
// than at split_for_impl.
TEST(GenericsParams, KeepEachPartSeparately) {
  const Lexed lexed = lex_source("struct S<#[a] 'a: 'b, T: Clone = u8, const N: usize = 3>;");
  auto parsed = parse_derive_input(lexed.tokens);
  ASSERT_TRUE(parsed.ok()) << error_text(parsed.error(), lexed.map);
  const auto& params = parsed.value().generics.params;
  // Has to be an ASSERT: the indexing below would run past the end of a shorter list.
  ASSERT_EQ(params.size(), 3u);

  EXPECT_EQ(params[0].kind, GenericParam::Kind::Lifetime);
  EXPECT_EQ(tokens_text(params[0].attrs), normalised("#[a]"));
  EXPECT_EQ(tokens_text(params[0].name), "'a");
  // A lifetime name is two tokens, the quote and the identifier, so code that handles names can't
  // assume a single token.
  EXPECT_EQ(params[0].name.size(), 2u);
  EXPECT_EQ(tokens_text(params[0].bounds), "'b");
  EXPECT_TRUE(params[0].default_value.empty());

  EXPECT_EQ(params[1].kind, GenericParam::Kind::Type);
  EXPECT_TRUE(params[1].attrs.empty());
  EXPECT_EQ(tokens_text(params[1].name), "T");
  EXPECT_EQ(tokens_text(params[1].bounds), "Clone");
  // Defaults survive parsing; it is the split that leaves them out.
  EXPECT_EQ(tokens_text(params[1].default_value), "u8");

  EXPECT_EQ(params[2].kind, GenericParam::Kind::Const);
  EXPECT_EQ(tokens_text(params[2].name), "N");
  // What follows the colon of a const parameter is its type, so it lands in const_type and bounds
  // stays empty.
  EXPECT_TRUE(params[2].bounds.empty());
  EXPECT_EQ(tokens_text(params[2].const_type), "usize");
  EXPECT_EQ(tokens_text(params[2].default_value), "3");
}

// The split re-emits the user's own tokens, so errors in generated impls point at them.
TEST(GenericsSplitSpans, NamesAndBoundsKeepTheirSpans) {
  const Lexed lexed = lex_source("struct S<'a, T: Clone>(&'a T);");
  auto parsed = parse_derive_input(lexed.tokens);
  ASSERT_TRUE(parsed.ok());
  const SplitGenerics split = split_for_impl(parsed.value().generics);
  // The count guards the fixed indices below: 1 is the quote of `'a` and 4 is `T`. Columns count
  // from 1, so `struct S<` fills columns 1 to 9 and the quote stands at 10.
  ASSERT_EQ(split.ty_generics.size(), 6u);  // < ' a , T >
  EXPECT_EQ(span_text(split.ty_generics[1].span, lexed.map), "1:10");
  EXPECT_EQ(span_text(split.ty_generics[4].span, lexed.map), "1:14");
  ASSERT_EQ(split.impl_generics.size(), 8u);  // < ' a , T : Clone >
  // Index 6 is `Clone`, which shows that bounds keep their positions as well as names.
  EXPECT_EQ(span_text(split.impl_generics[6].span, lexed.map), "1:17");
}

}  // namespace
}  // namespace fenk::syntax
