#pragma once
// Syntax trees of the derive input: the item, its attributes, generics, fields, variants
// and declared types. Every node keeps the tokens it was parsed from (with their spans), so
// generators re-emit user code exactly as written.

#include <cstddef>
#include <memory>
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

// A run of tokens that nested syntax nodes share instead of each copying what lies below it:
// a view into a stream kept alive by shared ownership, or tokens of its own. Reads as a
// `const TokenStream&`, which is made (once per slice) on first use, so only the nodes that
// generators read pay for a copy. Immutable; copies share.
class TokenSlice {
 public:
  TokenSlice() = default;
  // Owns `tokens`.
  TokenSlice(TokenStream tokens);  // implicit: a stream is a slice of itself
  // Views [begin, end), which `keep` keeps alive.
  TokenSlice(std::shared_ptr<const void> keep, const TokenTree* begin, const TokenTree* end)
      : keep_(std::move(keep)), begin_(begin), end_(end) {}

  std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
  bool empty() const { return begin_ == end_; }
  const TokenTree* begin() const { return begin_; }
  const TokenTree* end() const { return end_; }
  const TokenTree& operator[](std::size_t i) const { return begin_[i]; }
  const TokenTree& front() const { return *begin_; }
  const TokenTree& back() const { return end_[-1]; }

  // The tokens as a stream (copied from the view on the first call).
  const TokenStream& stream() const;
  operator const TokenStream&() const { return stream(); }  // implicit: reads as the stream

 private:
  std::shared_ptr<const void> keep_;
  const TokenTree* begin_ = nullptr;
  const TokenTree* end_ = nullptr;
  mutable std::shared_ptr<const TokenStream> stream_;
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
  TokenSlice tokens;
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
  TokenSlice tokens;  // as written (an invisible group is one Group token), shared with nested types
  TypePath path;      // TypeKind::Path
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
