#pragma once
// Syntax trees of the derive input: the item, its attributes, generics, fields, variants
// and declared types. Every node keeps the tokens it was parsed from (with their spans), so
// generators re-emit user code exactly as written.

#include <optional>
#include <string>
#include <vector>

#include "syntax/box.h"
#include "syntax/tokens.h"

namespace fenk::syntax {

// The first and the last token's span of a construct (for errors over a run of tokens).
struct SpanRange {
  SpanId first = call_site;
  SpanId last = call_site;
};

// An expression; only its tokens are kept (the parser checked its grammar).
struct Expr {
  TokenStream tokens;
  SpanRange span;
};

struct Type;

// One generic argument inside `<...>` of a path segment.
struct GenericArgument {
  enum class Kind { Lifetime, Type, Const, AssocType, AssocConst, Constraint };
  Kind kind = Kind::Type;
  TokenStream tokens;
  std::optional<Box<Type>> type;  // Kind::Type only
};

struct PathSegment {
  TokenTree ident;
  // None: no arguments; AngleBracketed: `<...>` (also after `::`); Parenthesized: `Fn(A) -> B`.
  enum class Arguments { None, AngleBracketed, Parenthesized };
  Arguments arguments = Arguments::None;
  std::vector<GenericArgument> args;  // AngleBracketed only
};

struct TypePath {
  bool qself = false;          // `<T as Trait>::X` or `<T>::X`
  bool leading_colon = false;  // `::std::...`
  std::vector<PathSegment> segments;
};

enum class TypeKind {
  Path,
  Tuple,
  Group /* invisible */,
  Paren,
  Reference,
  Ptr,
  Slice,
  Array,
  BareFn,
  ImplTrait,
  TraitObject,
  Never,
  Infer,
  Macro
};

// A declared type.
struct Type {
  TypeKind kind = TypeKind::Infer;
  TokenStream tokens;  // as written (an invisible group is one Group token)
  TypePath path;       // TypeKind::Path
  // Tuple: its elements. Group, Paren, Reference, Ptr, Slice, Array: the one inner type.
  std::vector<Type> elems;
};
using DeclaredType = Type;

// An outer or inner attribute `#[path ...]`.
struct Attribute {
  enum class Style { Outer, Inner };
  enum class Meta { Path, List, NameValue };
  Style style = Style::Outer;
  TokenStream path;  // the path tokens as written (`doc`, `fenk::arg`, `::arg`)
  Meta meta = Meta::Path;
  TokenTree list;  // Meta::List: the delimited group after the path (any delimiter)
  TokenTree eq;    // Meta::NameValue: the `=`
  Expr value;      // Meta::NameValue: the value
  SpanRange span;  // `#` to `]`

  // The single identifier the path consists of (no leading `::`, one segment), or null.
  const TokenTree* single_ident() const;
};

struct ParsedField {
  std::vector<Attribute> attrs;
  TokenStream vis;
  std::optional<TokenTree> ident;  // named fields only
  DeclaredType ty;
  SpanRange span;  // first token (attributes included) to last
};

enum class FieldsKind { Named, Unnamed, Unit };

struct Fields {
  FieldsKind kind = FieldsKind::Unit;
  std::vector<ParsedField> fields;
};

struct ParsedVariant {
  std::vector<Attribute> attrs;
  TokenTree ident;
  Fields fields;
  std::optional<Expr> discriminant;
  SpanRange span;  // attributes to discriminant
};

struct GenericParam {
  enum class Kind { Lifetime, Type, Const };
  Kind kind = Kind::Type;
  TokenStream attrs;          // outer attributes written on the parameter
  TokenStream name;           // `'a` (two tokens), `T`, or `N`
  TokenStream bounds;         // after `:` (lifetime/type), without the `:`; empty if none
  TokenStream const_type;     // Const: the type after `:`
  TokenStream default_value;  // after `=`, without the `=`; empty if none
};

struct Generics {
  std::vector<GenericParam> params;
  TokenStream where_clause;  // `where` and its predicates as written, or empty
};

// Generics split for an implementation header, each empty when there is nothing to write:
// `<'a, T: Clone, const N: usize>` / `<'a, T, N>` / `where T: Default`.
struct SplitGenerics {
  TokenStream impl_generics;
  TokenStream ty_generics;
  TokenStream where_clause;
};
SplitGenerics split_for_impl(const Generics& generics);

enum class DataKind { Struct, Enum, Union };

struct ParsedInput {
  std::vector<Attribute> attrs;  // outer attributes, in source order
  TokenStream vis;
  TokenTree ident;
  Generics generics;
  DataKind data = DataKind::Struct;
  Fields fields;                        // Struct (any kind) and Union (named)
  std::vector<ParsedVariant> variants;  // Enum
};

}  // namespace fenk::syntax
