#include "syntax/wire.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "syntax/lexer.h"
#include "syntax/literals.h"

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

  // A `number` of the output layout: at most five bytes, whose value fits 32 bits.
  bool number(std::uint32_t& out) {
    std::uint32_t v = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      std::uint8_t b = 0;
      if (!byte(b)) return false;
      if (shift == 28 && b > 0x0F) return false;
      v |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) {
        out = v;
        return true;
      }
    }
    return false;
  }

  bool text(std::string& out) {
    std::string_view view;
    if (!text(view)) return false;
    out.assign(view);
    return true;
  }

  // The same, viewing the bytes in place.
  bool text(std::string_view& out) {
    std::uint32_t len = 0;
    if (!u32(len) || remaining() < len) return false;
    out = std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), len);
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

  void bytes(std::string_view s) { out_.insert(out_.end(), s.begin(), s.end()); }

  void text(std::string_view s, std::string_view what) {
    if (s.empty()) throw InternalError("wire: empty " + std::string(what));
    if (s.size() >= std::numeric_limits<std::uint32_t>::max())
      throw InternalError("wire: " + std::string(what) + " too long");
    u32(static_cast<std::uint32_t>(s.size()));
    bytes(s);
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

// The tag opening a group that the bridge also keeps.
std::uint8_t kept_open_tag(Delimiter d) {
  return static_cast<std::uint8_t>(open_tag(d) - wire::kOpenParenthesis + wire::kOpenKeptParenthesis);
}

// The delimiter an open tag stands for; `tag` is one of the four kOpen* tags.
Delimiter open_tag_delimiter(std::uint8_t tag) {
  return tag == wire::kOpenParenthesis ? Delimiter::Parenthesis
         : tag == wire::kOpenBrace     ? Delimiter::Brace
         : tag == wire::kOpenBracket   ? Delimiter::Bracket
                                       : Delimiter::None;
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

// ---- The output layout.

// Character classes for the checks of the output, one table look-up per character.
constexpr std::uint8_t kIdentStart = 1;
constexpr std::uint8_t kIdentContinue = 2;
constexpr std::uint8_t kPunct = 4;
constexpr std::uint8_t kNonAscii = 8;
constexpr std::uint8_t kAscii = 16;

constexpr std::array<std::uint8_t, 256> kClasses = [] {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < 0x80; ++c) table[c] = kAscii;
  for (int c = 'a'; c <= 'z'; ++c) table[c] |= kIdentStart | kIdentContinue;
  for (int c = 'A'; c <= 'Z'; ++c) table[c] |= kIdentStart | kIdentContinue;
  table['_'] |= kIdentStart | kIdentContinue;
  for (int c = '0'; c <= '9'; ++c) table[c] |= kIdentContinue;
  for (char c : std::string_view("=<>!~+-*/%^&|@.,;:#$?'")) table[static_cast<unsigned char>(c)] |= kPunct;
  for (int c = 0x80; c < 0x100; ++c) table[c] = kNonAscii;
  return table;
}();

std::uint8_t output_class_of(char c) {
  return kClasses[static_cast<unsigned char>(c)];
}

// What one walk over an identifier's characters tells: whether it can go into the text, and
// its hash for the table of identifiers built. Raises for ASCII text that `Ident::new` would
// refuse. Non-ASCII text and `$crate` travel alone, for the compiler to check.
struct IdentCheck {
  bool in_text;
  std::uint32_t hash;
};

[[noreturn, gnu::cold, gnu::noinline]] void refuse_ident(const TokenTree& t) {
  throw InternalError("wire: `" + t.ident_as_written() + "` is no identifier");
}

template <bool kHash>
IdentCheck check_ident(const TokenTree& t) {
  const TokenText& s = t.text;
  if (s.empty()) throw InternalError("wire: empty identifier");
  // One AND per character: the ASCII bit survives only if every character is ASCII, the
  // identifier bit only if every one continues an identifier.
  std::uint8_t all = 0xFF;
  std::uint32_t h = t.raw ? 0x9E3779B9u : 2166136261u;
  for (char c : s) {
    all &= output_class_of(c);
    if constexpr (kHash) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  if ((all & kAscii) == 0) return {false, h};
  if (s[0] == '$' && !t.raw && s == "$crate") return {false, h};
  bool word = (output_class_of(s[0]) & kIdentStart) != 0 && (all & kIdentContinue) != 0;
  if (word && t.raw && (s == "_" || s == "crate" || s == "self" || s == "super" || s == "Self")) word = false;
  if (!word) refuse_ident(t);
  return {true, h};
}

[[noreturn, gnu::cold, gnu::noinline]] void refuse_punct(const TokenTree& t) {
  throw InternalError("wire: `" + t.text + "` is no punctuation character");
}

// Raises for a punct that is not one punctuation character.
inline void check_punct(const TokenTree& t) {
  if (t.text.size() != 1 || (output_class_of(t.text[0]) & kPunct) == 0) refuse_punct(t);
}

// Per token of the output, in the order `OutputEncoder` walks it.
constexpr std::uint8_t kInText = 1;     // can be spelled in the text
constexpr std::uint8_t kCallSite = 2;   // in the text, at the call site, and so is all it holds
constexpr std::uint8_t kKept = 4;       // a group built whose contents come again later
constexpr std::uint8_t kRepeat = 8;     // a group whose delimiter and contents were built before
constexpr std::uint8_t kLastSeen = 16;  // a kept group whose last repeat is found (`find_repeats`)

// Groups holding fewer trees are built again rather than kept: a repeat costs the bridge a
// compiler call of its own, as building a group of one tree does.
constexpr std::size_t kMinRepeatedTrees = 2;
// Groups of the text holding fewer tokens, all the way down, are parsed again rather than
// kept: the call a copy costs is worth the lexing of a few tokens.
constexpr std::size_t kMinRepeatedTextTokens = 4;

// What a token hashes to, its contents included, for finding repeated groups; equal tokens
// (`same_tree`) hash equal. Cheap rather than thorough (this runs for every output token):
// a collision costs one comparison more.
[[gnu::always_inline]] inline std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  return (h ^ v) * 0x100000001B3u;
}

[[gnu::always_inline]] inline std::uint64_t leaf_hash(const TokenTree& t) {
  const std::size_t n = t.text.size();
  const std::uint64_t ends =
      n == 0 ? 0
             : static_cast<unsigned char>(t.text[0]) |
                   static_cast<std::uint64_t>(static_cast<unsigned char>(t.text[n - 1])) << 8;
  return static_cast<std::uint64_t>(t.span) << 32 ^ ends << 16 ^ n << 5 ^
         static_cast<std::uint64_t>(t.kind) << 2 ^ static_cast<std::uint64_t>(t.raw) << 1 ^
         static_cast<std::uint64_t>(t.spacing);
}

bool same_stream(const TokenStream& a, const TokenStream& b);

// Whether two trees are the same token in every part the bridge rebuilds.
bool same_tree(const TokenTree& a, const TokenTree& b) {
  if (a.kind != b.kind || a.span != b.span) return false;
  switch (a.kind) {
    case TokenKind::Ident:
      return a.raw == b.raw && a.text == b.text;
    case TokenKind::Punct:
      return a.spacing == b.spacing && a.text == b.text;
    case TokenKind::Literal:
      return a.text == b.text;
    case TokenKind::Group:
      return a.delimiter == b.delimiter && same_stream(a.stream, b.stream);
  }
  return false;
}

bool same_stream(const TokenStream& a, const TokenStream& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same_tree(a[i], b[i])) return false;
  }
  return true;
}

// A growing byte buffer written through a raw cursor: every write makes room for itself
// once, then stores without further checks (this runs for every output byte).
class Buffer {
 public:
  std::size_t size() const { return static_cast<std::size_t>(end_ - data_.get()); }
  const char* data() const { return data_.get(); }

  // A tag and the number after it.
  void tag_and_number(std::uint8_t tag, std::uint32_t v) {
    char* p = room(6);
    p[0] = static_cast<char>(tag);
    end_ = store_number(p + 1, v);
  }
  void number(std::uint32_t v) { end_ = store_number(room(5), v); }
  void byte(char c) {
    char* p = room(1);
    *p = c;
    end_ = p + 1;
  }
  void bytes(const char* s, std::size_t n) {
    char* p = room(n);
    std::memcpy(p, s, n);
    end_ = p + n;
  }
  // A length-prefixed text.
  void text(std::string_view s) {
    if (s.size() >= std::numeric_limits<std::uint32_t>::max()) throw InternalError("wire: text too long");
    char* p = room(4 + s.size());
    store_u32(p, static_cast<std::uint32_t>(s.size()));
    std::memcpy(p + 4, s.data(), s.size());
    end_ = p + 4 + s.size();
  }

 private:
  // `v` as a `number` of the output layout (seven bits a byte, low first); returns its end.
  static char* store_number(char* p, std::uint32_t v) {
    while (v >= 0x80) {
      *p++ = static_cast<char>(v | 0x80);
      v >>= 7;
    }
    *p++ = static_cast<char>(v);
    return p;
  }
  static void store_u32(char* p, std::uint32_t v) {
    p[0] = static_cast<char>(v);
    p[1] = static_cast<char>(v >> 8);
    p[2] = static_cast<char>(v >> 16);
    p[3] = static_cast<char>(v >> 24);
  }

  // A first block that holds the text or the instructions of a typical derive whole, so that
  // they are rarely copied to a bigger one.
  static constexpr std::size_t kFirstCapacity = 16 * 1024;

  // Where `n` more bytes go.
  char* room(std::size_t n) {
    if (static_cast<std::size_t>(cap_ - end_) < n) grow(n);
    return end_;
  }
  void grow(std::size_t n) {
    const std::size_t used = size();
    const std::size_t cap =
        std::max<std::size_t>(2 * static_cast<std::size_t>(cap_ - data_.get()), used + n + kFirstCapacity);
    std::unique_ptr<char[]> bigger(new char[cap]);
    if (used != 0) std::memcpy(bigger.get(), data_.get(), used);
    data_ = std::move(bigger);
    end_ = data_.get() + used;
    cap_ = data_.get() + cap;
  }

  std::unique_ptr<char[]> data_;
  char* end_ = nullptr;
  char* cap_ = nullptr;
};

class OutputEncoder {
 public:
  std::vector<std::uint8_t> run(const TokenStream& tokens) {
    built_tokens_.reserve(kSeen / 2);
    std::uint64_t hash = 0;
    classify(tokens, hash);
    if (groups_ > 1) {
      find_repeats(tokens);
      mark_last_repeats();
    }
    emit(tokens);
    flush();
    if (text_.size() >= std::numeric_limits<std::uint32_t>::max()) throw InternalError("wire: text too long");
    const auto n = static_cast<std::uint32_t>(text_.size());
    const std::uint8_t length[4] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                                    static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
    std::vector<std::uint8_t> bytes;
    bytes.reserve(4 + text_.size() + instructions_.size());
    bytes.insert(bytes.end(), length, length + 4);
    const auto* text = reinterpret_cast<const std::uint8_t*>(text_.data());
    bytes.insert(bytes.end(), text, text + text_.size());
    const auto* instructions = reinterpret_cast<const std::uint8_t*>(instructions_.data());
    bytes.insert(bytes.end(), instructions, instructions + instructions_.size());
    return bytes;
  }

 private:
  // Sets the flags of every group and literal of `tokens` and of all they hold: each stream
  // takes its place in `marks_` before the streams inside it, which `emit` walks in the same
  // order. Returns whether the whole stream is in the text at the call site, checking every
  // token that decides it; the tokens a stream that is not whole sends alone are checked by
  // `emit`. The generators' nesting is bounded by the input's, so the recursion is.
  //
  // Also sets `hashes_` of every group to the hash of its delimiter and contents, and returns
  // the contents' hash through `hash`.
  bool classify(const TokenStream& tokens, std::uint64_t& hash) {
    const std::size_t base = marks_used_;
    reserve_marks(tokens.size());
    hash = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const TokenTree& t = tokens[i];
      if (t.kind != TokenKind::Group) {
        hash = mix(hash, leaf_hash(t));
        continue;
      }
      std::uint64_t inner = 0;
      const bool whole = classify(t.stream, inner) && t.delimiter != Delimiter::None;
      marks_[base + i] = whole ? (t.span == call_site ? kInText | kCallSite : kInText) : 0;
      hashes_[base + i] = mix(inner, static_cast<std::uint64_t>(t.delimiter));
      hash = mix(hash, mix(hashes_[base + i], t.span));
      ++groups_;
    }
    // Backwards: a joint punct is in the text only when the punct after it is. Once a token
    // is not in the text at the call site the stream is not whole, and of the tokens before
    // it only the literals' flags are read (`emit` sends identifiers and puncts alone).
    bool all = true;
    std::uint8_t next_flags = 0;
    for (std::size_t k = tokens.size(); k-- > 0;) {
      const TokenTree& t = tokens[k];
      std::uint8_t f = 0;
      switch (t.kind) {
        case TokenKind::Ident:
          if (all && t.span == call_site) f = check_ident<false>(t).in_text ? kInText : 0;
          break;
        case TokenKind::Literal:
          if (t.text.empty()) throw InternalError("wire: empty literal");
          f = is_single_literal(t.text) ? kInText : 0;
          break;
        case TokenKind::Punct: {
          if (!all || t.span != call_site) break;
          check_punct(t);
          const char c = t.text[0];
          const TokenTree* next = (next_flags & kInText) ? &tokens[k + 1] : nullptr;
          bool text = false;
          if (c == '\'') {
            text = t.spacing == Spacing::Joint && next != nullptr && next->kind == TokenKind::Ident &&
                   !next->raw;
          } else if (t.spacing == Spacing::Alone) {
            text = true;
          } else {
            const char n = next != nullptr ? next->punct_char() : '\0';
            text = n != '\0' && n != '\'' && !(c == '/' && (n == '/' || n == '*'));
          }
          f = text ? kInText : 0;
          break;
        }
        case TokenKind::Group:
          f = marks_[base + k];  // set by the forward loop
          break;
      }
      if (f != 0 && t.kind != TokenKind::Group && t.span == call_site) f |= kCallSite;
      marks_[base + k] = f;
      next_flags = f;
      all = all && (f & kCallSite) != 0;
    }
    return all;
  }

  // Room for `n` more marks (and hashes), left unset: `classify` sets each before it is read.
  void reserve_marks(std::size_t n) {
    if (marks_capacity_ - marks_used_ < n) {
      // Sized for a typical derive at first, so that the walk rarely grows it.
      const std::size_t capacity = std::max<std::size_t>({2 * marks_capacity_, marks_used_ + n, 4096});
      std::unique_ptr<std::uint8_t[]> bigger(new std::uint8_t[capacity]);
      std::unique_ptr<std::uint64_t[]> bigger_hashes(new std::uint64_t[capacity]);
      if (marks_used_ != 0) {
        std::memcpy(bigger.get(), marks_.get(), marks_used_);
        std::memcpy(bigger_hashes.get(), hashes_.get(), marks_used_ * sizeof(std::uint64_t));
      }
      marks_ = std::move(bigger);
      hashes_ = std::move(bigger_hashes);
      marks_capacity_ = capacity;
    }
    marks_used_ += n;
  }

  // Marks each group the bridge would build or take from the text whose delimiter and
  // contents (spans included) a group before it has: the bridge copies that one instead, which
  // it keeps. Walks the groups in the order `emit` sends them, never into a group that is in
  // the text or a repeat (`emit` sends neither's contents on their own), so every kept group is
  // sent before its repeats. A group in the text and one built never have equal contents: the
  // contents alone decide which a group is.
  void find_repeats(const TokenStream& tokens) {
    const std::size_t base = walked_;
    walked_ += tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const TokenTree& t = tokens[i];
      if (t.kind != TokenKind::Group) continue;
      const std::size_t at = base + i;
      const bool in_text = (marks_[at] & kInText) != 0;
      const std::size_t inside = in_text ? t.stream.size() + nested_size(t.stream) : 0;
      if (in_text ? inside >= kMinRepeatedTextTokens : t.stream.size() >= kMinRepeatedTrees) {
        if (const std::size_t* first = first_built(t, at)) {
          marks_[at] |= kRepeat;
          marks_[*first] |= kKept;
          repeats_.push_back(Repeat{*first, false});
          walked_ += in_text ? inside : t.stream.size() + nested_size(t.stream);
          continue;
        }
      }
      if (in_text) {
        walked_ += inside;
      } else {
        find_repeats(t.stream);
      }
    }
  }

  // A repeat of a kept group, `t` standing where it is sent.
  void emit_repeat(const TokenTree& t) {
    const Repeat& r = repeats_[next_repeat_++];
    instructions_.tag_and_number(r.last ? wire::kKeptGroupLast : wire::kKeptGroupAgain, t.span);
    instructions_.number(static_cast<std::uint32_t>(hashes_[r.first]));
    cursor_ += t.stream.size() + nested_size(t.stream);
  }

  // Where the group built first with the delimiter and contents of `t` (at `at`) sits, or null
  // when none was: then `t` is that group, for those after it.
  const std::size_t* first_built(const TokenTree& t, std::size_t at) {
    if (firsts_.empty()) firsts_.resize(std::bit_ceil(2 * groups_));
    const std::uint64_t h = hashes_[at];
    const std::size_t mask = firsts_.size() - 1;
    for (std::size_t i = static_cast<std::size_t>(h) & mask;; i = (i + 1) & mask) {
      First& slot = firsts_[i];
      if (slot.tree == nullptr) {
        slot = First{h, at, &t};
        return nullptr;
      }
      if (slot.hash == h && slot.tree->delimiter == t.delimiter && same_stream(slot.tree->stream, t.stream))
        return &slot.at;
    }
  }

  // Sets `last` on the final repeat of each kept group, so the bridge hands that one over
  // instead of copying it again.
  void mark_last_repeats() {
    for (std::size_t k = repeats_.size(); k-- > 0;) {
      std::uint8_t& first = marks_[repeats_[k].first];
      if ((first & kLastSeen) == 0) {
        first |= kLastSeen;
        repeats_[k].last = true;
      }
    }
  }

  // The marks a stream's groups hold, all the way down, past its own.
  static std::size_t nested_size(const TokenStream& tokens) {
    std::size_t n = 0;
    for (const TokenTree& t : tokens) {
      if (t.kind == TokenKind::Group) n += t.stream.size() + nested_size(t.stream);
    }
    return n;
  }

  void flush() {
    if (pending_ == 0) return;
    instructions_.tag_and_number(wire::kTake, pending_);
    pending_ = 0;
  }

  // The tokens of a level the bridge builds: groups and literals that the text can hold come
  // from it, everything else is built on its own.
  void emit(const TokenStream& tokens) {
    const std::size_t base = cursor_;
    cursor_ += tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const TokenTree& t = tokens[i];
      const std::uint8_t f = marks_[base + i];
      if ((f & kInText) && (t.kind == TokenKind::Group || t.kind == TokenKind::Literal)) {
        if (f & kRepeat) {
          flush();
          emit_repeat(t);
          continue;
        }
        write_text(t);
        if (f & kKept) {
          flush();
          instructions_.tag_and_number(wire::kTakeKept, t.span);
          hashes_[base + i] = kept_++;  // as for a kept group built, below
          continue;
        }
        if (f & kCallSite) {
          ++pending_;
        } else {
          flush();
          instructions_.tag_and_number(wire::kTakeWithSpan, t.span);
        }
        continue;
      }
      flush();
      switch (t.kind) {
        case TokenKind::Ident:
          ident(t);
          break;
        case TokenKind::Punct:
          check_punct(t);
          instructions_.tag_and_number(t.spacing == Spacing::Joint ? wire::kPunctJoint : wire::kPunctAlone,
                                       t.span);
          instructions_.byte(t.text[0]);
          break;
        case TokenKind::Literal:
          instructions_.tag_and_number(wire::kLiteral, t.span);
          instructions_.text(t.text);
          break;
        case TokenKind::Group:
          if (f & kRepeat) {
            emit_repeat(t);
            break;
          }
          instructions_.tag_and_number((f & kKept) ? kept_open_tag(t.delimiter) : open_tag(t.delimiter),
                                       t.span);
          emit(t.stream);
          flush();
          instructions_.byte(static_cast<char>(wire::kClose));
          // The bridge numbers kept groups as it closes them (a kept group inside comes
          // first). From here on the slot holds that number: its hash has served.
          if (f & kKept) hashes_[base + i] = kept_++;
          break;
      }
    }
  }

  // An identifier, checked, as its index when it was built before, else as its text.
  void ident(const TokenTree& t) {
    const std::uint32_t h = check_ident<true>(t).hash;
    for (std::size_t i = h & (kSeen - 1);; i = (i + 1) & (kSeen - 1)) {
      Seen& slot = seen_[i];
      if (slot.index == 0) {
        if (built_tokens_.size() < kSeen / 2)
          slot = Seen{h, static_cast<std::uint32_t>(built_tokens_.size() + 1)};
        break;
      }
      const TokenTree& known = *built_tokens_[slot.index - 1];
      if (slot.hash == h && known.raw == t.raw && known.text == t.text) {
        instructions_.tag_and_number(wire::kIdentAgain, t.span);
        instructions_.number(slot.index - 1);
        return;
      }
    }
    built_tokens_.push_back(&t);
    const bool ascii = (flags_of_ident(t) & kNonAscii) == 0;
    instructions_.tag_and_number(ascii ? (t.raw ? wire::kRawIdent : wire::kIdent)
                                       : (t.raw ? wire::kUncheckedRawIdent : wire::kUncheckedIdent),
                                 t.span);
    instructions_.text(t.text);
  }

  static std::uint8_t flags_of_ident(const TokenTree& t) {
    std::uint8_t any = 0;
    for (char c : t.text) any |= output_class_of(c);
    return any;
  }

  // The token's source text, and that of all a group holds (its flags are skipped over),
  // after a space where the text before it needs one (`needs_space`).
  void write_text(const TokenTree& t) {
    if (needs_space(t)) text_.byte(' ');
    switch (t.kind) {
      case TokenKind::Ident:
        if (t.raw) text_.bytes("r#", 2);
        text_.bytes(t.text.data(), t.text.size());
        last_ = Last::Word;
        return;
      case TokenKind::Literal:
        text_.bytes(t.text.data(), t.text.size());
        last_ = Last::Word;
        return;
      case TokenKind::Punct:
        text_.byte(t.text[0]);
        last_ = t.spacing == Spacing::Joint ? Last::JointPunct : Last::AlonePunct;
        return;
      case TokenKind::Group: {
        text_.byte(t.delimiter == Delimiter::Parenthesis ? '('
                   : t.delimiter == Delimiter::Bracket   ? '['
                                                         : '{');
        last_ = Last::Delimiter;
        cursor_ += t.stream.size();
        for (const TokenTree& inner : t.stream) write_text(inner);
        text_.byte(t.delimiter == Delimiter::Parenthesis ? ')'
                   : t.delimiter == Delimiter::Bracket   ? ']'
                                                         : '}');
        last_ = Last::Delimiter;
        return;
      }
    }
  }

  // Whether `t` written right after the text so far would lex otherwise than as itself with
  // the spacing it has: after a word (identifier or literal), anything but a delimiter or a
  // punct that cannot continue it (a `.` can make `1.` a float, a `#` or `'` a raw or quoted
  // form, a letter or quote a suffix or a longer word); after an alone punct, another punct,
  // which would make it joint (and a `'`, which the core's lexer would too). A joint punct
  // is followed by a punct directly, and a delimiter by anything.
  bool needs_space(const TokenTree& t) const {
    switch (last_) {
      case Last::Nothing:
      case Last::JointPunct:
      case Last::Delimiter:
        return false;
      case Last::AlonePunct:
        return t.kind == TokenKind::Punct;
      case Last::Word:
        if (t.kind == TokenKind::Group) return false;
        if (t.kind != TokenKind::Punct) return true;
        return t.text[0] == '.' || t.text[0] == '#' || t.text[0] == '\'';
    }
    return true;
  }

  // The flags of every token, in the order `classify` and `emit` walk them, and beside them
  // the hash of each group (of each kept group, once built, its index among the kept).
  std::unique_ptr<std::uint8_t[]> marks_;
  std::unique_ptr<std::uint64_t[]> hashes_;
  std::size_t marks_used_ = 0;
  std::size_t marks_capacity_ = 0;
  std::size_t cursor_ = 0;
  Buffer text_;
  Buffer instructions_;
  // The identifiers built so far, in the order built (an index in this list is what
  // kIdentAgain sends), and an open-addressing table of them by text, kept at most half full
  // (identifiers past that are sent as text each time). A slot holds the hash and the index
  // plus one; 0 marks it empty.
  std::vector<const TokenTree*> built_tokens_;
  struct Seen {
    std::uint32_t hash = 0;
    std::uint32_t index = 0;
  };
  static constexpr std::size_t kSeen = 2048;
  std::array<Seen, kSeen> seen_{};
  std::uint32_t pending_ = 0;
  // What the text ends in, for `needs_space`.
  enum class Last : std::uint8_t { Nothing, Word, AlonePunct, JointPunct, Delimiter };
  Last last_ = Last::Nothing;
  // Groups of the output, and the kept ones sent so far.
  std::size_t groups_ = 0;
  std::uint64_t kept_ = 0;
  // `find_repeats`: its place in `marks_`, and an open-addressing table of the groups built
  // first, by hash (a null tree marks a slot empty).
  std::size_t walked_ = 0;
  struct First {
    std::uint64_t hash = 0;
    std::size_t at = 0;
    const TokenTree* tree = nullptr;
  };
  std::vector<First> firsts_;
  // Each repeat in the order `emit` meets them: where its kept group sits, and whether no
  // repeat of that group follows.
  struct Repeat {
    std::size_t first;
    bool last;
  };
  std::vector<Repeat> repeats_;
  std::size_t next_repeat_ = 0;
};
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
    if (tag == wire::kClose) {
      if (open.size() == 1) return malformed("group close without an open group");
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
        std::string_view text;
        if (!r.text(text)) return malformed("truncated identifier");
        if (text.empty() || !is_utf8(text)) return malformed("identifier text is empty or not UTF-8");
        TokenTree& t = open.back().stream.emplace_back();
        t.kind = TokenKind::Ident;
        t.span = span;
        t.raw = tag == wire::kRawIdent;
        t.text.assign(text.data(), text.size());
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
        std::string_view text;
        if (!r.text(text)) return malformed("truncated literal");
        if (text.empty() || !is_utf8(text)) return malformed("literal text is empty or not UTF-8");
        TokenTree& t = open.back().stream.emplace_back();
        t.kind = TokenKind::Literal;
        t.span = span;
        t.text.assign(text.data(), text.size());
        break;
      }
      case wire::kOpenParenthesis:
      case wire::kOpenBrace:
      case wire::kOpenBracket:
      case wire::kOpenNone: {
        if (open.size() > max_depth) {
          return SpannedError::at(
              call_site, "token tree nested too deeply (more than " + std::to_string(max_depth) + " groups)");
        }
        open.push_back(TokenTree::group(open_tag_delimiter(tag), {}, span));
        break;
      }
      default:
        return malformed("unknown tag " + std::to_string(tag));
    }
  }
  if (open.size() != 1) return malformed("group not closed");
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

std::vector<std::uint8_t> encode_output(const TokenStream& tokens) {
  return OutputEncoder().run(tokens);
}

Result<TokenStream> decode_output(std::span<const std::uint8_t> bytes, std::size_t max_depth) {
  Reader r(bytes);
  std::string text;
  if (!r.text(text)) return malformed("truncated text");
  if (!is_utf8(text)) return malformed("text is not UTF-8");
  auto lexed = lex_with_span(text, call_site);
  if (!lexed.ok()) return malformed("text does not lex: " + lexed.error().messages.front().message);
  TokenStream parsed = lexed.take();
  std::size_t next = 0;
  auto take = [&](TokenStream& into) {
    if (next == parsed.size()) return false;
    into.push_back(std::move(parsed[next++]));
    return true;
  };
  std::vector<TokenTree> open(1);
  std::vector<bool> keeping(1, false);         // per open group, whether it joins `kept` when closed
  std::vector<TokenTree> built;                // the identifiers built so far, for kIdentAgain
  std::vector<std::optional<TokenTree>> kept;  // the kept groups; empty after their last use
  while (!r.at_end()) {
    std::uint8_t tag = 0;
    (void)r.byte(tag);
    if (tag == wire::kClose) {
      if (open.size() == 1) return malformed("group close without an open group");
      TokenTree group = std::move(open.back());
      open.pop_back();
      if (keeping.back()) kept.emplace_back(group);
      keeping.pop_back();
      open.back().stream.push_back(std::move(group));
      continue;
    }
    std::uint32_t value = 0;
    if (!r.number(value)) return malformed("truncated token or bad number");
    switch (tag) {
      case wire::kTake:
        for (std::uint32_t k = 0; k < value; ++k) {
          if (!take(open.back().stream)) return malformed("the text holds fewer trees than taken");
        }
        break;
      case wire::kTakeWithSpan:
      case wire::kTakeKept:
        if (!take(open.back().stream)) return malformed("the text holds fewer trees than taken");
        open.back().stream.back().span = value;
        if (tag == wire::kTakeKept) {
          if (open.back().stream.back().kind != TokenKind::Group) return malformed("kept tree is no group");
          kept.emplace_back(open.back().stream.back());
        }
        break;
      case wire::kIdent:
      case wire::kRawIdent:
      case wire::kUncheckedIdent:
      case wire::kUncheckedRawIdent:
      case wire::kLiteral: {
        std::string t;
        if (!r.text(t) || t.empty() || !is_utf8(t)) return malformed("truncated, empty or non-UTF-8 text");
        if (tag == wire::kLiteral) {
          open.back().stream.push_back(TokenTree::literal(std::move(t), value));
          break;
        }
        const bool sent_ascii = tag == wire::kIdent || tag == wire::kRawIdent;
        bool ascii = true;
        for (char c : t) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (ascii != sent_ascii) return malformed("identifier sent as checked or not, wrongly");
        built.push_back(
            TokenTree::ident(std::move(t), value, tag == wire::kRawIdent || tag == wire::kUncheckedRawIdent));
        open.back().stream.push_back(built.back());
        break;
      }
      case wire::kIdentAgain: {
        std::uint32_t index = 0;
        if (!r.number(index) || index >= built.size())
          return malformed("truncated or unknown identifier index");
        open.back().stream.push_back(built[index]);
        open.back().stream.back().span = value;
        break;
      }
      case wire::kPunctAlone:
      case wire::kPunctJoint: {
        std::uint8_t c = 0;
        if (!r.byte(c) || !is_wire_punct(static_cast<char>(c)))
          return malformed("truncated or bad punctuation");
        open.back().stream.push_back(TokenTree::punct(
            static_cast<char>(c), tag == wire::kPunctJoint ? Spacing::Joint : Spacing::Alone, value));
        break;
      }
      case wire::kOpenParenthesis:
      case wire::kOpenBrace:
      case wire::kOpenBracket:
      case wire::kOpenNone:
      case wire::kOpenKeptParenthesis:
      case wire::kOpenKeptBrace:
      case wire::kOpenKeptBracket:
      case wire::kOpenKeptNone: {
        if (open.size() > max_depth) return malformed("groups nested too deeply");
        const bool keep = tag >= wire::kOpenKeptParenthesis;
        const auto plain =
            static_cast<std::uint8_t>(keep ? tag - wire::kOpenKeptParenthesis + wire::kOpenParenthesis : tag);
        open.push_back(TokenTree::group(open_tag_delimiter(plain), {}, value));
        keeping.push_back(keep);
        break;
      }
      case wire::kKeptGroupAgain:
      case wire::kKeptGroupLast: {
        std::uint32_t index = 0;
        if (!r.number(index) || index >= kept.size() || !kept[index])
          return malformed("truncated, unknown or used up kept group");
        if (tag == wire::kKeptGroupLast) {
          open.back().stream.push_back(std::move(*kept[index]));
          kept[index].reset();
        } else {
          open.back().stream.push_back(*kept[index]);
        }
        open.back().stream.back().span = value;
        break;
      }
      default:
        return malformed("unknown tag " + std::to_string(tag));
    }
  }
  if (open.size() != 1) return malformed("group not closed");
  if (next != parsed.size()) return malformed("the text holds more trees than taken");
  return std::move(open.front().stream);
}

}  // namespace fenk::syntax
