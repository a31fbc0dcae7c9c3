#pragma once
// The token model: what enters and leaves every derive call. Mirrors the compiler's token
// trees (identifiers, punctuation with spacing, literals as exact source text, delimited
// groups including invisible ones), each carrying an opaque span id.

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/result.h"
#include "syntax/token_pool.h"

namespace fenk::syntax {

enum class TokenKind : std::uint8_t { Ident, Punct, Literal, Group };
enum class Spacing : std::uint8_t { Alone, Joint };
// `None` is the invisible group that a macro_rules fragment arrives in.
enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };

// A token's text. Up to kInline bytes (nearly every identifier, punct and short literal) sit
// in place, so that copying or moving one is a fixed-size copy with no call and no
// allocation; longer texts own a heap block. Reads as a string_view.
class TokenText {
 public:
  static constexpr std::size_t kInline = 24;

  TokenText() noexcept = default;
  TokenText(std::string_view text) { assign(text.data(), text.size()); }
  TokenText(const std::string& text) : TokenText(std::string_view(text)) {}
  TokenText(const char* text) : TokenText(std::string_view(text)) {}
  TokenText(const TokenText& other) {
    if (other.capacity_ == 0) {
      std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(TokenText));
    } else {
      assign(other.data(), other.size_);
    }
  }
  TokenText(TokenText&& other) noexcept {
    std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(TokenText));
    other.size_ = 0;
    other.capacity_ = 0;
  }
  TokenText& operator=(const TokenText& other) {
    if (this != &other) assign(other.data(), other.size_);
    return *this;
  }
  TokenText& operator=(TokenText&& other) noexcept {
    if (this != &other) {
      release();
      std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(TokenText));
      other.size_ = 0;
      other.capacity_ = 0;
    }
    return *this;
  }
  TokenText& operator=(std::string_view text) {
    assign(text.data(), text.size());
    return *this;
  }
  TokenText& operator=(const std::string& text) { return *this = std::string_view(text); }
  TokenText& operator=(const char* text) { return *this = std::string_view(text); }
  ~TokenText() { release(); }

  const char* data() const { return capacity_ == 0 ? local_ : heap_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  char operator[](std::size_t i) const { return data()[i]; }
  char front() const { return data()[0]; }
  const char* begin() const { return data(); }
  const char* end() const { return data() + size_; }
  std::string_view view() const { return {data(), size_}; }
  // Whether the text owns a heap block (is longer than kInline, or was).
  bool on_heap() const { return capacity_ != 0; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }

  // Replaces the text with `n` bytes at `s` (which must not lie inside this text).
  void assign(const char* s, std::size_t n) {
    if (capacity_ == 0 && n <= kInline) {
      if (n != 0) std::memcpy(local_, s, n);
      size_ = static_cast<std::uint32_t>(n);
      return;
    }
    assign_slow(s, n);
  }
  // Adds `n` bytes at `s` (which must not lie inside this text) at the end.
  void append(const char* s, std::size_t n) {
    if (capacity_ == 0 && size_ + n <= kInline) {
      if (n != 0) std::memcpy(local_ + size_, s, n);
      size_ += static_cast<std::uint32_t>(n);
      return;
    }
    append_slow(s, n);
  }
  void push_back(char c) {
    if (capacity_ == 0 && size_ < kInline) {
      local_[size_++] = c;
      return;
    }
    append_slow(&c, 1);
  }
  void clear() { size_ = 0; }

  friend bool operator==(const TokenText& a, const TokenText& b) { return a.view() == b.view(); }
  friend bool operator==(const TokenText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const TokenText& a, const std::string& b) { return a.view() == std::string_view(b); }
  friend bool operator==(const TokenText& a, const char* b) { return a.view() == std::string_view(b); }
  friend std::string operator+(std::string_view a, const TokenText& b) {
    std::string out(a);
    out.append(b.view());
    return out;
  }
  friend std::string operator+(const TokenText& a, std::string_view b) {
    std::string out(a.view());
    out.append(b);
    return out;
  }
  friend std::ostream& operator<<(std::ostream& out, const TokenText& text);

 private:
  void release() {
    if (capacity_ != 0) delete[] heap_;
    capacity_ = 0;
  }
  void assign_slow(const char* s, std::size_t n);
  void append_slow(const char* s, std::size_t n);
  // Room for `n` bytes, keeping the first `keep`.
  char* reserve_for(std::size_t n, std::size_t keep);

  union {
    char local_[kInline];
    char* heap_;
  };
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;  // 0 while the text is in place
};

struct TokenTree;
using TokenStream = std::vector<TokenTree, PooledAllocator<TokenTree>>;

// Large members first, so a token packs into 64 bytes: streams of them are built, moved and
// copied throughout every derive call.
struct TokenTree {
  // Ident: its text without any `r#` prefix. Literal: its exact source text (`"a\n"`,
  // `r#"x"#`, `1u8`, `'c'`). Punct: the one character.
  TokenText text;
  TokenStream stream;  // Group contents
  SpanId span = call_site;
  TokenKind kind = TokenKind::Punct;
  bool raw = false;                       // Ident written as `r#text`
  Spacing spacing = Spacing::Alone;       // Punct
  Delimiter delimiter = Delimiter::None;  // Group

  static TokenTree ident(std::string text, SpanId span = call_site, bool raw = false);
  static TokenTree punct(char c, Spacing spacing = Spacing::Alone, SpanId span = call_site);
  static TokenTree literal(std::string text, SpanId span = call_site);
  static TokenTree group(Delimiter delimiter, TokenStream stream, SpanId span = call_site);

  bool is_ident() const { return kind == TokenKind::Ident; }
  // An identifier with exactly this text, not raw.
  bool is_ident(std::string_view t) const { return kind == TokenKind::Ident && !raw && text == t; }
  bool is_punct(char c) const { return kind == TokenKind::Punct && text.size() == 1 && text[0] == c; }
  bool is_literal() const { return kind == TokenKind::Literal; }
  bool is_group(Delimiter d) const { return kind == TokenKind::Group && delimiter == d; }
  char punct_char() const { return kind == TokenKind::Punct && !text.empty() ? text[0] : '\0'; }
  // Whether the token owns no memory (a text in place, no stream storage): its destructor
  // would do nothing, and a stream dropping it skips the call.
  bool holds_nothing() const { return !text.on_heap() && stream.capacity() == 0; }
  // The identifier as written: `r#type` for a raw one.
  std::string ident_as_written() const { return raw ? "r#" + text : text.str(); }
};

// Appends `more` to `out`.
void append(TokenStream& out, const TokenStream& more);
void append(TokenStream& out, TokenStream&& more);

// `tokens` with every token (recursively, group delimiters included) set to `span`; the
// rvalue overload works in place.
TokenStream respan(const TokenStream& tokens, SpanId span);
TokenStream respan(TokenStream&& tokens, SpanId span);

// The span of a token sequence: its first token's span (spans cannot be joined on stable
// Rust), or the call site for an empty sequence. `last_span` gives the last token's span.
SpanId first_span(const TokenStream& tokens);
SpanId last_span(const TokenStream& tokens);

// Token text as Rust source, one space between tokens except after a joint punct; an
// invisible group prints its contents only. Used for golden files and test comparison.
std::string to_string(const TokenStream& tokens);
std::string to_string(const TokenTree& token);

// `to_string` laid out on lines with indentation (a line break after `;`, `{`, `}` and
// after a `,` directly inside braces), for readable golden expansions.
std::string to_pretty_string(const TokenStream& tokens);

}  // namespace fenk::syntax
