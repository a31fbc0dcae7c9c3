// Types: what the parser accepts and consumes, and the tree the field-type classifier reads
// (segments, qualified self, leading `::`, argument kinds, invisible groups).

#include <gtest/gtest.h>

#include "lib.h"
#include "syntax/parser.h"
#include "test_support.h"

namespace fenk::syntax {
namespace {

// Each test lexes a short Rust type, parses it and compares the result as text. `structure` and
// `argument_text` call each other to print a parsed tree, and `kTypeCases` pairs sources with the
// expected print for the parameterised test. Because that print leaves details out, the other
// tests compare the tokens kept by nested types and arguments, the point where a type stops, and
// the handling of invisible groups. The depth tests run on a large stack and expect an error
// message that names the nesting limit.
std::string kind_text(TypeKind kind) {
  switch (kind) {
    case TypeKind::Path:
      return "Path";
    case TypeKind::Tuple:
      return "Tuple";
    case TypeKind::Group:
      return "Group";
    case TypeKind::Paren:
      return "Paren";
    case TypeKind::Reference:
      return "Ref";
    case TypeKind::Ptr:
      return "Ptr";
    case TypeKind::Slice:
      return "Slice";
    case TypeKind::Array:
      return "Array";
    case TypeKind::BareFn:
      return "BareFn";
    case TypeKind::ImplTrait:
      return "Impl";
    case TypeKind::TraitObject:
      return "Dyn";
    case TypeKind::Never:
      return "Never";
    case TypeKind::Infer:
      return "Infer";
    case TypeKind::Macro:
      return "Macro";
  }
  // The switch has no default, so a compiler that warns about missing enumerators can flag a new
  // `TypeKind`. A value without a case prints as "?", which matches no expected tree.
  return "?";
}

// Declared ahead of its definition because `argument_text` calls it for type arguments and it
// calls `argument_text` for path arguments.
std::string structure(const Type& ty);

std::string argument_text(const GenericArgument& arg) {
  // Everything but a type argument shrinks to a fixed word: `Item = u8` and `Item<'a> = &'a u8`
  // both print as `assoc_type`. The tree shows how the parser classified an argument, not what the
  // argument holds.
  switch (arg.kind) {
    case GenericArgument::Kind::Lifetime:
      return "lifetime";
    case GenericArgument::Kind::Type:
      // An argument classed as a type but holding none prints `type?`, so the case fails on a text
      // mismatch instead of dereferencing an empty holder.
      return arg.type ? structure(**arg.type) : "type?";
    case GenericArgument::Kind::Const:
      return "const";
    case GenericArgument::Kind::AssocType:
      return "assoc_type";
    case GenericArgument::Kind::AssocConst:
      return "assoc_const";
    case GenericArgument::Kind::Constraint:
      return "constraint";
  }
  return "?";
}

// The tree as text: `Path(::|<qself> a::b<arg, ...>::C())`, `Ref(Path(u8))`, `Tuple(A, B)`.
std::string structure(const Type& ty) {
  std::string out = kind_text(ty.kind);
  // A path keeps its content in `ty.path`, while the other kinds are printed from `ty.elems`,
  // hence the separate branch.
  if (ty.kind == TypeKind::Path) {
    out += "(";
    // Only the presence of a qualified self is printed, not its type: `<Vec<T> as
    // IntoIterator>::Item` gives `Path(<qself> IntoIterator::Item)`. The expected tree for `<T as
    // ::a::Trait>::X::Y<u8>` has no `::` after the marker, so the trait's own leading colons do
    // not set `leading_colon`.
    if (ty.path.qself) out += "<qself> ";
    if (ty.path.leading_colon) out += "::";
    for (std::size_t i = 0; i < ty.path.segments.size(); ++i) {
      const PathSegment& segment = ty.path.segments[i];
      if (i > 0) out += "::";
      out += segment.ident.ident_as_written();
      switch (segment.arguments) {
        case PathSegment::Arguments::None:
          break;
        case PathSegment::Arguments::Parenthesized:
          // Inputs and return type are left out, so `Fn(u8, &str) -> bool` and `Fn()` print the
          // same.
          out += "()";
          break;
        case PathSegment::Arguments::AngleBracketed:
          // The brackets are printed even around an empty list, which keeps `Foo<>` distinct from
          // `Foo`.
          out += "<";
          for (std::size_t a = 0; a < segment.args.size(); ++a) {
            if (a > 0) out += ", ";
            out += argument_text(segment.args[a]);
          }
          out += ">";
          break;
      }
    }
    return out + ")";
  }
  // Without elements only the kind's name is printed: `()` gives `Tuple` and `(())` gives
  // `Paren(Tuple)`. The expected trees for fn pointers, `impl` and `dyn` types are bare names too,
  // so those rows check the kind and the consumed tokens but not the bounds or parameters.
  if (ty.elems.empty()) return out;
  out += "(";
  for (std::size_t i = 0; i < ty.elems.size(); ++i) {
    if (i > 0) out += ", ";
    out += structure(ty.elems[i]);
  }
  return out + ")";
}

// Parses `tokens` as exactly one type. A failure is recorded with `ADD_FAILURE` because the fatal
// `ASSERT_*` macros need a function returning void; the caller then goes on with a default `Type`,
// so a second mismatch may follow the first in the output.
Type parse_whole(const TokenStream& tokens) {
  auto parsed = parse_type_from(tokens);
  if (!parsed.ok()) {
    ADD_FAILURE() << "does not parse: " << parsed.error().messages.front().message;
    return Type{};
  }
  return parsed.take();
}

// Wraps `tokens` into a stream of one token, a group with no visible delimiter, which is how a
// macro fragment reaches the parser.
TokenStream invisible(TokenStream tokens) {
  return {TokenTree::group(Delimiter::None, std::move(tokens))};
}

// One row: the source and the tree `structure` must print for it. googletest finds `PrintTo` by
// argument-dependent lookup and names a failing row by its source.
struct TypeCase {
  std::string src;
  std::string tree;
  friend void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.src; }
};

// Every form of type, each consumed whole: its tokens print back as written.
const std::vector<TypeCase> kTypeCases = {
    // paths and their arguments
    {"u8", "Path(u8)"},
    {"r#type", "Path(r#type)"},
    {"std::collections::HashMap<K, V>", "Path(std::collections::HashMap<Path(K), Path(V)>)"},
    {"::std::string::String", "Path(::std::string::String)"},
    {"crate::a::B", "Path(crate::a::B)"},
    {"self::B", "Path(self::B)"},
    {"super::super::B", "Path(super::super::B)"},
    {"Self::Item", "Path(Self::Item)"},
    {"Vec::<u8>", "Path(Vec<Path(u8)>)"},
    {"Vec<Vec<u8>>", "Path(Vec<Path(Vec<Path(u8)>)>)"},
    {"Vec<Vec<Vec<u8>>>", "Path(Vec<Path(Vec<Path(Vec<Path(u8)>)>)>)"},
    {"Vec<Vec<u8> >", "Path(Vec<Path(Vec<Path(u8)>)>)"},
    {"Cow<'a, str>", "Path(Cow<lifetime, Path(str)>)"},
    {"Foo<>", "Path(Foo<>)"},
    {"Foo<A,>", "Path(Foo<Path(A)>)"},
    {"Array<u8, 3>", "Path(Array<Path(u8), const>)"},
    {"Array<u8, -3>", "Path(Array<Path(u8), const>)"},
    {"Array<u8, { N + 1 }>", "Path(Array<Path(u8), const>)"},
    {"Flag<true>", "Path(Flag<const>)"},
    {"Array<u8, N>", "Path(Array<Path(u8), Path(N)>)"},
    {"Iterator<Item = u8>", "Path(Iterator<assoc_type>)"},
    {"Iterator<Item=&'a str>", "Path(Iterator<assoc_type>)"},
    {"Lending<Item<'a> = &'a u8>", "Path(Lending<assoc_type>)"},
    {"WithConst<N = 3>", "Path(WithConst<assoc_const>)"},
    {"WithConst<N = { 1 + 2 }>", "Path(WithConst<assoc_const>)"},
    {"Iterator<Item: Clone + 'static>", "Path(Iterator<constraint>)"},
    {"Option<T::Item>", "Path(Option<Path(T::Item)>)"},
    {"Fn(u8, &str) -> bool", "Path(Fn())"},
    {"FnMut()", "Path(FnMut())"},
    {"FnOnce(Vec<u8>,) -> Vec<Vec<u8>>", "Path(FnOnce())"},
    {"a::Fn<u8>::B", "Path(a::Fn<Path(u8)>::B)"},
    // qualified paths
    {"<T as Trait>::X", "Path(<qself> Trait::X)"},
    {"<T>::X", "Path(<qself> X)"},
    {"<Vec<T> as IntoIterator>::Item", "Path(<qself> IntoIterator::Item)"},
    {"<<T as A>::B as C<u8>>::D", "Path(<qself> C<Path(u8)>::D)"},
    {"Option<<T as Trait>::X>", "Path(Option<Path(<qself> Trait::X)>)"},
    {"<T as ::a::Trait>::X::Y<u8>", "Path(<qself> a::Trait::X::Y<Path(u8)>)"},
    // references, pointers, slices, arrays, tuples
    {"&str", "Ref(Path(str))"},
    {"&'a mut T", "Ref(Path(T))"},
    {"&&T", "Ref(Ref(Path(T)))"},
    {"&'static [u8]", "Ref(Slice(Path(u8)))"},
    {"*const T", "Ptr(Path(T))"},
    {"*mut *const u8", "Ptr(Ptr(Path(u8)))"},
    {"[T]", "Slice(Path(T))"},
    {"[u8; 4]", "Array(Path(u8))"},
    {"[u8; N * 2 + size_of::<u64>()]", "Array(Path(u8))"},
    {"[[u8; 2]; { LEN }]", "Array(Array(Path(u8)))"},
    {"()", "Tuple"},
    {"(T,)", "Tuple(Path(T))"},
    {"(A, B)", "Tuple(Path(A), Path(B))"},
    {"(A, B,)", "Tuple(Path(A), Path(B))"},
    {"(T)", "Paren(Path(T))"},
    {"(())", "Paren(Tuple)"},
    {"((),)", "Tuple(Tuple)"},
    // fn pointers
    {"fn()", "BareFn"},
    {"fn(u8) -> u8", "BareFn"},
    {"unsafe extern \"C\" fn(x: u8, ...) -> T", "BareFn"},
    {"extern fn(_: u8, #[attr] y: &str)", "BareFn"},
    {"for<'a> fn(&'a u8) -> &'a u8", "BareFn"},
    {"for<'a, 'b,> unsafe fn(&'a u8, &'b u8)", "BareFn"},
    {"fn() -> fn() -> u8", "BareFn"},
    // trait objects and impl Trait
    {"impl Trait", "Impl"},
    {"impl Iterator<Item = u8> + Send + 'a", "Impl"},
    {"impl Fn(u8) -> u8 + Clone", "Impl"},
    {"impl for<'a> Fn(&'a u8) + use<'a, T>", "Impl"},
    {"dyn Trait", "Dyn"},
    {"dyn Trait + Send + Sync", "Dyn"},
    {"dyn 'a + Trait", "Dyn"},
    {"dyn (Trait) + ?Sized", "Dyn"},
    {"dyn ::std::any::Any + Send +", "Dyn"},
    {"Box<dyn Fn(u8) -> u8 + Send>", "Path(Box<Dyn>)"},
    {"Box<dyn Error + Send + Sync + 'static>", "Path(Box<Dyn>)"},
    {"&dyn Trait", "Ref(Dyn)"},
    {"&(dyn Trait + Send)", "Ref(Paren(Dyn))"},
    {"Trait + Send", "Dyn"},
    {"?Sized + Trait", "Dyn"},
    {"for<'a> Trait<'a> + Send", "Dyn"},
    {"Box<'a + Trait>", "Path(Box<Dyn>)"},
    // the rest
    {"!", "Never"},
    {"_", "Infer"},
    {"Vec<_>", "Path(Vec<Infer>)"},
    {"m!()", "Macro"},
    {"a::m![u8]", "Macro"},
    {"m! { x y }", "Macro"},
    {"Option<m!(u8)>", "Path(Option<Macro>)"},
};

class ParseTypeForms : public testing::TestWithParam<TypeCase> {};

// The two comparisons cover for each other. The tree for `Foo<A,>` does not show the trailing
// comma, so only the token comparison would notice it being lost; the tokens in turn say nothing
// about how an argument was classified.
TEST_P(ParseTypeForms, ConsumeTheWholeTypeAndBuildItsTree) {
  const TypeCase& c = GetParam();
  const Lexed lexed = lex_source(c.src);
  const Type ty = parse_whole(lexed.tokens);
  EXPECT_EQ(tokens_text(ty.tokens), tokens_text(lexed.tokens));
  EXPECT_EQ(structure(ty), c.tree);
}

// The generated tests are numbered by their position in `kTypeCases`, so a row inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Parse, ParseTypeForms, testing::ValuesIn(kTypeCases));

// Each nested type and generic argument keeps exactly its own tokens.
TEST(ParseTypeTokens, NestedTypesKeepTheirOwnTokens) {
  // Four arguments of three kinds: two types, a const and an associated type binding.
  const Lexed lexed = lex_source("HashMap<&'a str, Vec<Option<u8>>, 3, Item = u8>");
  const Type ty = parse_whole(lexed.tokens);
  ASSERT_EQ(ty.path.segments.size(), 1u);
  const auto& args = ty.path.segments[0].args;
  ASSERT_EQ(args.size(), 4u);
  // `tokens_text` puts its own spacing between tokens, so an expected text of several tokens goes
  // through `normalised` first. Single tokens such as `str` and `3` can be compared directly.
  EXPECT_EQ(tokens_text(args[0].tokens), normalised("&'a str"));
  ASSERT_TRUE(args[0].type);
  // The referent is the only element of a reference; the lifetime `'a` shows up in the tokens
  // alone.
  ASSERT_EQ((*args[0].type)->elems.size(), 1u);
  EXPECT_EQ(tokens_text((*args[0].type)->elems[0].tokens), "str");
  EXPECT_EQ(tokens_text(args[1].tokens), normalised("Vec<Option<u8>>"));
  const Type& inner = **args[1].type;
  ASSERT_EQ(inner.path.segments[0].args.size(), 1u);
  EXPECT_EQ(tokens_text(inner.path.segments[0].args[0].tokens), normalised("Option<u8>"));
  EXPECT_EQ(tokens_text(args[2].tokens), "3");
  EXPECT_FALSE(args[2].type);
  EXPECT_EQ(tokens_text(args[3].tokens), normalised("Item = u8"));
  // A binding keeps `Item = u8` whole in its tokens and leaves `type` unset, although a type
  // stands on its right. Code that looks for type arguments therefore skips it.
  EXPECT_FALSE(args[3].type);

  const Lexed tuple = lex_source("(A, [B; 2], (C,))");
  const Type t = parse_whole(tuple.tokens);
  // The commas between elements belong to none of them, while the comma in `(C,)` sits inside that
  // element's own group and stays with it. The length in `[B; 2]` is likewise kept in the tokens,
  // though `structure` does not print it.
  ASSERT_EQ(t.elems.size(), 3u);
  EXPECT_EQ(tokens_text(t.elems[1].tokens), normalised("[B; 2]"));
  EXPECT_EQ(tokens_text(t.elems[2].tokens), normalised("(C,)"));
}

// A type stops where the type ends; the caller sees what follows.
TEST(ParseTypeTokens, StopsAtTheFirstTokenThatContinuesNoType) {
  struct Case {
    std::string src;
    std::string consumed;
  };
  // The `+` rows pin down precedence. After `&`, `*const` or a fn pointer's `->` the type ends
  // before `+`, but `Fn() -> u8 + Send` is a list of bounds and takes it in. In `Vec<u8>> x` only
  // the first of the two adjacent `>` closes the list, and the second is left for the caller.
  const std::vector<Case> cases = {
      {"u8, u16", "u8"},
      {"Vec<u8>> x", "Vec<u8>"},
      {"Fn() -> u8 + Send", "Fn() -> u8 + Send"},
      {"&dyn A + B", "&dyn A"},
      {"&impl A + B", "&impl A"},
      {"fn() -> dyn A + B", "fn() -> dyn A"},
      {"*const T + X", "*const T"},
      {"m! {} x", "m! {}"},
      {"u8 = 3", "u8"},
      {"T: Clone", "T"},
      {"A::B { }", "A::B"},
  };
  for (const Case& c : cases) {
    const Lexed lexed = lex_source(c.src);
    ParseStream in(lexed.tokens, call_site);
    // Calls the stream directly because `parse_type_from` rejects leftover tokens, and here the
    // leftover is the point of each row.
    auto ty = in.parse_type();
    ASSERT_TRUE(ty.ok()) << c.src << ": " << ty.error().messages.front().message;
    EXPECT_EQ(tokens_text(ty.value().tokens), normalised(c.consumed)) << c.src;
  }
}

TEST(ParseTypeInvisibleGroups, AreGroupTypesAroundTheirContents) {
  struct Case {
    std::string what;
    TokenStream tokens;
    std::string tree;
  };
  TokenStream vec_of_group = lex_source("Vec<X>").tokens;
  // `Vec<X>` lexes to `Vec`, `<`, `X`, `>`, so index 2 is the placeholder. In `&X` below it is
  // index 1.
  vec_of_group[2] = TokenTree::group(Delimiter::None, lex_source("Option<u8>").tokens);
  TokenStream ref_to_group = lex_source("&X").tokens;
  ref_to_group[1] = TokenTree::group(Delimiter::None, lex_source("[u8]").tokens);
  const std::vector<Case> cases = {
      {"group(u8)", invisible(lex_source("u8").tokens), "Group(Path(u8))"},
      {"group(group(Vec<T>))", invisible(invisible(lex_source("Vec<T>").tokens)),
       "Group(Group(Path(Vec<Path(T)>)))"},
      {"group(())", invisible(lex_source("()").tokens), "Group(Tuple)"},
      {"group((T))", invisible(lex_source("(T)").tokens), "Group(Paren(Path(T)))"},
      {"Vec<group(Option<u8>)>", vec_of_group, "Path(Vec<Group(Path(Option<Path(u8)>))>)"},
      {"&group([u8])", ref_to_group, "Ref(Group(Slice(Path(u8))))"},
  };
  for (const Case& c : cases) {
    const Type ty = parse_whole(c.tokens);
    EXPECT_EQ(structure(ty), c.tree) << c.what;
    // Invisible delimiters leave no trace in `tokens_text`, so the token count is compared
    // instead. A parser that unwrapped `group(group(Vec<T>))` would keep four tokens where one is
    // expected.
    EXPECT_EQ(ty.tokens.size(), c.tokens.size()) << c.what;
  }
  // The group is kept as one token, delimiter and all.
  const Type grouped = parse_whole(invisible(lex_source("u8").tokens));
  ASSERT_EQ(grouped.tokens.size(), 1u);
  // The outer type keeps the group token itself, and its single element keeps only the contents.
  // Code that reads the type can look through the group while the tokens still carry it.
  EXPECT_TRUE(grouped.tokens[0].is_group(Delimiter::None));
  ASSERT_EQ(grouped.elems.size(), 1u);
  EXPECT_EQ(tokens_text(grouped.elems[0].tokens), "u8");
}

// What a macro_rules expansion hands over: `$crate` is one identifier.
TEST(ParseTypeTokens, DollarCrateStartsAPath) {
  TokenStream tokens = lex_source("x::Item").tokens;
  // Put in after lexing, so that the parser meets `$crate` as one identifier token.
  tokens[0] = TokenTree::ident("$crate");
  const Type ty = parse_whole(tokens);
  EXPECT_EQ(structure(ty), "Path($crate::Item)");
}

TEST(ParseTypeInvisibleGroups, HoldExactlyOneType) {
  const Lexed two = lex_source("u8 u16");
  // `two` is const, so its tokens are copied into the group with their spans. Its map can still
  // place the second type, `u16`, at 1:4.
  auto parsed = parse_type_from(invisible(two.tokens));
  ASSERT_FALSE(parsed.ok());
  EXPECT_EQ(error_text(parsed.error(), two.map), "1:4: unexpected token");

  // Nothing was lexed for the empty group, so there is no map to turn a span into a position and
  // only the message is compared.
  auto empty = parse_type_from(invisible({}));
  ASSERT_FALSE(empty.ok());
  EXPECT_EQ(empty.error().messages.front().message, "expected type");
}

// A hostile input nests without bound; the parser must answer with an error, not a crash.
TEST(ParseTypeDepth, DeepNestingFailsInsteadOfOverflowing) {
  // Each row nests through a different construct, so a path through the parser that does not count
  // its depth fails under its own name.
  const std::vector<NestingCase> cases = {
      {"generic arguments", "Box<", "u8", ">", "", "", false},
      {"associated type bindings", "A<", "u8", "> = u8", "f<", ">", false},
      {"references", "&", "u8", "", "", "", false},
      {"tuples", "(", "u8,", ")", "", "", true},
      {"slices", "[", "u8", "]", "", "", true},
      {"fn returns", "fn() -> ", "u8", "", "", "", false},
      {"parenthesised bounds", "(", "A", ")", "dyn ", "", true},
      {"bounds in arguments", "Fn(A) -> impl Iterator<Item: Fn(", "A", ")>", "", "", true},
  };
  // Built from the constant, so the expected text follows when the limit is changed.
  const std::string limit = "too deeply nested (more than " + std::to_string(kMaxNestingDepth) + " levels)";
  // The large stack lets the parser reach its own limit before the stack runs out. The lambda is
  // `noexcept`, so an exception escaping from it ends the test program instead of failing one
  // test.
  EXPECT_TRUE(fenk::derive::run_on_large_stack_of(
      [&]() noexcept { expect_nesting_limit(cases, limit, parse_type_from); }));
}

TEST(ParseTypeDepth, GroupsNestedPastWhatTheLexerMakesFailToo) {
  const std::string limit = "too deeply nested (more than " + std::to_string(kMaxNestingDepth) + " levels)";
  EXPECT_TRUE(fenk::derive::run_on_large_stack_of([&]() noexcept {
    // The groups are built by hand, so no lexer limit can step in before the parser's. The three
    // delimiters lead to invisible group, parenthesised and slice types.
    for (Delimiter delimiter : {Delimiter::None, Delimiter::Parenthesis, Delimiter::Bracket}) {
      TokenStream tokens = {TokenTree::ident("u8")};
      // The count has to stay above `kMaxNestingDepth`, or the parse succeeds and the test fails.
      for (int i = 0; i < 5000; ++i) {
        TokenStream outer;
        // The inner stream is moved into the group, and `push_back` can take that group as an
        // rvalue. A braced list would copy the whole tree built so far in each round, since
        // initializer list elements are const.
        outer.push_back(TokenTree::group(delimiter, std::move(tokens)));
        tokens = std::move(outer);
      }
      auto parsed = parse_type_from(tokens);
      if (parsed.ok()) {
        ADD_FAILURE() << "5000 groups";
      } else {
        EXPECT_EQ(parsed.error().messages.front().message, limit);
      }
    }
  }));
}

}  // namespace
}  // namespace fenk::syntax
