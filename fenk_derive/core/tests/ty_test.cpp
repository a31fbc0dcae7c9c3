// Field-type classification: how the type is written decides, never what it resolves to.

#include "utils/ty.h"

#include <gtest/gtest.h>

#include "syntax/parser.h"
#include "test_support.h"

using namespace fenk::model;
using fenk::syntax::Delimiter;
using fenk::syntax::TokenStream;
using fenk::syntax::TokenTree;

namespace {

// A parsed type together with its lexed source, so that a test can still turn the type's spans
// into line and column through `lexed.map`.
struct ParsedType {
  Lexed lexed;
  DeclaredType ty;
};

// Parses `tokens` as one type. The helper returns a value, so it cannot use a fatal ASSERT; it
// records the failure and throws, which ends the calling test before a missing type is used.
DeclaredType parse_type_tokens(const TokenStream& tokens) {
  auto parsed = fenk::syntax::parse_type_from(tokens);
  if (!parsed.ok()) {
    ADD_FAILURE() << "type does not parse: " << parsed.error().messages.front().message;
    throw std::runtime_error("type does not parse");
  }
  return parsed.take();
}

// `ty` starts out empty and is filled once the tokens are in place inside the returned struct.
ParsedType parse_type(std::string_view src) {
  ParsedType p{lex_source(src), {}};
  p.ty = parse_type_tokens(p.lexed.tokens);
  return p;
}

// `tokens` wrapped in an invisible group, as a macro_rules type fragment arrives.
TokenStream invisible(TokenStream tokens) {
  // The result is a stream of exactly one token, the group, so calls can be nested to wrap a type
  // twice.
  return {TokenTree::group(Delimiter::None, std::move(tokens))};
}

// `Outer<inner>` with the argument in an invisible group.
TokenStream generic_around_invisible(std::string_view outer, TokenStream inner) {
  TokenStream tokens = lex_source(std::string(outer) + "<X>").tokens;
  tokens[2] = TokenTree::group(Delimiter::None, std::move(inner));
  return tokens;
}

// A type as written, the text of the class it must get, and its inner value type. For the
// `...other...` class the inner type is the whole type.
struct ClassCase {
  std::string src;
  std::string cls;
  std::string inner;  // inner_value_type as Rust source
  // GoogleTest finds this by argument-dependent lookup and prints the type's source for a
  // parameter.
  friend void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.src; }
};

// Only a bare name with exactly one type argument counts: `std::vec::Vec<T>`, `Vec<T, A>` and
// `Vec<'a>` are all `...other...`. At most two layers are peeled, and only under Option:
// `Option<Vec<Vec<String>>>` is `Option<Vec<T>>` with inner `Vec<String>`, while
// `Vec<Vec<String>>` is plain `Vec<T>`.
const std::vector<ClassCase> kClassCases = {
    {"()", "()", "()"},
    {"(())", "...other...", "(())"},
    {"((),)", "...other...", "((),)"},
    {"(T)", "...other...", "(T)"},
    {"Vec<T>", "Vec<T>", "T"},
    {"Vec::<T>", "Vec<T>", "T"},
    {"std::vec::Vec<T>", "...other...", "std::vec::Vec<T>"},
    {"::std::vec::Vec<T>", "...other...", "::std::vec::Vec<T>"},
    {"alloc::vec::Vec<T>", "...other...", "alloc::vec::Vec<T>"},
    {"core::option::Option<T>", "...other...", "core::option::Option<T>"},
    {"<Vec<T> as IntoIterator>::Item", "...other...", "<Vec<T> as IntoIterator>::Item"},
    {"Vec", "...other...", "Vec"},
    {"Vec<T, A>", "...other...", "Vec<T, A>"},
    {"Vec<'a>", "...other...", "Vec<'a>"},
    {"Vec<Vec<String>>", "Vec<T>", "Vec<String>"},
    {"Vec<Option<T>>", "Vec<T>", "Option<T>"},
    {"Option<u8>", "Option<T>", "u8"},
    {"Option<()>", "Option<T>", "()"},
    {"Option<Option<u8>>", "Option<Option<T>>", "u8"},
    {"Option<Option<Vec<T>>>", "Option<Option<T>>", "Vec<T>"},
    {"Option<Vec<u16>>", "Option<Vec<T>>", "u16"},
    {"Option<Vec<Vec<String>>>", "Option<Vec<T>>", "Vec<String>"},
    {"Option<std::vec::Vec<T>>", "Option<T>", "std::vec::Vec<T>"},
    {"Option<std::option::Option<T>>", "Option<T>", "std::option::Option<T>"},
    {"Option<Item = String>", "...other...", "Option<Item = String>"},
    {"bool", "...other...", "bool"},
    {"&str", "...other...", "&str"},
    {"[u8; 4]", "...other...", "[u8; 4]"},
    {"Vec<T>::Item", "...other...", "Vec<T>::Item"},
};

class ClassifyFieldType : public testing::TestWithParam<ClassCase> {};

// The class is reported at the start of the type, column 1 here. Inner types are compared as
// normalised text, so the spacing used in the table does not matter.
TEST_P(ClassifyFieldType, ClassAndInnerValueType) {
  const ClassCase& c = GetParam();
  const ParsedType p = parse_type(c.src);
  const Located<FieldTypeKind> cls = classify_field_type(p.ty);
  EXPECT_EQ(field_type_kind_text(cls.value), c.cls);
  EXPECT_EQ(span_text(cls.span, p.lexed.map), "1:1");
  EXPECT_EQ(tokens_text(inner_value_type(p.ty).tokens), normalised(c.inner));
}

// No name generator is given, so the cases are numbered by their position in the table.
INSTANTIATE_TEST_SUITE_P(Ty, ClassifyFieldType, testing::ValuesIn(kClassCases));

// An invisible group prints as its bare contents, so for `group(())` the inner text is `()` with
// or without the wrapper; only the class shows that the group was not looked through.
TEST(TyInvisibleGroups, AreLookedThroughExceptForTheEmptyTuple) {
  struct Case {
    std::string what;
    TokenStream tokens;
    std::string cls;
    std::string inner;
  };
  const std::vector<Case> cases = {
      {"group(Vec<T>)", invisible(lex_source("Vec<T>").tokens), "Vec<T>", "T"},
      {"group(group(Vec<T>))", invisible(invisible(lex_source("Vec<T>").tokens)), "Vec<T>", "T"},
      {"group(())", invisible(lex_source("()").tokens), "...other...", "()"},
      {"group(Option<u8>)", invisible(lex_source("Option<u8>").tokens), "Option<T>", "u8"},
      {"Option<group(Vec<T>)>", generic_around_invisible("Option", lex_source("Vec<T>").tokens),
       "Option<Vec<T>>", "T"},
      {"group(Option<group(Option<T>)>)",
       invisible(generic_around_invisible("Option", lex_source("Option<T>").tokens)), "Option<Option<T>>",
       "T"},
      {"Vec<group(String)>", generic_around_invisible("Vec", lex_source("String").tokens), "Vec<T>",
       "String"},
  };
  for (const Case& c : cases) {
    const DeclaredType ty = parse_type_tokens(c.tokens);
    EXPECT_EQ(field_type_kind_text(classify_field_type(ty).value), c.cls) << c.what;
    EXPECT_EQ(tokens_text(inner_value_type(ty).tokens), normalised(c.inner)) << c.what;
  }
}

TEST(TyTypeArguments, SingleTypeArgTakesAnyNameAndTheNamedFormOnlyItsName) {
  const ParsedType boxed = parse_type("Box<String>");
  // A fatal assertion, since the next line dereferences the pointer.
  ASSERT_NE(single_type_arg(boxed.ty), nullptr);
  EXPECT_EQ(tokens_text(single_type_arg(boxed.ty)->tokens), "String");
  EXPECT_EQ(single_type_arg_if_named(boxed.ty, "Vec"), nullptr);
  ASSERT_NE(single_type_arg_if_named(boxed.ty, "Box"), nullptr);
  // Names are compared with case, so `box` does not match `Box`.
  EXPECT_EQ(single_type_arg_if_named(boxed.ty, "box"), nullptr);
  EXPECT_EQ(single_type_arg(parse_type("a::Box<String>").ty), nullptr);
  EXPECT_EQ(single_type_arg(parse_type("Box<'a>").ty), nullptr);
  EXPECT_EQ(single_type_arg(parse_type("Box<A, B>").ty), nullptr);
  // Parenthesised arguments are not type arguments in angle brackets, so they yield nothing.
  EXPECT_EQ(single_type_arg(parse_type("Fn(A)").ty), nullptr);
}

// One leading `::`, a longer path, an argument list or a different case is enough to fail the
// match, while an invisible group around the name is ignored.
TEST(TyPlainTypeNamed, OnlyTheBarePathWithoutArguments) {
  EXPECT_TRUE(is_plain_type_named(parse_type("bool").ty, "bool"));
  EXPECT_FALSE(is_plain_type_named(parse_type("std::primitive::bool").ty, "bool"));
  EXPECT_FALSE(is_plain_type_named(parse_type("::bool").ty, "bool"));
  EXPECT_FALSE(is_plain_type_named(parse_type("bool<T>").ty, "bool"));
  EXPECT_FALSE(is_plain_type_named(parse_type("Bool").ty, "bool"));
  EXPECT_FALSE(is_plain_type_named(parse_type("String").ty, "bool"));
  EXPECT_TRUE(is_plain_type_named(parse_type_tokens(invisible(lex_source("bool").tokens)), "bool"));
}

// `Vec<Vec<T>>` and `Option<Vec<Vec<T>>>` are not expected from any type in the tables above, so
// their texts are checked only here.
TEST(TyFieldTypeKindText, NamesEveryClass) {
  const std::vector<std::pair<FieldTypeKind, std::string>> texts = {
      {FieldTypeKind::Unit, "()"},
      {FieldTypeKind::Vec, "Vec<T>"},
      {FieldTypeKind::VecVec, "Vec<Vec<T>>"},
      {FieldTypeKind::Option, "Option<T>"},
      {FieldTypeKind::OptionOption, "Option<Option<T>>"},
      {FieldTypeKind::OptionVec, "Option<Vec<T>>"},
      {FieldTypeKind::OptionVecVec, "Option<Vec<Vec<T>>>"},
      {FieldTypeKind::Other, "...other..."},
  };
  for (const auto& [kind, text] : texts) EXPECT_EQ(field_type_kind_text(kind), text);
}

}  // namespace
