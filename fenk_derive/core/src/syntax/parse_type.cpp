// Types, type paths with their generic arguments, and bounds.

#include "syntax/literals.h"
#include "syntax/parse_internal.h"

namespace fenk::syntax::detail {

namespace {

// Recursive descent over Rust type syntax: parse_type_with looks at the next token, hands it to
// the helper for that form, and the helpers call back into it for nested types. All of them
// advance the shared ParseStream, and a group's contents are read through a child stream from
// group_stream that carries the depth count on. The result is a light tree: kinds, element types
// and path segments are kept, while bounds, lifetimes, fn parameters and array lengths are only
// checked and survive in the recorded tokens. The peek_ helpers consume nothing, and many parsers
// rely on one having matched before they call next() unchecked.
Status parse_type_path_segments(ParseStream& in, TypePath& path);

bool peek_plus(const ParseStream& in) {
  return peek_op(in, "+");
}
bool peek_plus_at(const ParseStream& in, std::size_t n) {
  return peek_op(in, "+", n);
}

// `:` that is no `::`.
bool peek_colon_at(const ParseStream& in, std::size_t n = 0) {
  return in.peek_punct(':', n) && !peek_path_sep(in, n);
}

// Seeing `unsafe` or `extern` alone already commits to a fn pointer; parse_bare_fn_rest then
// reports an error if no `fn` follows.
bool peek_bare_fn_start(const ParseStream& in) {
  return in.peek_ident("fn") || in.peek_ident("unsafe") || in.peek_ident("extern");
}

// Decides where a bound list ends, so it must accept exactly what parse_bound can begin with. A
// keyword such as `where`, or a `,`, `=` or `>`, starts no bound and is left for the caller.
bool peek_bound_start(const ParseStream& in) {
  const TokenTree* t = in.peek();
  if (t == nullptr) return false;
  if (peek_lifetime(in) || t->is_punct('?') || peek_path_sep(in) || t->is_group(Delimiter::Parenthesis) ||
      t->is_group(Delimiter::None))
    return true;
  // `use` counts only with `<` after it, as in `use<'a, T>`.
  if (t->is_ident("for") || (t->is_ident("use") && in.peek_punct('<', 1))) return true;
  return is_path_segment_ident(*t);
}

// A constant generic argument: `3`, `-1`, `true`, `{ N + 1 }`, or a literal in an invisible
// group (a macro's `$n:literal`).
bool peek_const_arg(const ParseStream& in) {
  // A bare name such as `N` is deliberately absent: it can't be told from a type by its tokens, so
  // it ends up as a Type argument.
  if (in.peek_literal() || in.peek_ident("true") || in.peek_ident("false")) return true;
  if (in.peek_group(Delimiter::Brace)) return true;
  if (in.peek_group(Delimiter::None)) {
    const TokenStream& inner = in.peek()->stream;
    return (inner.size() == 1 && inner[0].is_literal()) ||
           (inner.size() == 2 && inner[0].is_punct('-') && inner[1].is_literal());
  }
  return peek_op(in, "-") && in.peek_literal(1);
}

Status parse_const_arg(ParseStream& in) {
  if (in.peek_group(Delimiter::Brace)) return parse_block(in);
  // Relies on peek_const_arg having matched. For `-1` this takes the sign and the next line the
  // literal; `3`, `true` and an invisible group are one token each, taken by the next line alone.
  if (peek_op(in, "-")) in.next();
  in.next();
  return {};
}

// <T as Trait>  (also `<T>`), `<` next
Status parse_qself_inner(ParseStream& in, TypePath& path) {
  in.next();
  // The self type is checked but not stored in `path`. For `<T as Trait>::X` the segments end up
  // as Trait, X with qself set; for `<T>::X` there is just X.
  FENK_TRY(parse_type_with(in, true));
  if (in.peek_ident("as")) {
    in.next();
    if (peek_path_sep(in)) take_op(in, "::");
    FENK_TRY(parse_type_path_segments(in, path));
  }
  FENK_TRY(in.expect_punct('>'));
  path.qself = true;
  return {};
}

// An identifier that may name an associated item (`Item = T`, `Item<'a>: Clone`) or start a
// type path (`T`, `Vec<T>`): no keyword, and no `::` or `(` after it, which only a path takes.
bool peek_assoc_item_candidate(const ParseStream& in) {
  const TokenTree* t = in.peek();
  if (t == nullptr || !t->is_ident() || (!t->raw && is_keyword(t->text))) return false;
  return !peek_path_sep(in, 1) && !in.peek_group(Delimiter::Parenthesis, 1);
}

// `<` opening generic arguments after a segment (not `<=` or `<<=`).
bool peek_args_open(const ParseStream& in) {
  return in.peek_punct('<') && !peek_op(in, "<=") && !peek_op(in, "<<=");
}

// `(A, B) -> C` of `Fn(A, B) -> C`, the group next
Status parse_parenthesized_args(ParseStream& in) {
  ParseStream inputs = group_stream(in, in.next());
  FENK_TRY(inputs.parse_terminated<Type>([](ParseStream& s) { return parse_type_with(s, true); }));
  if (peek_op(in, "->")) {
    take_op(in, "->");
    // No `+` is taken here, so in `Fn(A) -> B + Send` the `+ Send` goes back to the enclosing
    // bound list instead of joining the return type.
    FENK_TRY(parse_type_with(in, false));
  }
  return {};
}

Status parse_path_type_rest(ParseStream& in, Type& ty, bool allow_plus);

// One generic argument:
//   'a
//   T  |  Vec<T>  |  &'a str
//   3  |  -1  |  { N + 1 }
//   Item = T  |  Item<'a> = T  |  N = 3
//   Item: Clone + 'a
Result<GenericArgument> parse_generic_argument(ParseStream& in) {
  const std::size_t start = in.position();
  GenericArgument arg;
  if (peek_lifetime(in) && !peek_plus_at(in, lifetime_width(in))) {
    FENK_TRY(parse_lifetime(in));
    arg.kind = GenericArgument::Kind::Lifetime;
  } else if (peek_const_arg(in)) {
    FENK_TRY(parse_const_arg(in));
    arg.kind = GenericArgument::Kind::Const;
  } else if (peek_assoc_item_candidate(in)) {
    // The name and its arguments are read once: what follows them says whether they named an
    // associated item or began a type (looking ahead over the arguments instead would make
    // nested arguments quadratic).
    DepthGuard guard(in);
    if (guard.exceeded()) return guard.error();
    PathSegment segment;
    segment.ident = in.next();
    if (peek_args_open(in)) {
      segment.arguments = PathSegment::Arguments::AngleBracketed;
      FENK_TRY(parse_angle_bracketed_args(in, segment.args));
    }
    if (peek_op(in, "=")) {
      in.next();
      if (peek_const_arg(in)) {
        FENK_TRY(parse_const_arg(in));
        arg.kind = GenericArgument::Kind::AssocConst;
      } else {
        FENK_TRY(parse_type_with(in, true));
        arg.kind = GenericArgument::Kind::AssocType;
      }
    } else if (peek_colon_at(in)) {
      in.next();
      FENK_TRY(parse_bounds(in));
      arg.kind = GenericArgument::Kind::Constraint;
    } else {
      Type ty;
      ty.kind = TypeKind::Path;
      ty.path.segments.push_back(std::move(segment));
      FENK_TRY(parse_path_type_rest(in, ty, true));
      ty.tokens = in.slice_since(start);
      arg.kind = GenericArgument::Kind::Type;
      arg.type = Box<Type>(std::move(ty));
    }
  } else {
    if (in.at_end() || in.peek_punct(',') || in.peek_punct('>')) {
      return error_at_next(in, ParseMessage::ExpectedGenericArgument);
    }
    FENK_ASSIGN(Type ty, parse_type_with(in, true));
    arg.kind = GenericArgument::Kind::Type;
    arg.type = Box<Type>(std::move(ty));
  }
  arg.tokens = in.slice_since(start);
  return arg;
}

// One path segment: `x`, `Vec<T>`, `Vec::<T>`, `Fn(A) -> B`.
Status parse_type_path_segment(ParseStream& in, TypePath& path) {
  const TokenTree* t = in.peek();
  if (t == nullptr || !is_path_segment_ident(*t)) {
    if (t != nullptr && t->is_ident())
      return error_at_next(in, ParseMessage::ExpectedIdentFoundKeyword, t->text);
    return error_at_next(in, ParseMessage::ExpectedIdent);
  }
  PathSegment segment;
  segment.ident = in.next();
  if (peek_path_sep(in) && in.peek_punct('<', 2)) {
    take_op(in, "::");
    segment.arguments = PathSegment::Arguments::AngleBracketed;
    FENK_TRY(parse_angle_bracketed_args(in, segment.args));
  } else if (peek_args_open(in)) {
    segment.arguments = PathSegment::Arguments::AngleBracketed;
    FENK_TRY(parse_angle_bracketed_args(in, segment.args));
  } else if (in.peek_group(Delimiter::Parenthesis)) {
    segment.arguments = PathSegment::Arguments::Parenthesized;
    FENK_TRY(parse_parenthesized_args(in));
  }
  path.segments.push_back(std::move(segment));
  return {};
}

// a::b<T>::C
Status parse_type_path_segments(ParseStream& in, TypePath& path) {
  FENK_TRY(parse_type_path_segment(in, path));
  // The segment parser takes a `::<` that belongs to its segment, so one still standing here
  // follows arguments already given and is left to the caller.
  while (peek_path_sep(in) && !in.peek_punct('<', 2)) {
    take_op(in, "::");
    FENK_TRY(parse_type_path_segment(in, path));
  }
  return {};
}

// ::a::b  |  a::b   (a trait path in a bound, or a type path)
Status parse_path(ParseStream& in, TypePath& path) {
  if (peek_path_sep(in)) {
    take_op(in, "::");
    path.leading_colon = true;
  }
  return parse_type_path_segments(in, path);
}

// use<'a, T>
Status parse_precise_capture(ParseStream& in) {
  in.next();
  in.next();
  while (!in.peek_punct('>')) {
    if (peek_lifetime(in)) {
      FENK_TRY(parse_lifetime(in));
    } else {
      FENK_TRY(in.parse_any_ident());
    }
    if (!in.peek_punct(',')) break;
    in.next();
  }
  FENK_TRY(in.expect_punct('>'));
  return {};
}

// Declared ahead because a bound in an invisible group is itself a list, so the two functions call
// each other.
Result<int> parse_bound_list(ParseStream& in, bool allow_plus);

// One bound: 'a  |  Trait  |  ?Sized  |  for<'a> Fn(&'a u8)  |  (Trait)  |  use<'a>
// (also bounds in an invisible group: a macro's `$b:path`)
Status parse_bound(ParseStream& in) {
  DepthGuard guard(in);
  if (guard.exceeded()) return guard.error();
  if (peek_lifetime(in)) return parse_lifetime(in);
  if (in.peek_group(Delimiter::None)) {
    ParseStream inner = group_stream(in, in.next());
    FENK_ASSIGN(int count, parse_bound_list(inner, true));
    if (count == 0 || !inner.at_end()) return error_at_next(inner, ParseMessage::ExpectedBound);
    return {};
  }
  if (in.peek_group(Delimiter::Parenthesis)) {
    ParseStream inner = group_stream(in, in.next());
    FENK_TRY(parse_bound(inner));
    if (!inner.at_end()) return error_at_next(inner, ParseMessage::UnexpectedToken);
    return {};
  }
  if (in.peek_ident("use") && in.peek_punct('<', 1)) return parse_precise_capture(in);
  if (in.peek_punct('?')) in.next();
  if (in.peek_ident("for")) FENK_TRY(parse_bound_lifetimes(in));
  const TokenTree* t = in.peek();
  if (!peek_path_sep(in) && (t == nullptr || !is_path_segment_ident(*t))) {
    return error_at_next(in, ParseMessage::ExpectedBound);
  }
  TypePath path;
  return parse_path(in, path);
}

// Bounds joined by `+` (a trailing `+` allowed); with `allow_plus` false only one. Gives
// how many were parsed.
Result<int> parse_bound_list(ParseStream& in, bool allow_plus) {
  int count = 0;
  // Each pass either consumes at least one token or fails, so the loop ends. After a `+` the test
  // runs again, which is what lets `A + B +` end cleanly.
  while (peek_bound_start(in)) {
    FENK_TRY(parse_bound(in));
    ++count;
    if (!allow_plus || !peek_plus(in)) break;
    in.next();
  }
  // Zero is no error here: parse_bounds accepts an empty list, as in `T:`, while `impl` and `dyn`
  // reject it.
  return count;
}

// impl Trait + 'a  |  dyn Trait + Send   (the keyword next)
Status parse_trait_bounds_type(ParseStream& in, bool allow_plus) {
  in.next();
  FENK_ASSIGN(int count, parse_bound_list(in, allow_plus));
  if (count == 0) return error_at_next(in, ParseMessage::ExpectedBound);
  return {};
}

// One parameter of a fn pointer: `u8`, `x: u8`, `_: u8`, `...`, `args: ...`, with attributes.
Status parse_bare_fn_param(ParseStream& in) {
  while (in.peek_punct('#')) FENK_TRY(in.parse_outer_attribute());
  const TokenTree* t = in.peek();
  if (t != nullptr && t->is_ident() && (!is_keyword(t->text) || t->raw || t->text == "_") &&
      peek_colon_at(in, 1)) {
    in.next();
    in.next();
  }
  if (peek_op(in, "...")) {
    take_op(in, "...");
    return {};
  }
  FENK_TRY(parse_type_with(in, true));
  return {};
}

// for<'a>? unsafe? extern "C"? fn(A, b: B, ...) -> R   (after any `for<...>`)
Status parse_bare_fn_rest(ParseStream& in) {
  if (in.peek_ident("unsafe")) in.next();
  if (in.peek_ident("extern")) {
    in.next();
    if (in.peek_string_literal()) in.next();
  }
  if (!in.peek_ident("fn")) return error_at_next(in, ParseMessage::ExpectedPunct, "fn");
  in.next();
  if (!in.peek_group(Delimiter::Parenthesis)) return error_at_next(in, ParseMessage::ExpectedPunct, "(");
  ParseStream params = group_stream(in, in.next());
  while (!params.at_end()) {
    FENK_TRY(parse_bare_fn_param(params));
    // Either the parameters end here or a comma must follow; a trailing comma is fine because the
    // loop condition then sees the end.
    if (params.at_end()) break;
    FENK_TRY(params.expect_punct(','));
  }
  if (peek_op(in, "->")) {
    take_op(in, "->");
    FENK_TRY(parse_type_with(in, false));
  }
  return {};
}

// The contents of an invisible group: exactly one type.
Result<Type> parse_group_contents(ParseStream& in, const TokenTree& group) {
  ParseStream inner = group_stream(in, group);
  // `+` is allowed even when the group follows `&`, since the group's edges already keep `A + B`
  // together.
  FENK_ASSIGN(Type ty, parse_type_with(inner, true));
  if (!inner.at_end()) return error_at_next(inner, ParseMessage::UnexpectedToken);
  return ty;
}

// (A, B)  |  (T,)  |  ()  |  (T)
Status parse_paren_type(ParseStream& in, Type& ty) {
  ParseStream inner = group_stream(in, in.next());
  // `()` stays a Tuple with no elements. `(T)` ends right after its first type and becomes Paren;
  // `(T,)` has a comma still to read, so it stays a Tuple with one element.
  ty.kind = TypeKind::Tuple;
  if (inner.at_end()) return {};
  FENK_ASSIGN(Type first, parse_type_with(inner, true));
  if (inner.at_end()) {
    ty.kind = TypeKind::Paren;
    ty.elems.push_back(std::move(first));
    return {};
  }
  ty.elems.push_back(std::move(first));
  FENK_TRY(inner.expect_punct(','));
  while (!inner.at_end()) {
    FENK_ASSIGN(Type elem, parse_type_with(inner, true));
    ty.elems.push_back(std::move(elem));
    if (inner.at_end()) break;
    FENK_TRY(inner.expect_punct(','));
  }
  return {};
}

// [T]  |  [T; N]
Status parse_bracket_type(ParseStream& in, Type& ty) {
  ParseStream inner = group_stream(in, in.next());
  FENK_ASSIGN(Type elem, parse_type_with(inner, true));
  ty.elems.push_back(std::move(elem));
  ty.kind = TypeKind::Slice;
  if (inner.at_end()) return {};
  FENK_TRY(inner.expect_punct(';'));
  ty.kind = TypeKind::Array;
  // The length is checked as an expression but not added to ty.elems, which holds just the element
  // type.
  FENK_TRY(parse_expr_in(inner, ExprContext{}));
  if (!inner.at_end()) return error_at_next(inner, ParseMessage::UnexpectedToken);
  return {};
}

// &'a mut T  |  *const T  |  *mut T
Status parse_pointer_type(ParseStream& in, Type& ty) {
  // One `&` is taken per call, so `&&T` becomes a Reference to a Reference through the recursion
  // below.
  if (in.next().is_punct('&')) {
    ty.kind = TypeKind::Reference;
    if (peek_lifetime(in)) FENK_TRY(parse_lifetime(in));
    if (in.peek_ident("mut")) in.next();
  } else {
    ty.kind = TypeKind::Ptr;
    if (!in.peek_ident("const") && !in.peek_ident("mut")) {
      return error_at_next(in, ParseMessage::ExpectedPtrMutability);
    }
    in.next();
  }
  // `&A + B` stops before the `+`, which the caller has to accept or reject.
  FENK_ASSIGN(Type inner, parse_type_with(in, false));
  ty.elems.push_back(std::move(inner));
  return {};
}

// a::b<T>  |  ::a::B  |  <T as Trait>::X  |  m!(...)  |  Trait + Send
Status parse_path_type(ParseStream& in, Type& ty, bool allow_plus) {
  ty.kind = TypeKind::Path;
  if (in.peek_punct('<')) {
    FENK_TRY(parse_qself_inner(in, ty.path));
    if (!peek_path_sep(in)) return error_at_next(in, ParseMessage::ExpectedPunct, "::");
    take_op(in, "::");
    return parse_type_path_segments(in, ty.path);
  }
  FENK_TRY(parse_path(in, ty.path));
  return parse_path_type_rest(in, ty, allow_plus);
}

// What may follow a type path's first segment (already in `ty.path`): more segments, a
// macro's `!(..)`, or `+ Bounds` making it a trait object.
Status parse_path_type_rest(ParseStream& in, Type& ty, bool allow_plus) {
  while (peek_path_sep(in) && !in.peek_punct('<', 2)) {
    take_op(in, "::");
    FENK_TRY(parse_type_path_segment(in, ty.path));
  }
  bool plain = true;
  for (const PathSegment& segment : ty.path.segments)
    plain = plain && segment.arguments == PathSegment::Arguments::None;
  if (plain && peek_op(in, "!") && in.peek(1) != nullptr && in.peek(1)->kind == TokenKind::Group &&
      !in.peek(1)->is_group(Delimiter::None)) {
    in.next();
    in.next();
    ty.kind = TypeKind::Macro;
    ty.path = TypePath{};
    return {};
  }
  if (allow_plus && peek_plus(in)) {
    in.next();
    FENK_TRY(parse_bound_list(in, true));
    ty.kind = TypeKind::TraitObject;
    ty.path = TypePath{};
  }
  return {};
}

}  // namespace

// a::B<T>  |  <T as Trait>::X  |  &'a mut T  |  *const T  |  [T]  |  [T; N]  |  ()  |  (T,)  |  (T)
// |  fn(A) -> B  |  impl Trait  |  dyn Trait + Send  |  Trait + Send  |  !  |  _  |  m!(..)
// |  an invisible group around a type
Result<Type> parse_type_with(ParseStream& in, bool allow_plus) {
  DepthGuard guard(in);
  if (guard.exceeded()) return guard.error();
  const std::size_t start = in.position();
  const TokenTree* t = in.peek();
  if (t == nullptr) return error_at_next(in, ParseMessage::ExpectedType);
  Type ty;
  switch (t->kind) {
    case TokenKind::Group:
      switch (t->delimiter) {
        case Delimiter::None: {
          FENK_ASSIGN(Type inner, parse_group_contents(in, in.next()));
          ty.kind = TypeKind::Group;
          ty.elems.push_back(std::move(inner));
          break;
        }
        case Delimiter::Parenthesis:
          FENK_TRY(parse_paren_type(in, ty));
          break;
        case Delimiter::Bracket:
          FENK_TRY(parse_bracket_type(in, ty));
          break;
        case Delimiter::Brace:
          return error_at_next(in, ParseMessage::ExpectedType);
      }
      break;
    case TokenKind::Literal:
      return error_at_next(in, ParseMessage::ExpectedType);
    case TokenKind::Punct:
      if (t->is_punct('!')) {
        in.next();
        ty.kind = TypeKind::Never;
      } else if (t->is_punct('&') || t->is_punct('*')) {
        FENK_TRY(parse_pointer_type(in, ty));
      } else if (t->is_punct('<') || peek_path_sep(in)) {
        FENK_TRY(parse_path_type(in, ty, allow_plus));
      } else if (t->is_punct('?') || (peek_lifetime(in) && allow_plus)) {
        // ?Sized + Trait  |  'a + Trait
        FENK_TRY(parse_bound_list(in, allow_plus));
        ty.kind = TypeKind::TraitObject;
      } else {
        return error_at_next(in, ParseMessage::ExpectedType);
      }
      break;
    case TokenKind::Ident:
      if (t->is_ident("_")) {
        in.next();
        ty.kind = TypeKind::Infer;
      } else if (peek_bare_fn_start(in)) {
        FENK_TRY(parse_bare_fn_rest(in));
        ty.kind = TypeKind::BareFn;
      } else if (t->is_ident("for")) {
        // for<'a> fn(&'a u8)  |  for<'a> Trait<'a> + Send
        FENK_TRY(parse_bound_lifetimes(in));
        if (peek_bare_fn_start(in)) {
          FENK_TRY(parse_bare_fn_rest(in));
          ty.kind = TypeKind::BareFn;
        } else {
          TypePath path;
          FENK_TRY(parse_path(in, path));
          if (allow_plus && peek_plus(in)) {
            in.next();
            FENK_TRY(parse_bound_list(in, true));
          }
          ty.kind = TypeKind::TraitObject;
        }
      } else if (t->is_ident("impl")) {
        FENK_TRY(parse_trait_bounds_type(in, allow_plus));
        ty.kind = TypeKind::ImplTrait;
      } else if (t->is_ident("dyn")) {
        FENK_TRY(parse_trait_bounds_type(in, allow_plus));
        ty.kind = TypeKind::TraitObject;
      } else if (is_path_segment_ident(*t)) {
        FENK_TRY(parse_path_type(in, ty, allow_plus));
      } else {
        return error_at_next(in, ParseMessage::ExpectedType);
      }
      break;
  }
  ty.tokens = in.slice_since(start);
  return ty;
}

// Trait + 'a + ?Sized
Status parse_bounds(ParseStream& in) {
  FENK_TRY(parse_bound_list(in, true));
  return {};
}

// 'a + 'b
Status parse_lifetime_bounds(ParseStream& in) {
  while (peek_lifetime(in)) {
    FENK_TRY(parse_lifetime(in));
    // A `+` followed by something other than a lifetime ends the list quietly, leaving that token
    // to the caller.
    if (!peek_plus(in)) break;
    in.next();
  }
  return {};
}

// <'a, T, 3, Item = U>
Status parse_angle_bracketed_args(ParseStream& in, std::vector<GenericArgument>& args) {
  in.next();
  while (!in.peek_punct('>')) {
    FENK_ASSIGN(GenericArgument arg, parse_generic_argument(in));
    args.push_back(std::move(arg));
    // After a comma the loop looks for `>` again, so `<A, B,>` and `<>` both pass. Without a comma
    // the list has to close, so `<A B>` fails at expect_punct.
    if (!in.peek_punct(',')) break;
    in.next();
  }
  FENK_TRY(in.expect_punct('>'));
  return {};
}

// for<'a, 'b>
Status parse_bound_lifetimes(ParseStream& in) {
  // The caller has seen `for`, but the `<` is still unchecked and is demanded next.
  in.next();
  FENK_TRY(in.expect_punct('<'));
  while (!in.peek_punct('>')) {
    FENK_TRY(parse_lifetime(in));
    if (!in.peek_punct(',')) break;
    in.next();
  }
  FENK_TRY(in.expect_punct('>'));
  return {};
}

// <T as Trait>::  |  <T>::
Status parse_qualified_self(ParseStream& in, TypePath& path) {
  FENK_TRY(parse_qself_inner(in, path));
  if (!peek_path_sep(in)) return error_at_next(in, ParseMessage::ExpectedPunct, "::");
  take_op(in, "::");
  return {};
}

}  // namespace fenk::syntax::detail
