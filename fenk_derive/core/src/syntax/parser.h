#pragma once
// The Rust parser: a cursor over a token slice with `parse_<construct>` per construct.
// Messages for malformed input are the ones users see; they are fixed texts:
//   "expected identifier", "expected identifier, found keyword `<kw>`", "expected `,`",
//   "expected an expression", "expected type", "unexpected end of input", ...

#include <memory>
#include <string_view>
#include <vector>

#include "syntax/ast.h"
#include "utils/function_ref.h"

namespace fenk::syntax {

// True for Rust's strict and reserved keywords and `_` (what may not stand as a bare
// identifier): as, async, await, break, const, ... , `Self`, `self`, `super`, ...
bool is_keyword(std::string_view text);

// How many levels construct parsers nest (types in types, expressions in expressions, bounds
// and invisible groups) on a stack sized for it (lib.h): deeper input fails with
// "too deeply nested (more than <n> levels)" at the token that crossed the limit.
inline constexpr int kMaxNestingDepth = 2048;
// The limit on a stack of unknown size (the compiler's): real code stays below it, and input
// that crosses it is parsed again on a stack of its own with kMaxNestingDepth.
inline constexpr int kInlineNestingDepth = 128;

// Sets the nesting limit for the parses this thread runs while the scope lives (outside any,
// kMaxNestingDepth), and notes whether one of them crossed it. Scopes nest; each restores
// what it found.
class NestingLimitScope {
 public:
  explicit NestingLimitScope(int limit);
  ~NestingLimitScope();
  NestingLimitScope(const NestingLimitScope&) = delete;
  NestingLimitScope& operator=(const NestingLimitScope&) = delete;
  // A parse under this scope crossed its limit.
  bool crossed() const;

 private:
  int saved_limit_;
  bool saved_crossed_;
};

// The nesting limit in effect on this thread.
int nesting_limit();

// The error is the nesting limit's: a caller that replaces a parse error with a message of
// its own keeps this one, so the user learns the real reason.
bool is_nesting_limit_error(const SpannedError& error);

class ParseStream {
 public:
  // `tokens` must outlive the stream. `end_span` is where "unexpected end of input"-style
  // errors point when the stream is exhausted (the enclosing group's span, or the call site).
  ParseStream(const TokenStream& tokens, SpanId end_span);
  // The same over tokens that `keep` keeps alive: slices taken from this stream, and from
  // streams over its groups, view them instead of copying.
  ParseStream(const TokenStream& tokens, SpanId end_span, std::shared_ptr<const void> keep);

  bool at_end() const { return pos_ >= tokens_->size(); }
  // The token `n` ahead, or null past the end.
  const TokenTree* peek(std::size_t n = 0) const;
  bool peek_punct(char c, std::size_t n = 0) const;
  bool peek_ident(std::string_view text, std::size_t n = 0) const;
  bool peek_group(Delimiter d, std::size_t n = 0) const;
  bool peek_literal(std::size_t n = 0) const;
  // A string literal (cooked or raw, not byte/C strings) comes next.
  bool peek_string_literal(std::size_t n = 0) const;
  // Takes the next token; precondition: !at_end().
  const TokenTree& next();
  std::size_t position() const { return pos_; }
  void reset(std::size_t pos) { pos_ = pos; }
  // Copies of the tokens from position `start` up to the current position.
  TokenStream tokens_since(std::size_t start) const;
  // The same tokens as a slice: a view when the stream's tokens are kept alive, else a copy.
  TokenSlice slice_since(std::size_t start) const;
  // What keeps the tokens alive (null when nothing does).
  const std::shared_ptr<const void>& keep() const { return keep_; }
  // The span of the next token, or end_span at the end.
  SpanId current_span() const;
  SpanId end_span() const { return end_span_; }

  // An error at the next token (or at end_span).
  SpannedError error(std::string message) const;

  // An identifier that is no keyword; raw identifiers are accepted.
  //   "expected identifier" / "expected identifier, found keyword `<kw>`"
  Result<TokenTree> parse_ident();
  // An identifier or keyword (for paths such as `self::x`, `crate::y`).
  Result<TokenTree> parse_any_ident();
  // The punctuation character `c`: "expected `<c>`".
  Result<TokenTree> expect_punct(char c);

  Result<Expr> parse_expr();
  Result<Type> parse_type();
  // One outer attribute `#[...]` (the `#` next).
  Result<Attribute> parse_outer_attribute();

  // Comma-separated items up to the end of the stream: may be empty, may end with `,`;
  // after each item the end or a `,` must follow ("expected `,`").
  template <class T>
  Result<std::vector<T>> parse_terminated(FunctionRef<Result<T>(ParseStream&)> item);

  // Internal: recursion depth guard shared by nested parses.
  int depth = 0;

 private:
  const TokenStream* tokens_;
  std::shared_ptr<const void> keep_;
  std::size_t pos_ = 0;
  SpanId end_span_;
};

template <class T>
Result<std::vector<T>> ParseStream::parse_terminated(FunctionRef<Result<T>(ParseStream&)> item) {
  std::vector<T> items;
  while (!at_end()) {
    auto r = item(*this);
    if (!r.ok()) return r.take_error();
    items.push_back(r.take());
    if (at_end()) break;
    if (!peek_punct(',')) return error("expected `,`");
    next();
  }
  return items;
}

// Parses a whole derive input: outer attributes, visibility, `struct`/`enum`/`union`, the
// identifier, generics (params and where clause) and the body. Fails with the parser's
// messages at the offending token; trailing tokens after the item fail too.
Result<ParsedInput> parse_derive_input(const TokenStream& tokens);
// The same over tokens the result shares (its types view them instead of copying).
Result<ParsedInput> parse_derive_input(std::shared_ptr<const TokenStream> tokens);

// Parses `tokens` as exactly one type / one expression (tests and the fuzzer).
Result<Type> parse_type_from(const TokenStream& tokens);
Result<Expr> parse_expr_from(const TokenStream& tokens);

}  // namespace fenk::syntax
