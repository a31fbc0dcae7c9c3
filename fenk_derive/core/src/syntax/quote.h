#pragma once
// Quasi-quoting: templates written as Rust text with `#name` holes. Template tokens take
// the one span given; interpolated pieces keep their own.
//
//   TokenStream impl = quote(call_site,
//       "impl #impl_generics fenk::Args for #name #ty_generics #where_clause { #body }",
//       {{"impl_generics", split.impl_generics}, {"name", ident}, ...});
//
// `#` followed by `[` or `!` is an ordinary token (attributes); `#name` must name a hole.

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "syntax/tokens.h"

namespace fenk::syntax {

// One named piece for `quote`. A hole made from an lvalue borrows its tokens, which must stay
// as they are until the `quote` call returns (so no other hole of the call moves from them);
// one made from an rvalue owns them, and the splice moves them out on their last use instead
// of copying. A list of holes serves one call.
struct Hole {
  std::string_view name;

  Hole(std::string_view n, const TokenStream& t) : name(n), borrowed_(t.data()), size_(t.size()) {}
  Hole(std::string_view n, TokenStream&& t)
      : name(n), owned_(std::move(t)), size_(owned_.size()), owner_(Owner::Stream) {}
  Hole(std::string_view n, const TokenTree& t) : name(n), borrowed_(&t), size_(1) {}
  Hole(std::string_view n, TokenTree&& t) : name(n), single_(std::move(t)), size_(1), owner_(Owner::Token) {}

  std::size_t size() const { return size_; }
  const TokenTree* begin() const {
    return owner_ == Owner::Stream ? owned_.data() : owner_ == Owner::Token ? &single_ : borrowed_;
  }
  const TokenTree* end() const { return begin() + size_; }
  // Appends the tokens to `out`: moved when they are owned and `last_use` is set (an owned
  // stream going into an unallocated `out` hands over its buffer), else copied. Raises
  // InternalError for owned tokens already moved out (a hole list used for a second call).
  void splice_into(TokenStream& out, bool last_use) const;

 private:
  enum class Owner : unsigned char { None, Stream, Token };
  // Mutable so that the splice can move owned tokens out of the initializer_list's const
  // elements.
  mutable TokenStream owned_;
  mutable TokenTree single_;
  const TokenTree* borrowed_ = nullptr;
  std::size_t size_ = 0;
  Owner owner_ = Owner::None;
  mutable bool moved_out_ = false;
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
