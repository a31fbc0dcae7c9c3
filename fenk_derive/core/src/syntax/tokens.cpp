/*
 * Stores token text, builds and joins token trees, rewrites their spans, and prints them as Rust
 * source. Text beyond its in-place bytes grows through `reserve_for`, which both slow paths call
 * before writing. Printing walks a stream recursively: `stream` passes each token its neighbours,
 * `token` writes it, and `group` calls `stream` again for the contents. Separators are held back
 * as pending flags and written just before the next token, so a closing delimiter can still drop
 * them.
 */
#include "syntax/tokens.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <ostream>
#include <utility>

namespace fenk::syntax {

// On a 64-bit target this adds up exactly: 32 bytes of text, 24 of vector (the allocator is
// stateless), 4 of span and four one-byte fields. One more field would break it.
static_assert(sizeof(TokenTree) <= 64, "keep TokenTree within a cache line");
static_assert(sizeof(TokenText) == 32, "a token's text is its in-place bytes and two counts");

// Returns the buffer to write into and leaves `size_` to the caller. A full 24-byte text that
// gains one byte gets a block of exactly 25, since doubling starts from a `capacity_` of 0; the
// next byte makes it 50. Both possible throws come before any member changes, so a failure leaves
// the text intact.
char* TokenText::reserve_for(std::size_t n, std::size_t keep) {
  if (n > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("token text too long");
  if (n <= (capacity_ == 0 ? kInline : capacity_)) return capacity_ == 0 ? local_ : heap_;
  const std::size_t capacity = std::max<std::size_t>(n, 2 * std::size_t{capacity_});
  char* bigger = new char[capacity];
  // Must run before `release`: `data()` picks its source by `capacity_`, which `release` zeroes,
  // and `heap_` shares its bytes with `local_`.
  if (keep != 0) std::memcpy(bigger, data(), keep);
  release();
  heap_ = bigger;
  capacity_ = static_cast<std::uint32_t>(capacity);
  return heap_;
}

// Nothing is kept, so the old block may be freed before the copy; this is why `s` must not point
// into this text.
void TokenText::assign_slow(const char* s, std::size_t n) {
  char* out = reserve_for(n, 0);
  if (n != 0) std::memcpy(out, s, n);
  size_ = static_cast<std::uint32_t>(n);
}

void TokenText::append_slow(const char* s, std::size_t n) {
  char* out = reserve_for(size_ + n, size_);
  if (n != 0) std::memcpy(out + size_, s, n);
  size_ += static_cast<std::uint32_t>(n);
}

std::ostream& operator<<(std::ostream& out, const TokenText& text) {
  return out << text.view();
}

TokenTree TokenTree::ident(std::string text, SpanId span, bool raw) {
  TokenTree t;
  t.kind = TokenKind::Ident;
  t.span = span;
  t.text = std::move(text);
  t.raw = raw;
  return t;
}

TokenTree TokenTree::punct(char c, Spacing spacing, SpanId span) {
  TokenTree t;
  t.kind = TokenKind::Punct;
  t.span = span;
  t.text.push_back(c);
  t.spacing = spacing;
  return t;
}

TokenTree TokenTree::literal(std::string text, SpanId span) {
  TokenTree t;
  t.kind = TokenKind::Literal;
  t.span = span;
  t.text = std::move(text);
  return t;
}

TokenTree TokenTree::group(Delimiter delimiter, TokenStream stream, SpanId span) {
  TokenTree t;
  t.kind = TokenKind::Group;
  t.span = span;
  t.delimiter = delimiter;
  t.stream = std::move(stream);
  return t;
}

void append(TokenStream& out, const TokenStream& more) {
  out.insert(out.end(), more.begin(), more.end());
}

void append(TokenStream& out, TokenStream&& more) {
  // Takes over the buffer only if that loses no capacity: an empty `out` with 32 reserved keeps
  // them when `more` has room for 4, and the tokens are moved across instead.
  if (out.empty() && more.capacity() >= out.capacity()) {
    out = std::move(more);
    more.clear();
    return;
  }
  // Geometric growth: a stream built by many appends must not reallocate on each.
  const std::size_t needed = out.size() + more.size();
  // With 10 tokens in a capacity of 10, adding one reserves 20, not 11.
  if (needed > out.capacity()) out.reserve(std::max(needed, 2 * out.capacity()));
  out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  more.clear();
}

namespace {

void respan_into(TokenStream& tokens, SpanId span) {
  for (auto& token : tokens) {
    token.span = span;
    if (token.kind == TokenKind::Group) respan_into(token.stream, span);
  }
}

// Writes tokens as Rust text. `space_pending` says whether the next token needs a separating
// space; it is false after an opening delimiter, a joint punct and a lifetime's quote.
class TextWriter {
 public:
  explicit TextWriter(bool pretty) : pretty_(pretty) {}

  void stream(const TokenStream& tokens, bool in_braces) {
    // Generic arguments (`Result<Self, Error>`) are not broken up: `<` and `>` at this level
    // are counted, and `;` ends any count (a comparison cannot hide the rest of a block).
    int angles = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const TokenTree& t = tokens[i];
      // The count is updated only after the token is written, so a `;` still inside an open `<`
      // needs its own test to get a line break.
      const bool breakable = in_braces && (angles == 0 || t.is_punct(';'));
      token(t, t.kind == TokenKind::Punct ? breakable : in_braces,
            i + 1 < tokens.size() ? &tokens[i + 1] : nullptr, i > 0 ? &tokens[i - 1] : nullptr,
            i > 1 ? &tokens[i - 2] : nullptr);
      // Arrows come as two puncts. In `<F: Fn() -> T, U>` the arrow's `>` must not close the list,
      // or the comma after `T` would break the line.
      const bool arrow =
          t.is_punct('>') && i > 0 && (tokens[i - 1].is_punct('-') || tokens[i - 1].is_punct('='));
      if (t.is_punct('<')) ++angles;
      if (t.is_punct('>') && !arrow && angles > 0) --angles;
      if (t.is_punct(';')) angles = 0;
    }
  }

  std::string take() { return std::move(out_); }

 private:
  void separate() {
    if (line_break_pending_) {
      newline();
    } else if (space_pending_) {
      out_ += ' ';
    }
    space_pending_ = false;
    line_break_pending_ = false;
  }

  void newline() {
    while (!out_.empty() && out_.back() == ' ') out_.pop_back();
    // No newline at the very start, so the output never opens with a blank line.
    if (!out_.empty()) out_ += '\n';
    out_.append(static_cast<std::size_t>(indent_) * 4, ' ');
  }

  // A text starting with `/` or `*` right after a `/` would open a comment.
  void write_atom(std::string_view text) {
    if (!space_pending_ && !line_break_pending_ && !out_.empty() && out_.back() == '/' && !text.empty() &&
        (text[0] == '/' || text[0] == '*')) {
      space_pending_ = true;
    }
    separate();
    out_ += text;
  }

  // Line breaks only ever replace a space, so pretty text lexes to the same tokens.
  void break_line() {
    if (pretty_ && space_pending_) line_break_pending_ = true;
  }

  void token(const TokenTree& t, bool in_braces, const TokenTree* next, const TokenTree* prev,
             const TokenTree* prev2) {
    switch (t.kind) {
      case TokenKind::Ident:
        write_atom(t.ident_as_written());
        space_pending_ = true;
        return;
      case TokenKind::Literal:
        write_atom(t.text);
        space_pending_ = true;
        return;
      case TokenKind::Punct: {
        write_atom(t.text);
        const char c = t.punct_char();
        // A space after the quote would split the lifetime `'a`.
        space_pending_ = !(t.spacing == Spacing::Joint || c == '\'');
        if ((c == ';' || c == ',') && in_braces) break_line();
        return;
      }
      case TokenKind::Group:
        group(t, in_braces, next, prev, prev2);
        return;
    }
  }

  void group(const TokenTree& t, bool in_braces, const TokenTree* next, const TokenTree* prev,
             const TokenTree* prev2) {
    switch (t.delimiter) {
      case Delimiter::None:
        stream(t.stream, in_braces);
        return;
      case Delimiter::Parenthesis:
        write_atom("(");
        stream(t.stream, false);
        // Drops the space the last inner token asked for, giving `(a)` rather than `(a )`.
        space_pending_ = false;
        line_break_pending_ = false;
        out_ += ')';
        space_pending_ = true;
        return;
      case Delimiter::Bracket: {
        write_atom("[");
        stream(t.stream, false);
        space_pending_ = false;
        line_break_pending_ = false;
        out_ += ']';
        space_pending_ = true;
        // An attribute `#[...]` or `#![...]` at item or statement level gets its own line.
        const bool attribute =
            prev != nullptr &&
            (prev->is_punct('#') || (prev->is_punct('!') && prev2 != nullptr && prev2->is_punct('#')));
        if (attribute && in_braces) break_line();
        return;
      }
      case Delimiter::Brace:
        write_atom("{");
        // Compact form pads inside the braces, so an empty group prints as `{ }`; the pretty form
        // prints `{}`.
        if (!pretty_) {
          space_pending_ = true;
          stream(t.stream, true);
          space_pending_ = false;
          out_ += " }";
          space_pending_ = true;
          return;
        }
        if (t.stream.empty()) {
          out_ += '}';
        } else {
          ++indent_;
          space_pending_ = true;
          line_break_pending_ = true;
          stream(t.stream, true);
          --indent_;
          // A break left by a last inner `;` is dropped here, since `newline` is called directly;
          // left set, it would fire again after the `}`.
          space_pending_ = false;
          line_break_pending_ = false;
          newline();
          out_ += '}';
        }
        space_pending_ = true;
        // `};`, `},` and `}.` stay together; otherwise the brace ends the line.
        if (next == nullptr || !(next->is_punct(';') || next->is_punct(',') || next->is_punct('.') ||
                                 next->is_punct('?') || next->is_ident("else"))) {
          break_line();
        }
        return;
    }
  }

  bool pretty_;
  std::string out_;
  bool space_pending_ = false;
  // Set only while `space_pending_` is also set; `separate` clears both.
  bool line_break_pending_ = false;
  int indent_ = 0;
};

}  // namespace

TokenStream respan(const TokenStream& tokens, SpanId span) {
  TokenStream copy = tokens;
  respan_into(copy, span);
  return copy;
}

TokenStream respan(TokenStream&& tokens, SpanId span) {
  respan_into(tokens, span);
  return std::move(tokens);
}

SpanId first_span(const TokenStream& tokens) {
  return tokens.empty() ? call_site : tokens.front().span;
}

SpanId last_span(const TokenStream& tokens) {
  return tokens.empty() ? call_site : tokens.back().span;
}

std::string to_string(const TokenStream& tokens) {
  TextWriter writer(false);
  writer.stream(tokens, false);
  return writer.take();
}

std::string to_string(const TokenTree& token) {
  return to_string(TokenStream{token});
}

std::string to_pretty_string(const TokenStream& tokens) {
  TextWriter writer(true);
  // The top level reads like the inside of braces: items and attributes each on their lines.
  writer.stream(tokens, true);
  // A break still pending after the last token is never written, so the final newline is added
  // here; an empty stream stays an empty string.
  std::string text = writer.take();
  if (!text.empty()) text += '\n';
  return text;
}

}  // namespace fenk::syntax
