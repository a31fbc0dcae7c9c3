/*
 * Turns a flat byte buffer into a token tree and a token tree back into bytes. Decoding pulls
 * bytes through a bounds-checked cursor and keeps a stack of groups still being filled, so a
 * finished group moves into its parent when its close tag arrives. Encoding walks the tree with
 * its own stack and writes each group's contents and close tag after its header. Both directions
 * must agree on field order and on the punctuation set. Bad input comes back as an error result,
 * while an unencodable token throws InternalError.
 */
#include "syntax/wire.h"

#include <limits>
#include <string>
#include <string_view>

namespace fenk::syntax {

namespace {

// Gives the decoder's failures a common prefix and the call site as span; exceeding the nesting
// limit is reported separately, without this prefix.
SpannedError malformed(std::string_view what) {
  return SpannedError::at(call_site, "malformed token buffer: " + std::string(what));
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool is_utf8(std::string_view text) {
  // The lead byte gives the sequence length, its first payload bits and the smallest value that
  // length may encode. For C3 A9, c starts at 3, then becomes (3 << 6) | 0x29 = 0xE9, which passes
  // min = 0x80.
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t c = 0;
    char32_t min = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, c = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, c = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, c = b & 0x07, min = 0x10000;
    } else {
      return false;
    }
    // Lead byte and continuations must all fit before any continuation is read. The subtraction
    // cannot wrap because i < text.size() here.
    if (text.size() - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(text[i + k]);
      if ((cont & 0xC0) != 0x80) return false;
      c = (c << 6) | (cont & 0x3F);
    }
    // The min test refuses overlong forms: C0 80 decodes to 0, below 0x80. ED A0 80 decodes to
    // 0xD800 and is refused as a surrogate.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// A forward cursor over borrowed bytes, which must outlive it. Each read checks remaining() first
// and returns false when short, so pos_ stays at or below the size and remaining() cannot wrap. A
// failed text() may already have consumed its length, so callers stop at the first failure instead
// of retrying.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool at_end() const { return pos_ == bytes_.size(); }
  std::size_t remaining() const { return bytes_.size() - pos_; }

  bool byte(std::uint8_t& out) {
    if (remaining() < 1) return false;
    out = bytes_[pos_++];
    return true;
  }

  bool u32(std::uint32_t& out) {
    if (remaining() < 4) return false;
    // Least significant byte first: 2C 01 00 00 reads as 300. Widening before the shift keeps a
    // high top byte out of a signed int's sign bit.
    out = static_cast<std::uint32_t>(bytes_[pos_]) | static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8 |
          static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 16 |
          static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24;
    pos_ += 4;
    return true;
  }

  bool text(std::string& out) {
    std::uint32_t len = 0;
    // The length is read before remaining() is compared, so only bytes after the prefix count.
    // Checking before the assignment also means a huge false length allocates nothing.
    if (!u32(len) || remaining() < len) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), len);
    pos_ += len;
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

class Writer {
 public:
  // Hands the buffer over by move, so call it last.
  std::vector<std::uint8_t> take() { return std::move(out_); }

  void byte(std::uint8_t b) { out_.push_back(b); }

  void u32(std::uint32_t v) {
    // Same byte order as Reader::u32; each cast keeps the low eight bits of the shifted value.
    out_.push_back(static_cast<std::uint8_t>(v));
    out_.push_back(static_cast<std::uint8_t>(v >> 8));
    out_.push_back(static_cast<std::uint8_t>(v >> 16));
    out_.push_back(static_cast<std::uint8_t>(v >> 24));
  }

  void text(const std::string& s, std::string_view what) {
    // The decoder rejects empty text, so writing it would produce a buffer that cannot be read
    // back.
    if (s.empty()) throw InternalError("wire: empty " + std::string(what));
    // Must precede the cast below, which would otherwise drop the high bits of the length and put
    // the reader out of step with the text.
    if (s.size() >= std::numeric_limits<std::uint32_t>::max())
      throw InternalError("wire: " + std::string(what) + " too long");
    u32(static_cast<std::uint32_t>(s.size()));
    out_.insert(out_.end(), s.begin(), s.end());
  }

 private:
  std::vector<std::uint8_t> out_;
};

std::uint8_t open_tag(Delimiter d) {
  switch (d) {
    case Delimiter::Parenthesis:
      return wire::kOpenParenthesis;
    case Delimiter::Brace:
      return wire::kOpenBrace;
    case Delimiter::Bracket:
      return wire::kOpenBracket;
    case Delimiter::None:
      return wire::kOpenNone;
  }
  // Reached only when the value matches none of the enumerators above.
  throw InternalError("wire: delimiter out of range");
}

// Writes tag, span, then payload, the order in which decode_tokens reads them. For a group this is
// just the opening; encode_tokens must add the contents and the close tag.
void encode_token(Writer& w, const TokenTree& token) {
  switch (token.kind) {
    case TokenKind::Ident:
      w.byte(token.raw ? wire::kRawIdent : wire::kIdent);
      w.u32(token.span);
      w.text(token.text, "identifier");
      return;
    case TokenKind::Punct:
      if (token.text.size() != 1 || !is_wire_punct(token.text[0]))
        throw InternalError("wire: `" + token.text + "` is no punctuation character");
      w.byte(token.spacing == Spacing::Joint ? wire::kPunctJoint : wire::kPunctAlone);
      w.u32(token.span);
      w.byte(static_cast<std::uint8_t>(token.text[0]));
      return;
    case TokenKind::Literal:
      w.byte(wire::kLiteral);
      w.u32(token.span);
      w.text(token.text, "literal");
      return;
    case TokenKind::Group:
      w.byte(open_tag(token.delimiter));
      w.u32(token.span);
      return;  // contents and close written by the caller's walk
  }
  throw InternalError("wire: token kind out of range");
}

}  // namespace

bool is_wire_punct(char c) {
  // Shared by encoder and decoder, so both accept the same characters. Parentheses, braces and
  // brackets are absent because they travel as group tags.
  static constexpr std::string_view kPuncts = "=<>!~+-*/%^&|@.,;:#$?'";
  return c != '\0' && kPuncts.find(c) != std::string_view::npos;
}

// Iterative on purpose: the depth check must come before any recursion over the result.
Result<TokenStream> decode_tokens(std::span<const std::uint8_t> bytes, std::size_t max_depth) {
  // open[0] is the top level; open[k] the k-th enclosing group still being filled.
  std::vector<TokenTree> open(1);
  Reader r(bytes);
  while (!r.at_end()) {
    std::uint8_t tag = 0;
    (void)r.byte(tag);
    // Handled before the span is read because a close tag carries none; reading one here would
    // swallow the next four bytes.
    if (tag == wire::kClose) {
      if (open.size() == 1) return malformed("group close without an open group");
      // The group is moved out before pop_back destroys its slot; after the pop, back() is the
      // parent that receives it.
      TokenTree group = std::move(open.back());
      open.pop_back();
      open.back().stream.push_back(std::move(group));
      continue;
    }
    std::uint32_t span = 0;
    if (!r.u32(span)) return malformed("truncated token");
    switch (tag) {
      case wire::kIdent:
      case wire::kRawIdent: {
        std::string text;
        if (!r.text(text)) return malformed("truncated identifier");
        if (text.empty() || !is_utf8(text)) return malformed("identifier text is empty or not UTF-8");
        open.back().stream.push_back(TokenTree::ident(std::move(text), span, tag == wire::kRawIdent));
        break;
      }
      case wire::kPunctAlone:
      case wire::kPunctJoint: {
        std::uint8_t c = 0;
        if (!r.byte(c)) return malformed("truncated punctuation");
        if (!is_wire_punct(static_cast<char>(c)))
          return malformed("byte " + std::to_string(c) + " is no punctuation");
        open.back().stream.push_back(TokenTree::punct(
            static_cast<char>(c), tag == wire::kPunctJoint ? Spacing::Joint : Spacing::Alone, span));
        break;
      }
      case wire::kLiteral: {
        std::string text;
        if (!r.text(text)) return malformed("truncated literal");
        if (text.empty() || !is_utf8(text)) return malformed("literal text is empty or not UTF-8");
        open.back().stream.push_back(TokenTree::literal(std::move(text), span));
        break;
      }
      case wire::kOpenParenthesis:
      case wire::kOpenBrace:
      case wire::kOpenBracket:
      case wire::kOpenNone: {
        // open.size() - 1 groups are open at this point. With max_depth 256, the 256th group
        // arrives at size 256 and is accepted; the 257th finds 257 and fails.
        if (open.size() > max_depth) {
          return SpannedError::at(
              call_site, "token tree nested too deeply (more than " + std::to_string(max_depth) + " groups)");
        }
        const Delimiter d = tag == wire::kOpenParenthesis ? Delimiter::Parenthesis
                            : tag == wire::kOpenBrace     ? Delimiter::Brace
                            : tag == wire::kOpenBracket   ? Delimiter::Bracket
                                                          : Delimiter::None;
        // The new group stays on the stack, detached from its parent, and collects the following
        // tokens until its close tag.
        open.push_back(TokenTree::group(d, {}, span));
        break;
      }
      default:
        return malformed("unknown tag " + std::to_string(tag));
    }
  }
  if (open.size() != 1) return malformed("group not closed");
  // The explicit move is needed because this is a member of a vector element, not a local that
  // would be moved implicitly.
  return std::move(open.front().stream);
}

std::vector<std::uint8_t> encode_tokens(const TokenStream& tokens) {
  Writer w;
  // Explicit stack of (stream, next index): output nesting is not bounded by the decoder.
  std::vector<std::pair<const TokenStream*, std::size_t>> stack{{&tokens, 0}};
  while (!stack.empty()) {
    // These references point into the stack and may dangle once emplace_back reallocates it. The
    // index is therefore advanced before the push, and neither reference is used after it. `token`
    // stays valid because it lives in the token stream.
    auto& [stream, index] = stack.back();
    if (index == stream->size()) {
      stack.pop_back();
      // An exhausted nested stream ends with a close tag; the outermost one has none. A
      // parenthesized identifier `a` takes 5 bytes to open, 10 for the identifier and 1 to close.
      if (!stack.empty()) w.byte(wire::kClose);
      continue;
    }
    const TokenTree& token = (*stream)[index++];
    encode_token(w, token);
    if (token.kind == TokenKind::Group) stack.emplace_back(&token.stream, 0);
  }
  return w.take();
}

}  // namespace fenk::syntax
