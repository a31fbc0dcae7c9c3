/*
 * Turns Rust source text into nested token trees in one forward pass, after a separate pass has
 * refused ill-formed UTF-8. A loop skips blanks and reads one token at a time; the first
 * characters decide which reader takes over, and that reader leaves the position just past what it
 * consumed. Finished tokens go to the innermost open group, kept on a stack of frames, or to the
 * top-level stream when no group is open. Spans, for tokens and errors alike, come either from a
 * growing position map or from one fixed id.
 */
#include "syntax/lexer.h"

#include <array>
#include <string>

#include "syntax/literals.h"
#include "syntax/unicode.h"

namespace fenk::syntax {

// An id that the map does not hold comes back from `at` as the zero position and prints as "0:0".
std::string SourceMap::describe(SpanId span) const {
  if (span == call_site) return "call_site";
  const SourcePos pos = at(span);
  return std::to_string(pos.line) + ":" + std::to_string(pos.column);
}

namespace {

// Deeper nesting is refused: every later pass walks groups recursively.
constexpr std::size_t kMaxLexDepth = 256;
// Inclusive: 255 hashes are accepted and 256 fail.
constexpr std::size_t kMaxRawStringHashes = 255;

// The characters that make single-character punctuation tokens.
constexpr std::string_view kPunctChars = "=<>!~+-*/%^&|@.,;:#$?";

// Built at compile time from kPunctChars, so adding an ASCII character there is enough for
// is_punct_char to accept it.
constexpr std::array<bool, 128> kIsPunctChar = [] {
  std::array<bool, 128> table{};
  for (char c : kPunctChars) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

// The unsigned cast keeps bytes from 0x80 up from becoming negative indexes where char is signed;
// they fail the range test instead.
bool is_punct_char(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 128 && kIsPunctChar[byte];
}

bool is_ascii_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_hex_digit(char c) {
  return is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool is_ascii_ident_start(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Rust's Pattern_White_Space plus the other White_Space characters, which the compiler would
// reject but which read best as blanks here.
bool is_blank_char(char32_t c) {
  // U+200E and U+200F are direction marks that Pattern_White_Space holds but White_Space does not,
  // so is_whitespace would miss them.
  switch (c) {
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case ' ':
    case 0x200E:
    case 0x200F:
      return true;
    default:
      return c >= 0x80 && is_whitespace(c);
  }
}

// A non-ASCII character that is not a blank belongs to identifiers.
bool starts_ident(char32_t c) {
  return c < 0x80 ? is_ascii_ident_start(static_cast<char>(c)) : !is_blank_char(c);
}
bool continues_ident(char32_t c) {
  return c < 0x80 ? is_ascii_ident_start(static_cast<char>(c)) || is_ascii_digit(static_cast<char>(c))
                  : !is_blank_char(c);
}

std::string describe_char(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return std::string(1, static_cast<char>(c));
  static constexpr char kHex[] = "0123456789abcdef";
  std::string digits;
  for (char32_t v = c; v != 0 || digits.empty(); v >>= 4) digits.insert(digits.begin(), kHex[v & 0xF]);
  return "\\u{" + digits + "}";
}

// A group whose closing delimiter has not been read yet. Its tokens collect in group.stream, close
// is the character that must end it, and open_pos is where the error for a missing end points.
struct Frame {
  TokenTree group;
  char close;
  SourcePos open_pos;
};

// Good for one run, since the result is moved out of top_. The source is held as a view and must
// outlive the lexer, while tokens get their own copies of the text. With a null map, spans are
// fixed_span.
class Lexer {
 public:
  Lexer(std::string_view source, SourceMap* map, SpanId fixed_span)
      : src_(source), map_(map), fixed_span_(fixed_span) {}

  Result<TokenStream> run() {
    // Must come first: the readers below step by decoded lengths and take it that no character is
    // ill-formed.
    FENK_TRY(check_utf8());
    while (true) {
      skip_blanks();
      if (at_end()) break;
      FENK_TRY(next_token());
    }
    // The innermost open group is the one reported: for `([` the error points at the `[`.
    if (!stack_.empty()) {
      return SpannedError::at(span_at(stack_.back().open_pos), "this file contains an unclosed delimiter");
    }
    return std::move(top_);
  }

 private:
  // ---- Reading the source.

  bool at_end() const { return pos_ >= src_.size(); }
  // Gives NUL past the end, just as for a NUL in the source, so loops that could meet one test
  // at_end as well.
  char peek(std::size_t ahead = 0) const { return pos_ + ahead < src_.size() ? src_[pos_ + ahead] : '\0'; }
  bool has(std::size_t ahead) const { return pos_ + ahead < src_.size(); }
  SourcePos here() const { return SourcePos{line_, column_}; }

  // The code point at byte offset `at` (the source is known to be valid UTF-8).
  DecodedChar char_at(std::size_t at) const {
    // The zero length makes a bump_n by it move nothing.
    if (at >= src_.size()) return DecodedChar{0, 0};
    const auto byte = static_cast<unsigned char>(src_[at]);
    if (byte < 0x80) return DecodedChar{byte, 1};
    return decode_utf8(src_, at);
  }

  // The one place that advances pos_, which keeps line and column in step with it. Continuation
  // bytes (10xxxxxx) add no column: the two bytes of `é` move pos_ by 2 and column_ by 1. The
  // caller must not be at the end.
  void bump() {
    const unsigned char byte = static_cast<unsigned char>(src_[pos_++]);
    if (byte == '\n') {
      ++line_;
      column_ = 1;
    } else if ((byte & 0xC0) != 0x80) {
      ++column_;
    }
  }
  void bump_n(std::size_t n) {
    for (std::size_t i = 0; i < n && !at_end(); ++i) bump();
  }
  void bump_char() { bump_n(char_at(pos_).length); }

  void eat_ident_continue() {
    while (!at_end()) {
      const DecodedChar c = char_at(pos_);
      if (!continues_ident(c.code_point)) return;
      bump_n(c.length);
    }
  }

  bool at_ident_start(std::size_t ahead = 0) const {
    return has(ahead) && starts_ident(char_at(pos_ + ahead).code_point);
  }

  // Ill-formed UTF-8 is refused before lexing, so the lexer reads only whole characters.
  Status check_utf8() {
    // Counted apart from line_ and column_, which must still be at the start when lexing begins.
    SourcePos pos{1, 1};
    for (std::size_t at = 0; at < src_.size();) {
      const DecodedChar c = char_at(at);
      // The decoder reports ill-formed bytes as U+FFFD, yet that character may also be written in
      // the source. Its own three bytes tell the written one apart, and it is let through.
      const bool replacement_written = c.length == 3 && src_.compare(at, 3, "\xEF\xBF\xBD") == 0;
      if (c.code_point == kReplacementCharacter && !replacement_written) {
        return SpannedError::at(span_at(pos), "stream did not contain valid UTF-8");
      }
      if (c.code_point == '\n') {
        ++pos.line;
        pos.column = 1;
      } else {
        ++pos.column;
      }
      at += c.length;
    }
    return {};
  }

  // ---- Spans and output.

  SpanId span_at(SourcePos pos) { return map_ != nullptr ? map_->add(pos) : fixed_span_; }

  TokenStream& current() { return stack_.empty() ? top_ : stack_.back().group.stream; }
  void push(TokenTree token) { current().push_back(std::move(token)); }

  SpannedError error_at(SourcePos pos, std::string message) {
    return SpannedError::at(span_at(pos), std::move(message));
  }

  // ---- Blanks and comments.

  void skip_blanks() {
    while (!at_end()) {
      const DecodedChar c = char_at(pos_);
      if (!is_blank_char(c.code_point)) return;
      bump_n(c.length);
    }
  }

  bool at_comment() const { return peek() == '/' && (peek(1) == '/' || peek(1) == '*'); }

  // Stops at the line break and leaves it for skip_blanks. `////` and longer rows of slashes are
  // plain comments, hence the test on the fourth character.
  Status line_comment() {
    const SourcePos start = here();
    const bool inner = peek(2) == '!';
    const bool outer = peek(2) == '/' && peek(3) != '/';
    bump_n(2);
    const std::size_t text_start = pos_ + 1;
    while (!at_end() && peek() != '\n') bump();
    if (inner || outer) {
      std::string_view text = src_.substr(text_start, pos_ - text_start);
      // With CRLF line ends the loop stops at the `\n`, so the `\r` is still in the text and is
      // taken off.
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      doc_attribute(start, inner, text);
    }
    return {};
  }

  Status block_comment() {
    const SourcePos start = here();
    const bool inner = peek(2) == '!';
    const bool outer = peek(2) == '*' && peek(3) != '*' && peek(3) != '/';
    bump_n(2);
    const std::size_t text_start = pos_ + ((inner || outer) ? 1 : 0);
    std::size_t depth = 1;
    while (depth > 0) {
      if (at_end()) return error_at(start, "unterminated block comment");
      if (peek() == '/' && peek(1) == '*') {
        bump_n(2);
        ++depth;
      } else if (peek() == '*' && peek(1) == '/') {
        bump_n(2);
        --depth;
      } else {
        bump();
      }
    }
    if (inner || outer) doc_attribute(start, inner, src_.substr(text_start, pos_ - 2 - text_start));
    return {};
  }

  // `# [doc = "text"]`, or `# ! [doc = "text"]` for an inner doc comment.
  void doc_attribute(SourcePos pos, bool inner, std::string_view text) {
    push(TokenTree::punct('#', inner ? Spacing::Joint : Spacing::Alone, span_at(pos)));
    if (inner) push(TokenTree::punct('!', Spacing::Alone, span_at(pos)));
    // With a map, each token gets its own id, though all point at the start of the comment. The
    // group's id is taken before those of its body, as happens for written groups in open.
    const SpanId group_span = span_at(pos);
    TokenStream body;
    body.push_back(TokenTree::ident("doc", span_at(pos)));
    body.push_back(TokenTree::punct('=', Spacing::Alone, span_at(pos)));
    body.push_back(TokenTree::literal(string_literal_text(text), span_at(pos)));
    push(TokenTree::group(Delimiter::Bracket, std::move(body), group_span));
  }

  // ---- Tokens.

  Status next_token() {
    const char c = peek();
    // Comments are tested before punctuation, or `//` would come out as two `/` tokens.
    if (at_comment()) return peek(1) == '/' ? line_comment() : block_comment();
    switch (c) {
      case '(':
        return open(Delimiter::Parenthesis, ')');
      case '[':
        return open(Delimiter::Bracket, ']');
      case '{':
        return open(Delimiter::Brace, '}');
      case ')':
      case ']':
      case '}':
        return close(c);
      case '"':
        return cooked_string(here(), pos_, "unterminated double quote string");
      case '\'':
        return quote_mark();
      default:
        break;
    }
    if (is_punct_char(c)) {
      const SourcePos start = here();
      bump();
      // Joint means that another punctuation character touches this one: `+=` gives a Joint `+`
      // and an Alone `=`. A comment start does not count, so the `+` in `+// x` is Alone.
      const bool joint = !at_end() && is_punct_char(peek()) && !at_comment();
      push(TokenTree::punct(c, joint ? Spacing::Joint : Spacing::Alone, span_at(start)));
      return {};
    }
    if (is_ascii_digit(c)) return number();
    const DecodedChar ch = char_at(pos_);
    if (starts_ident(ch.code_point)) return ident_or_prefixed_literal();
    return error_at(here(), "unknown start of token: " + describe_char(ch.code_point));
  }

  Status open(Delimiter delimiter, char close) {
    const SourcePos start = here();
    // Tested before pushing, so 256 open groups are allowed and the 257th opening delimiter fails.
    if (stack_.size() >= kMaxLexDepth) return error_at(start, "delimiters nested too deeply");
    bump();
    stack_.push_back(Frame{TokenTree::group(delimiter, {}, span_at(start)), close, start});
    return {};
  }

  Status close(char c) {
    const SourcePos start = here();
    if (stack_.empty()) return error_at(start, std::string("unexpected closing delimiter: `") + c + "`");
    if (stack_.back().close != c)
      return error_at(start, std::string("mismatched closing delimiter: `") + c + "`");
    bump();
    // The group must leave the stack before push runs: push adds to the innermost open group,
    // which is then the enclosing one or the top level.
    TokenTree group = std::move(stack_.back().group);
    stack_.pop_back();
    push(std::move(group));
    return {};
  }

  // Copies the source from start_offset up to pos_, so prefix, escapes and suffix stay as written.
  // Call it after eat_suffix, or the suffix would become a token of its own.
  void literal_from(std::size_t start_offset, SourcePos start) {
    push(TokenTree::literal(std::string(src_.substr(start_offset, pos_ - start_offset)), span_at(start)));
  }

  // Any identifier that touches the literal is taken, known or not: `1u8` and `"a"b` each give one
  // token.
  void eat_suffix() {
    if (at_ident_start()) eat_ident_continue();
  }

  // At `"`; the literal (any prefix included) began at `start` / `start_offset`.
  Status cooked_string(SourcePos start, std::size_t start_offset, const char* unterminated) {
    bump();
    while (true) {
      if (at_end()) return error_at(start, unterminated);
      const char c = peek();
      bump();
      // The character after a backslash is skipped whole, so an escaped quote does not end the
      // string. Whether the escape is valid is not judged here.
      if (c == '\\') {
        if (!at_end()) bump_char();
      } else if (c == '"') {
        break;
      }
    }
    eat_suffix();
    literal_from(start_offset, start);
    return {};
  }

  // At the `r` of `r"` or `r#"`; the literal (any `b` or `c` prefix included) began at `start` /
  // `start_offset`.
  Status raw_string(SourcePos start, std::size_t start_offset) {
    bump();  // r
    std::size_t hashes = 0;
    while (peek() == '#' && !at_end()) {
      bump();
      ++hashes;
    }
    if (hashes > kMaxRawStringHashes) {
      return error_at(start, "too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols");
    }
    if (peek() != '"' || at_end()) {
      return error_at(here(), "found invalid character; only `#` is allowed in raw string delimitation");
    }
    bump();
    while (true) {
      if (at_end()) return error_at(start, "unterminated raw string");
      if (peek() == '"') {
        bump();
        // A quote followed by too few hashes is body text. In `r##"a"#b"##` the quote after `a`
        // finds 1 of 2 hashes and reading goes on; the quote after `b` finds both and ends the
        // literal.
        std::size_t closing = 0;
        while (closing < hashes && peek() == '#' && !at_end()) {
          bump();
          ++closing;
        }
        if (closing == hashes) break;
      } else {
        bump();
      }
    }
    eat_suffix();
    literal_from(start_offset, start);
    return {};
  }

  // The body of a quoted character after its opening `'`: one character or an escape, then
  // the closing quote. Gives false when no closing quote comes before the line ends.
  bool single_quoted_body() {
    if (!at_end() && peek() != '\\') {
      const DecodedChar c = char_at(pos_);
      // The quote is looked for after the character's last byte, so `'é'` is tested at an offset
      // of 2.
      if (peek_at(pos_ + c.length) == '\'') {
        bump_n(c.length + 1);
        return true;
      }
    }
    while (!at_end()) {
      const char c = peek();
      if (c == '\'') {
        bump();
        return true;
      }
      // A comment start counts as a missing end too, so a stray quote does not run on into the
      // comment.
      if (c == '\n' || (c == '/' && (peek(1) == '/' || peek(1) == '*'))) return false;
      bump();
      if (c == '\\' && !at_end() && peek() != '\n') bump_char();
    }
    return false;
  }

  char peek_at(std::size_t at) const { return at < src_.size() ? src_[at] : '\0'; }

  // At `'`: a character literal or a lifetime.
  Status quote_mark() {
    const SourcePos start = here();
    const std::size_t start_offset = pos_;
    bump();
    if (at_end()) return error_at(start, "unterminated character literal");
    const DecodedChar first = char_at(pos_);
    // `'a'` and `'a` begin alike, so the byte after the first character decides: with a quote
    // there it is a character literal, otherwise a name character or digit leads into the lifetime
    // branch.
    const bool one_char_literal = peek() != '\\' && peek_at(pos_ + first.length) == '\'';
    const bool starts_number = is_ascii_digit(peek());
    if (!one_char_literal && (starts_ident(first.code_point) || starts_number)) {
      // `'r#name` is a raw lifetime.
      bool raw = false;
      if (peek() == 'r' && peek(1) == '#' && at_ident_start(2)) {
        raw = true;
        bump_n(2);
      }
      const std::size_t name_offset = pos_;
      const SourcePos name_pos = here();
      bump_char();
      eat_ident_continue();
      // A name closed by a quote is a literal that is too long, such as `'ab'`. After a raw name
      // the quote is left to start the next token.
      if (peek() == '\'' && !at_end() && !raw) {
        return error_at(start, "character literal may only contain one codepoint");
      }
      // Tested after the closing quote, so `'12'` is reported as holding too many characters and
      // `'12` as a bad lifetime.
      if (starts_number) return error_at(start, "lifetimes cannot start with a number");
      // A lifetime is two tokens, a Joint `'` and the name. The name has its own position, past
      // the quote and any `r#`.
      push(TokenTree::punct('\'', Spacing::Joint, span_at(start)));
      push(TokenTree::ident(std::string(src_.substr(name_offset, pos_ - name_offset)), span_at(name_pos),
                            raw));
      return {};
    }
    if (peek() == '\'') return error_at(start, "empty character literal");
    if (!single_quoted_body()) return error_at(start, "unterminated character literal");
    eat_suffix();
    literal_from(start_offset, start);
    return {};
  }

  // At `b'` (the `b` not yet read).
  Status byte_char() {
    const SourcePos start = here();
    const std::size_t start_offset = pos_;
    bump_n(2);
    if (peek() == '\'' && !at_end()) return error_at(start, "empty character literal");
    if (!single_quoted_body()) return error_at(start, "unterminated byte constant");
    eat_suffix();
    literal_from(start_offset, start);
    return {};
  }

  // Literal prefixes are tried before plain names, since `b`, `c` and `r` can also begin a name:
  // `b'x'` is a byte literal, `bx` a name. The start is saved before the prefix is read so that
  // the literal's text includes it.
  Status ident_or_prefixed_literal() {
    const SourcePos start = here();
    const std::size_t start_offset = pos_;
    const char c0 = peek();
    const char c1 = peek(1);
    const char c2 = peek(2);
    if (c0 == 'b' && c1 == '\'') return byte_char();
    if ((c0 == 'b' || c0 == 'c') && c1 == '"') {
      bump();
      return cooked_string(start, start_offset,
                           c0 == 'b' ? "unterminated double quote byte string" : "unterminated C string");
    }
    if ((c0 == 'b' || c0 == 'c') && c1 == 'r' && (c2 == '"' || c2 == '#')) {
      bump();
      return raw_string(start, start_offset);
    }
    if (c0 == 'r' && c1 == '"') return raw_string(start, start_offset);
    if (c0 == 'r' && c1 == '#') {
      if (c2 == '"' || c2 == '#') return raw_string(start, start_offset);
      if (at_ident_start(2)) {
        bump_n(2);
        const std::size_t name_offset = pos_;
        eat_ident_continue();
        const std::string_view name = src_.substr(name_offset, pos_ - name_offset);
        if (name == "_" || name == "crate" || name == "self" || name == "super" || name == "Self") {
          return error_at(start, "`" + std::string(name) + "` cannot be a raw identifier");
        }
        push(TokenTree::ident(std::string(name), span_at(start), true));
        return {};
      }
    }
    // `r#` before something that is no quote, hash or name also ends here: `r#1` gives the name
    // `r`, then `#` and `1`.
    eat_ident_continue();
    push(TokenTree::ident(std::string(src_.substr(start_offset, pos_ - start_offset)), span_at(start)));
    return {};
  }

  // Decimal digits (and underscores); gives whether there was at least one digit.
  bool eat_digits(bool hex) {
    bool any = false;
    while (!at_end()) {
      const char c = peek();
      // An underscore is consumed but is no digit, so number refuses `0x_` and accepts `0x_1`.
      if (c == '_') {
        bump();
      } else if (hex ? is_hex_digit(c) : is_ascii_digit(c)) {
        any = true;
        bump();
      } else {
        break;
      }
    }
    return any;
  }

  // After `e` or `E`: an optional sign and digits.
  Status exponent(SourcePos start) {
    // An `e` right after the digits must be an exponent: `1e` fails instead of taking `e` as a
    // suffix.
    bump();
    if (peek() == '+' || peek() == '-') bump();
    if (!eat_digits(false)) return error_at(start, "expected at least one digit in exponent");
    return {};
  }

  Status number() {
    const SourcePos start = here();
    const std::size_t start_offset = pos_;
    const char first = peek();
    bump();
    // Prefixed numbers return before the code for fractions and exponents, so the `e` in `0x1e3`
    // is a digit.
    if (first == '0' && (peek() == 'b' || peek() == 'o' || peek() == 'x')) {
      const bool hex = peek() == 'x';
      bump();
      if (!eat_digits(hex)) return error_at(start, "no valid digits found for number");
      eat_suffix();
      literal_from(start_offset, start);
      return {};
    }
    // The result can be ignored because the first digit has already been read.
    eat_digits(false);
    // `1.` is a float, `1..2`, `1.foo` and `1.e3` are not.
    if (peek() == '.' && peek(1) != '.' && !at_ident_start(1)) {
      bump();
      if (is_ascii_digit(peek())) {
        eat_digits(false);
        if (peek() == 'e' || peek() == 'E') FENK_TRY(exponent(start));
      }
    } else if (peek() == 'e' || peek() == 'E') {
      FENK_TRY(exponent(start));
    }
    eat_suffix();
    literal_from(start_offset, start);
    return {};
  }

  std::string_view src_;
  SourceMap* map_;
  SpanId fixed_span_;
  std::size_t pos_ = 0;
  std::uint32_t line_ = 1;
  std::uint32_t column_ = 1;
  TokenStream top_;
  std::vector<Frame> stack_;
};

}  // namespace

Result<TokenStream> lex(std::string_view source, SourceMap& map) {
  return Lexer(source, &map, call_site).run();
}

// No positions are kept, so errors carry `span` as well, not the place in `source`.
Result<TokenStream> lex_with_span(std::string_view source, SpanId span) {
  return Lexer(source, nullptr, span).run();
}

}  // namespace fenk::syntax
