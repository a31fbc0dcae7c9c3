/*
 * Classifies Rust literals from their source text, reads the value of string literals and writes
 * values back as quoted text. Classification looks at the first characters, with a scan for
 * numbers, and does not check that the literal is well formed; reading a value checks further and
 * gives nullopt on a malformed body. The test for a single literal scans common forms directly and
 * hands the rest to the lexer, which in turn uses the string writer here for doc comments.
 */
#include "syntax/literals.h"

#include "syntax/lexer.h"
#include "syntax/unicode.h"

namespace fenk::syntax {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The kind of a number literal's text (no sign): a decimal with a fraction, an exponent or a
// float suffix is a float.
LiteralKind number_kind(std::string_view text) {
  // Digits, fraction and exponent are read in order, and what is left is the suffix: `2.5e-3` is a
  // Float by its point, `1f32` by its suffix, and `5u8` is an Int. An unknown suffix is not
  // refused.
  if (text.empty() || !is_digit(text[0])) return LiteralKind::Invalid;
  // A base prefix settles the matter: in `0x1f32` the last three characters are hex digits, not a
  // float suffix.
  if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'o' || text[1] == 'b')) {
    return LiteralKind::Int;
  }
  std::size_t i = 0;
  while (i < text.size() && (is_digit(text[i]) || text[i] == '_')) ++i;
  bool is_float = false;
  if (i < text.size() && text[i] == '.') {
    is_float = true;
    ++i;
    while (i < text.size() && (is_digit(text[i]) || text[i] == '_')) ++i;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    is_float = true;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && (is_digit(text[i]) || text[i] == '_')) ++i;
  }
  const std::string_view suffix = text.substr(i);
  if (suffix == "f32" || suffix == "f64") is_float = true;
  return is_float ? LiteralKind::Float : LiteralKind::Int;
}

// Appends `c` escaped for a literal quoted by `quote`.
void append_escaped(std::string& out, char32_t c, char quote) {
  switch (c) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\0':
      out += "\\0";
      return;
    default:
      break;
  }
  // The other kind of quote stays as it is: `'` needs no escape in a string, nor `"` in a
  // character literal.
  if (c == static_cast<char32_t>(quote)) {
    out += '\\';
    out += quote;
    return;
  }
  if (c < 0x20 || c == 0x7F) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u{";
    if (c >= 0x10) out += kHex[c >> 4];
    out += kHex[c & 0xF];
    out += '}';
    return;
  }
  append_utf8(out, c);
}

// Printable ASCII other than the quote and the backslash: written as is.
bool is_plain(char c, char quote) {
  // Bytes from 0x80 up fail one of the two range tests whether char is signed or not, so they end
  // a run in escaped and go to the decoder.
  return c >= 0x20 && c < 0x7F && c != '\\' && c != quote;
}

std::string escaped(std::string_view value, char quote) {
  std::string out;
  out.reserve(value.size() + 2);
  out += quote;
  for (std::size_t at = 0; at < value.size();) {
    // Runs of plain characters, nearly all of any text, are copied whole.
    std::size_t run = at;
    while (run < value.size() && is_plain(value[run], quote)) ++run;
    out.append(value.data() + at, run - at);
    at = run;
    if (at == value.size()) break;
    const DecodedChar c = decode_utf8(value, at);
    append_escaped(out, c.code_point, quote);
    at += c.length;
  }
  out += quote;
  return out;
}

// The value of the body of a cooked string (between its quotes), or nullopt for a malformed
// escape.
std::optional<std::string> unescape(std::string_view body) {
  // Bytes other than a backslash are copied as they are, multi-byte characters included. For an
  // escape, i moves past the backslash and its letter before the switch, so a case starts at the
  // first byte after them.
  std::string out;
  out.reserve(body.size());
  for (std::size_t i = 0; i < body.size();) {
    const char c = body[i];
    if (c != '\\') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 >= body.size()) return std::nullopt;
    const char e = body[i + 1];
    i += 2;
    switch (e) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case '\\':
        out += '\\';
        break;
      case '0':
        out += '\0';
        break;
      case '\'':
        out += '\'';
        break;
      case '"':
        out += '"';
        break;
      case 'x': {
        if (i + 2 > body.size()) return std::nullopt;
        const int hi = hex_value(body[i]);
        const int lo = hex_value(body[i + 1]);
        // Rust limits `\x` in a string to ASCII, so the first digit goes up to 7: `\x41` gives 4 *
        // 16 + 1 = 65, an `A`, while `\x80` is refused.
        if (hi < 0 || lo < 0 || hi > 7) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      case 'u': {
        if (i >= body.size() || body[i] != '{') return std::nullopt;
        ++i;
        char32_t value = 0;
        int digits = 0;
        while (i < body.size() && body[i] != '}') {
          if (body[i] == '_' && digits > 0) {
            ++i;
            continue;
          }
          const int v = hex_value(body[i]);
          // At most six digits keep value below 2^24, so it cannot overflow before the range test.
          // Underscores after the first digit are skipped and not counted.
          if (v < 0 || ++digits > 6) return std::nullopt;
          value = value * 16 + static_cast<char32_t>(v);
          ++i;
        }
        if (i >= body.size() || digits == 0) return std::nullopt;
        ++i;  // }
        // Surrogates and values above 0x10FFFF are not Unicode scalar values and have no UTF-8
        // form.
        if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
        append_utf8(out, value);
        break;
      }
      case '\n':
        // A line continuation: the line break and the blanks that follow it are dropped.
        while (i < body.size() && (body[i] == ' ' || body[i] == '\t' || body[i] == '\n' || body[i] == '\r'))
          ++i;
        break;
      case '\r':
        // A CRLF line break continues the line as `\n` does; a `\r` without the `\n` is malformed.
        if (i < body.size() && body[i] == '\n') {
          ++i;
          while (i < body.size() && (body[i] == ' ' || body[i] == '\t' || body[i] == '\n' || body[i] == '\r'))
            ++i;
          break;
        }
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }
  return out;
}

}  // namespace

LiteralKind literal_kind(std::string_view text) {
  if (text.empty()) return LiteralKind::Invalid;
  // Also true for a raw identifier such as `r#name`, so string_literal_value looks for the opening
  // quote itself.
  auto raw_after = [&](std::size_t at) { return text.size() > at && (text[at] == '"' || text[at] == '#'); };
  switch (text[0]) {
    case '"':
      return LiteralKind::Str;
    case '\'':
      return LiteralKind::Char;
    case 'r':
      return raw_after(1) ? LiteralKind::RawStr : LiteralKind::Invalid;
    case 'b':
    case 'c': {
      const bool byte = text[0] == 'b';
      if (text.size() > 1 && text[1] == '"') return byte ? LiteralKind::ByteStr : LiteralKind::CStr;
      if (byte && text.size() > 1 && text[1] == '\'') return LiteralKind::Byte;
      if (text.size() > 1 && text[1] == 'r' && raw_after(2))
        return byte ? LiteralKind::RawByteStr : LiteralKind::RawCStr;
      return LiteralKind::Invalid;
    }
    case '-':
      // One minus sign is taken, and a number must follow: `-1.5` is a Float, `--1` is Invalid.
      return number_kind(text.substr(1));
    default:
      return number_kind(text);
  }
}

std::optional<std::string> string_literal_value(std::string_view text) {
  const LiteralKind kind = literal_kind(text);
  if (kind == LiteralKind::RawStr) {
    std::size_t hashes = 0;
    std::size_t i = 1;
    while (i < text.size() && text[i] == '#') {
      ++hashes;
      ++i;
    }
    if (i >= text.size() || text[i] != '"') return std::nullopt;
    const std::size_t body_start = i + 1;
    // The first quote followed by as many hashes as opened the literal ends the body, which is
    // taken without unescaping: `r#"a"b"#` gives `a"b`.
    const std::string closing = "\"" + std::string(hashes, '#');
    const std::size_t body_end = text.find(closing, body_start);
    if (body_end == std::string_view::npos) return std::nullopt;
    return std::string(text.substr(body_start, body_end - body_start));
  }
  if (kind != LiteralKind::Str) return std::nullopt;
  // A backslash steps over the byte after it, so an escaped quote does not end the body. A
  // backslash in last place takes i past the end, which counts as unterminated. A suffix after the
  // closing quote is ignored.
  std::size_t i = 1;
  while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
  if (i >= text.size()) return std::nullopt;
  return unescape(text.substr(1, i - 1));
}

std::string string_literal_text(std::string_view value) {
  return escaped(value, '"');
}

// The text is quoted whole; that it holds one character is for the caller to see to.
std::string char_literal_text(std::string_view ch) {
  return escaped(ch, '\'');
}

namespace {

bool is_suffix_char(char c) {
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c);
}

// Past an ASCII identifier suffix from `i` (none is allowed too); npos when a non-ASCII
// character follows, which the lexer would take into the suffix.
std::size_t suffix_end(std::string_view text, std::size_t i) {
  // A suffix cannot begin with a digit: `"a"1` is two tokens. npos differs from the size of the
  // text, so the callers' comparison fails.
  if (i < text.size() && is_digit(text[i])) return std::string_view::npos;
  while (i < text.size() && is_suffix_char(text[i])) ++i;
  if (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80) return std::string_view::npos;
  return i;
}

}  // namespace

bool is_single_literal(std::string_view text) {
  if (text.empty()) return false;
  // The two forms generated code is made of, read here without the lexer: a cooked string
  // (its escapes are the compiler's to judge; only where the token ends matters) and a plain
  // decimal integer.
  if (text[0] == '"') {
    std::size_t i = 1;
    while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
    if (i >= text.size()) return false;
    return suffix_end(text, i + 1) == text.size();
  }
  // Base prefixes are left to the lexer: here `0x` would pass as a `0` with the suffix `x`, though
  // it has no digits.
  if (is_digit(text[0]) &&
      !(text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'o' || text[1] == 'b'))) {
    std::size_t i = 1;
    while (i < text.size() && (is_digit(text[i]) || text[i] == '_')) ++i;
    if (i == text.size()) return true;
    // `1e` would likewise pass as a number with a suffix, so exponents and points go to the lexer
    // as well.
    if (text[i] != 'e' && text[i] != 'E' && text[i] != '.' && suffix_end(text, i) == text.size()) return true;
  }
  // Every other form through the lexer.
  auto lexed = lex_with_span(text, call_site);
  // Comparing the token's text with the whole input refuses blanks and comments around it: ` 1`
  // lexes to one literal, but its text is `1`. `-1` fails because it lexes to two tokens.
  return lexed.ok() && lexed.value().size() == 1 && lexed.value().front().kind == TokenKind::Literal &&
         lexed.value().front().text == text;
}

}  // namespace fenk::syntax
