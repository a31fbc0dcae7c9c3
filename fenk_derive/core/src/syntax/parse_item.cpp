// Attributes and the derive input: visibility, generics, where clauses, fields, variants.

#include "syntax/parse_internal.h"

namespace fenk::syntax {

using detail::ParseMessage;

namespace {

using detail::error_at_next;
using detail::group_stream;
using detail::peek_lifetime;
using detail::peek_op;
using detail::peek_path_sep;

bool peek_colon(const ParseStream& in) {
  return in.peek_punct(':') && !peek_path_sep(in);
}

// The span of the token just taken (the call site when none was).
SpanId previous_span(ParseStream& in) {
  const std::size_t pos = in.position();
  if (pos == 0) return call_site;
  in.reset(pos - 1);
  const SpanId span = in.current_span();
  in.reset(pos);
  return span;
}

// #[a] #[b(c)] /// doc
Result<std::vector<Attribute>> parse_outer_attributes(ParseStream& in) {
  std::vector<Attribute> attrs;
  while (in.peek_punct('#')) {
    FENK_ASSIGN(Attribute attr, in.parse_outer_attribute());
    attrs.push_back(std::move(attr));
  }
  return attrs;
}

// The contents of `pub(...)` that make a restricted visibility: `crate`, `self`, `super`,
// `in path`. Anything else (`pub (u8, u16)` in a tuple struct) is a type after a bare `pub`.
Result<bool> restricted_visibility(const ParseStream& in, const TokenTree& group) {
  const TokenStream& inner = group.stream;
  if (inner.size() == 1 &&
      (inner[0].is_ident("crate") || inner[0].is_ident("self") || inner[0].is_ident("super")))
    return true;
  if (inner.empty() || !inner[0].is_ident("in")) return false;
  // pub(in a::b)
  ParseStream path = group_stream(in, group);
  path.next();
  if (peek_path_sep(path)) detail::take_op(path, "::");
  for (;;) {
    FENK_TRY(path.parse_any_ident());
    if (!peek_path_sep(path)) break;
    detail::take_op(path, "::");
  }
  if (!path.at_end()) return error_at_next(path, ParseMessage::UnexpectedToken);
  return true;
}

// pub  |  pub(crate)  |  pub(self)  |  pub(super)  |  pub(in path)  |  nothing
// A macro's `$vis:vis` arrives as an invisible group, empty when it matched nothing; any other
// invisible group (`$t:ty` in a tuple field) is no visibility.
Result<TokenStream> parse_visibility(ParseStream& in) {
  const std::size_t start = in.position();
  if (in.peek_group(Delimiter::None)) {
    detail::DepthGuard guard(in);
    if (guard.exceeded()) return guard.error();
    const TokenTree& group = *in.peek();
    ParseStream inner = group_stream(in, group);
    FENK_ASSIGN(TokenStream vis, parse_visibility(inner));
    if (!inner.at_end() || (vis.empty() && !group.stream.empty())) return TokenStream{};
    in.next();
    return in.tokens_since(start);
  }
  if (!in.peek_ident("pub")) return TokenStream{};
  in.next();
  if (in.peek_group(Delimiter::Parenthesis)) {
    FENK_ASSIGN(bool restricted, restricted_visibility(in, *in.peek()));
    if (restricted) in.next();
  }
  return in.tokens_since(start);
}

// `tokens` without the invisible groups that hold nothing else (a macro's fragment), each
// token keeping its own span; other tokens unchanged.
TokenStream without_invisible_groups(TokenStream tokens) {
  while (tokens.size() == 1 && tokens.front().is_group(Delimiter::None)) {
    TokenStream inner = std::move(tokens.front().stream);
    tokens = std::move(inner);
  }
  return tokens;
}

// The default of a const parameter: `3`, `-1`, `{ N + 1 }`, `M`, or a macro's fragment (`$n`
// of `$n:literal`, `$e:expr`, `$b:block`), which arrives in an invisible group that the
// compiler has parsed already.
Status parse_const_default(ParseStream& in) {
  if (in.peek_group(Delimiter::Brace)) return detail::parse_block(in);
  if (in.peek_group(Delimiter::None) && !in.peek()->stream.empty()) {
    in.next();
    return {};
  }
  if (peek_op(in, "-") && in.peek_literal(1)) {
    in.next();
    in.next();
    return {};
  }
  if (in.peek_literal() || in.peek_ident("true") || in.peek_ident("false")) {
    in.next();
    return {};
  }
  FENK_TRY(in.parse_ident());
  return {};
}

// #[attr] 'a: 'b + 'c  |  T: Clone + 'a = u8  |  const N: usize = 3
Result<GenericParam> parse_generic_param(ParseStream& in) {
  GenericParam param;
  std::size_t start = in.position();
  FENK_TRY(parse_outer_attributes(in));
  param.attrs = in.tokens_since(start);
  start = in.position();
  if (peek_lifetime(in)) {
    param.kind = GenericParam::Kind::Lifetime;
    FENK_TRY(detail::parse_lifetime(in));
    param.name = without_invisible_groups(in.tokens_since(start));
    if (peek_colon(in)) {
      in.next();
      start = in.position();
      FENK_TRY(detail::parse_lifetime_bounds(in));
      param.bounds = in.tokens_since(start);
    }
    return param;
  }
  if (in.peek_ident("const")) {
    param.kind = GenericParam::Kind::Const;
    in.next();
    start = in.position();
    FENK_TRY(in.parse_ident());
    param.name = in.tokens_since(start);
    FENK_TRY(in.expect_punct(':'));
    start = in.position();
    FENK_TRY(in.parse_type());
    param.const_type = in.tokens_since(start);
    if (peek_op(in, "=")) {
      in.next();
      start = in.position();
      FENK_TRY(parse_const_default(in));
      param.default_value = in.tokens_since(start);
    }
    return param;
  }
  const TokenTree* t = in.peek();
  if (t == nullptr || !t->is_ident()) return error_at_next(in, ParseMessage::ExpectedGenericParam);
  param.kind = GenericParam::Kind::Type;
  FENK_TRY(in.parse_ident());
  param.name = in.tokens_since(start);
  if (peek_colon(in)) {
    in.next();
    start = in.position();
    FENK_TRY(detail::parse_bounds(in));
    param.bounds = in.tokens_since(start);
  }
  if (peek_op(in, "=")) {
    in.next();
    start = in.position();
    FENK_TRY(in.parse_type());
    param.default_value = in.tokens_since(start);
  }
  return param;
}

// <'a, T: Clone, const N: usize>   (the `<` next)
Status parse_generic_params(ParseStream& in, Generics& generics) {
  in.next();
  while (!in.peek_punct('>')) {
    FENK_ASSIGN(GenericParam param, parse_generic_param(in));
    generics.params.push_back(std::move(param));
    if (!in.peek_punct(',')) break;
    in.next();
  }
  FENK_TRY(in.expect_punct('>'));
  return {};
}

// where T: Clone, 'a: 'b, for<'x> F: Fn(&'x u8), Vec<T>: Debug,   (the `where` next)
// Ends before a brace group, a `;` or the end of the input.
Status parse_where_clause(ParseStream& in, Generics& generics) {
  const std::size_t start = in.position();
  in.next();
  while (!in.at_end() && !in.peek_group(Delimiter::Brace) && !in.peek_punct(';')) {
    if (peek_lifetime(in)) {
      FENK_TRY(detail::parse_lifetime(in));
      FENK_TRY(in.expect_punct(':'));
      FENK_TRY(detail::parse_lifetime_bounds(in));
    } else {
      if (in.peek_ident("for")) FENK_TRY(detail::parse_bound_lifetimes(in));
      FENK_TRY(in.parse_type());
      if (!peek_colon(in)) return error_at_next(in, ParseMessage::ExpectedPunct, ":");
      in.next();
      FENK_TRY(detail::parse_bounds(in));
    }
    if (!in.peek_punct(',')) break;
    in.next();
  }
  generics.where_clause = in.tokens_since(start);
  return {};
}

// #[attr] pub name: Type
Result<ParsedField> parse_named_field(ParseStream& in) {
  ParsedField field;
  field.span.first = in.current_span();
  FENK_ASSIGN(field.attrs, parse_outer_attributes(in));
  FENK_ASSIGN(field.vis, parse_visibility(in));
  FENK_ASSIGN(field.ident, in.parse_ident());
  FENK_TRY(in.expect_punct(':'));
  FENK_ASSIGN(field.ty, in.parse_type());
  field.span.last = previous_span(in);
  return field;
}

// #[attr] pub Type
Result<ParsedField> parse_unnamed_field(ParseStream& in) {
  ParsedField field;
  field.span.first = in.current_span();
  FENK_ASSIGN(field.attrs, parse_outer_attributes(in));
  FENK_ASSIGN(field.vis, parse_visibility(in));
  FENK_ASSIGN(field.ty, in.parse_type());
  field.span.last = previous_span(in);
  return field;
}

// { a: A, b: B }  |  (A, B)   (the group next)
Result<Fields> parse_fields(ParseStream& in) {
  Fields fields;
  const TokenTree& group = in.next();
  ParseStream body = group_stream(in, group);
  if (group.is_group(Delimiter::Brace)) {
    fields.kind = FieldsKind::Named;
    FENK_ASSIGN(fields.fields, body.parse_terminated<ParsedField>(parse_named_field));
  } else {
    fields.kind = FieldsKind::Unnamed;
    FENK_ASSIGN(fields.fields, body.parse_terminated<ParsedField>(parse_unnamed_field));
  }
  return fields;
}

// #[attr] Name  |  Name { a: A }  |  Name(A)  |  Name = 3
Result<ParsedVariant> parse_variant(ParseStream& in) {
  ParsedVariant variant;
  variant.span.first = in.current_span();
  FENK_ASSIGN(variant.attrs, parse_outer_attributes(in));
  FENK_ASSIGN(variant.ident, in.parse_ident());
  if (in.peek_group(Delimiter::Brace) || in.peek_group(Delimiter::Parenthesis)) {
    FENK_ASSIGN(variant.fields, parse_fields(in));
  }
  if (peek_op(in, "=")) {
    in.next();
    FENK_ASSIGN(Expr discriminant, in.parse_expr());
    variant.discriminant = std::move(discriminant);
  }
  variant.span.last = previous_span(in);
  return variant;
}

// struct S<T> where T: X { .. }  |  struct S<T>(T) where T: X;  |  struct S;
Status parse_struct_body(ParseStream& in, ParsedInput& input) {
  if (in.peek_ident("where")) {
    FENK_TRY(parse_where_clause(in, input.generics));
    if (in.peek_punct(';')) {
      in.next();
      return {};
    }
    if (!in.peek_group(Delimiter::Brace)) return error_at_next(in, ParseMessage::ExpectedStructBody);
    FENK_ASSIGN(input.fields, parse_fields(in));
    return {};
  }
  if (in.peek_group(Delimiter::Brace)) {
    FENK_ASSIGN(input.fields, parse_fields(in));
    return {};
  }
  if (in.peek_group(Delimiter::Parenthesis)) {
    FENK_ASSIGN(input.fields, parse_fields(in));
    if (in.peek_ident("where")) FENK_TRY(parse_where_clause(in, input.generics));
    FENK_TRY(in.expect_punct(';'));
    return {};
  }
  if (in.peek_punct(';')) {
    in.next();
    return {};
  }
  return error_at_next(in, ParseMessage::ExpectedStructBody);
}

// enum E<T> where T: X { A, B(T), C { x: T } = 3 }   and   union U { a: u8 }
Status parse_braced_body(ParseStream& in, ParsedInput& input) {
  if (in.peek_ident("where")) FENK_TRY(parse_where_clause(in, input.generics));
  if (!in.peek_group(Delimiter::Brace)) return error_at_next(in, ParseMessage::ExpectedBlock);
  if (input.data == DataKind::Union) {
    FENK_ASSIGN(input.fields, parse_fields(in));
    return {};
  }
  ParseStream body = group_stream(in, in.next());
  FENK_ASSIGN(input.variants, body.parse_terminated<ParsedVariant>(parse_variant));
  return {};
}

}  // namespace

// #[path]  |  #[path(...)]  |  #[path[...]]  |  #[path{...}]  |  #[path = expr]
Result<Attribute> ParseStream::parse_outer_attribute() {
  Attribute attr;
  FENK_ASSIGN(TokenTree pound, expect_punct('#'));
  if (peek_punct('!'))
    return SpannedError::at(pound.span, detail::parse_message(ParseMessage::InnerAttributeNotPermitted));
  if (!peek_group(Delimiter::Bracket)) return error_at_next(*this, ParseMessage::ExpectedPunct, "[");
  const TokenTree& group = next();
  // A macro's `#[$m:meta]` puts the attribute's contents in an invisible group.
  const bool meta_fragment = group.stream.size() == 1 && group.stream[0].is_group(Delimiter::None);
  ParseStream body = group_stream(*this, meta_fragment ? group.stream[0] : group);
  if (peek_path_sep(body)) detail::take_op(body, "::");
  for (;;) {
    FENK_TRY(body.parse_any_ident());
    if (!peek_path_sep(body)) break;
    detail::take_op(body, "::");
  }
  attr.path = body.tokens_since(0);
  if (body.at_end()) {
    attr.meta = Attribute::Meta::Path;
  } else if (body.peek()->kind == TokenKind::Group && !body.peek_group(Delimiter::None)) {
    attr.meta = Attribute::Meta::List;
    attr.list = body.next();
  } else if (peek_op(body, "=")) {
    attr.meta = Attribute::Meta::NameValue;
    attr.eq = body.next();
    FENK_ASSIGN(attr.value, body.parse_expr());
  } else {
    return error_at_next(body, ParseMessage::ExpectedAttributeInput);
  }
  if (!body.at_end()) return error_at_next(body, ParseMessage::UnexpectedToken);
  attr.span = SpanRange{pound.span, group.span};
  return attr;
}

// #[attrs] pub struct S<T> where T: X { .. }  |  enum E { .. }  |  union U { .. }
Result<ParsedInput> parse_derive_input(const TokenStream& tokens) {
  return parse_derive_input(std::make_shared<const TokenStream>(tokens));
}

Result<ParsedInput> parse_derive_input(std::shared_ptr<const TokenStream> tokens) {
  // Every type's tokens view these, so that nested types cost no copy of what lies below them.
  const TokenStream& all = *tokens;
  ParseStream in(all, call_site, std::move(tokens));
  ParsedInput input;
  FENK_ASSIGN(input.attrs, parse_outer_attributes(in));
  FENK_ASSIGN(input.vis, parse_visibility(in));
  if (in.peek_ident("struct")) {
    input.data = DataKind::Struct;
  } else if (in.peek_ident("enum")) {
    input.data = DataKind::Enum;
  } else if (in.peek_ident("union") && in.peek(1) != nullptr && in.peek(1)->is_ident()) {
    input.data = DataKind::Union;
  } else {
    return error_at_next(in, ParseMessage::ExpectedItemKind);
  }
  in.next();
  FENK_ASSIGN(input.ident, in.parse_ident());
  if (in.peek_punct('<')) FENK_TRY(parse_generic_params(in, input.generics));
  if (input.data == DataKind::Struct) {
    FENK_TRY(parse_struct_body(in, input));
  } else {
    FENK_TRY(parse_braced_body(in, input));
  }
  if (!in.at_end()) return error_at_next(in, ParseMessage::UnexpectedToken);
  return input;
}

}  // namespace fenk::syntax
