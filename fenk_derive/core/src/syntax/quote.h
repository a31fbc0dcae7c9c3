#pragma once
// Quasi-quoting: templates written as Rust text with `#name` holes. Template tokens take
// the one span given; interpolated pieces keep their own.
//
//   TokenStream impl = quote(call_site,
//       "impl #impl_generics fenk::Args for #name #ty_generics #where_clause { #body }",
//       {{"impl_generics", split.impl_generics}, {"name", ident}, ...});
//
// `#` followed by `[` or `!` is an ordinary token (attributes); `#name` must name a hole.

#include <initializer_list>
#include <string_view>

#include "syntax/tokens.h"

namespace fenk::syntax {

struct Hole {
  std::string_view name;
  TokenStream tokens;
  Hole(std::string_view n, TokenStream t) : name(n), tokens(std::move(t)) {}
  Hole(std::string_view n, TokenTree t) : name(n), tokens{std::move(t)} {}
};

// Lexes `tmpl` with `span` on every token and splices the holes in. A template that does not
// lex or names an unknown hole is a bug in the core: raises InternalError.
TokenStream quote(SpanId span, std::string_view tmpl, std::initializer_list<Hole> holes = {});

// Helpers for pieces that templates interpolate.
TokenTree string_literal(std::string_view value, SpanId span = call_site);
TokenTree char_literal(std::string_view utf8_char, SpanId span = call_site);
TokenTree integer_literal(std::uint64_t value, std::string_view suffix, SpanId span = call_site);
// An identifier; `r#name` gives the raw identifier `name`.
TokenTree ident(std::string_view text, SpanId span = call_site);

}  // namespace fenk::syntax
