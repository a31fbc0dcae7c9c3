#include "syntax/quote.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "syntax/lexer.h"
#include "syntax/literals.h"

namespace fenk::syntax {

void Hole::splice_into(TokenStream& out, bool last_use) const {
  if (moved_out_)
    throw InternalError("quote: hole `#" + std::string(name) + "` spliced after its tokens moved out");
  moved_out_ = last_use && owner_ != Owner::None;
  if (last_use && owner_ == Owner::Stream && out.empty() && out.capacity() == 0) {
    out = std::move(owned_);
    owned_.clear();
  } else if (last_use && owner_ == Owner::Stream) {
    out.insert(out.end(), std::make_move_iterator(owned_.begin()), std::make_move_iterator(owned_.end()));
    owned_.clear();
  } else if (last_use && owner_ == Owner::Token) {
    out.push_back(std::move(single_));
  } else {
    out.insert(out.end(), begin(), end());
  }
}

namespace {

// ---- The template path.
//
// Templates are ASCII Rust made of identifiers, punctuation, groups, lifetimes and plain
// string and integer literals. One pass turns such a template into a flat list of pieces
// (nothing allocated per token, no positions kept) with its holes resolved; the output is
// then built with every stream reserved to its final size, owned holes moved in on their
// last use. A template using anything else, and every broken one, goes to the full lexer
// instead, which gives the same tokens (and the errors).

// Matches the full lexer's cap, beyond which it refuses the template.
constexpr std::size_t kMaxGroupDepth = 256;
// Holes per call the template path tracks; a call with more takes the full lexer.
constexpr std::size_t kMaxHoles = 32;

enum class CharClass : std::uint8_t {
  Other,
  Blank,
  Punct,
  Open,
  Close,
  Quote,
  Apostrophe,
  Digit,
  IdentStart
};

constexpr std::array<CharClass, 256> kCharClass = [] {
  std::array<CharClass, 256> table{};
  for (char c : std::string_view("\t\n\v\f\r ")) table[static_cast<unsigned char>(c)] = CharClass::Blank;
  // The full lexer's single-character punctuation.
  for (char c : std::string_view("=<>!~+-*/%^&|@.,;:#$?")) {
    table[static_cast<unsigned char>(c)] = CharClass::Punct;
  }
  for (char c : std::string_view("([{")) table[static_cast<unsigned char>(c)] = CharClass::Open;
  for (char c : std::string_view(")]}")) table[static_cast<unsigned char>(c)] = CharClass::Close;
  table['"'] = CharClass::Quote;
  table['\''] = CharClass::Apostrophe;
  for (int c = '0'; c <= '9'; ++c) table[c] = CharClass::Digit;
  for (int c = 'a'; c <= 'z'; ++c) table[c] = CharClass::IdentStart;
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = CharClass::IdentStart;
  table['_'] = CharClass::IdentStart;
  return table;
}();

CharClass class_of(char c) {
  return kCharClass[static_cast<unsigned char>(c)];
}
bool is_ident_start(char c) {
  return class_of(c) == CharClass::IdentStart;
}
constexpr std::array<bool, 256> kIsIdentContinue = [] {
  std::array<bool, 256> table{};
  for (std::size_t c = 0; c < table.size(); ++c) {
    table[c] = kCharClass[c] == CharClass::IdentStart || kCharClass[c] == CharClass::Digit;
  }
  return table;
}();

bool is_ident_continue(char c) {
  return kIsIdentContinue[static_cast<unsigned char>(c)];
}
bool is_non_ascii(char c) {
  return static_cast<unsigned char>(c) >= 0x80;
}

enum class PieceKind : std::uint8_t { Ident, RawIdent, Punct, Literal, Group, Hole };

struct Piece {
  std::uint32_t offset;  // of the text in the template; Hole: the hole's index
  std::uint32_t length;
  std::uint32_t end;   // Group: index of the first piece after its contents
  std::uint32_t size;  // Group: the token count of its stream, holes spliced
  PieceKind kind;
  Spacing spacing;
  Delimiter delimiter;
};

// A template gives at most one piece per character. Templates up to this size keep their
// pieces on the stack.
constexpr std::size_t kInlinePieces = 512;

struct Pieces {
  explicit Pieces(std::size_t template_size) {
    if (template_size > kInlinePieces) {
      heap.reset(new Piece[template_size]);
      list = heap.get();
    }
  }
  Pieces(const Pieces&) = delete;
  Pieces& operator=(const Pieces&) = delete;

  std::array<Piece, kInlinePieces> inline_list;
  std::unique_ptr<Piece[]> heap;
  Piece* list = inline_list.data();
  std::uint32_t count = 0;
  std::uint32_t top_size = 0;
  std::array<std::uint32_t, kMaxHoles> uses{};
};

// Lexes a template in the subset above; false when it is outside it (or broken).
class TemplateLexer {
 public:
  TemplateLexer(std::string_view src, std::initializer_list<Hole> holes, Pieces& out)
      : src_(src), holes_(holes), out_(out) {}

  bool run() {
    while (pos_ < src_.size()) {
      const char c = src_[pos_];
      switch (class_of(c)) {
        case CharClass::Blank:
          // Indentation comes in runs.
          do {
            ++pos_;
          } while (pos_ < src_.size() && class_of(src_[pos_]) == CharClass::Blank);
          break;
        case CharClass::Punct:
          if (!punct(c)) return false;
          break;
        case CharClass::Open:
          if (!open(c)) return false;
          break;
        case CharClass::Close:
          if (!close(c)) return false;
          break;
        case CharClass::Quote:
          if (!string()) return false;
          break;
        case CharClass::Apostrophe:
          if (!lifetime()) return false;
          break;
        case CharClass::Digit:
          if (!integer()) return false;
          break;
        case CharClass::IdentStart:
          if (!ident()) return false;
          break;
        case CharClass::Other:
          return false;
      }
    }
    out_.top_size = size_;
    return depth_ == 0;
  }

 private:
  static constexpr std::uint32_t kNoHash = UINT32_MAX;

  char at(std::size_t i) const { return i < src_.size() ? src_[i] : '\0'; }

  void push(PieceKind kind, std::size_t offset, std::size_t length, Spacing spacing = Spacing::Alone,
            Delimiter delimiter = Delimiter::None) {
    const auto start = static_cast<std::uint32_t>(offset);
    out_.list[out_.count++] =
        Piece{start, static_cast<std::uint32_t>(length), 0, 0, kind, spacing, delimiter};
    ++size_;
    hash_ = kNoHash;
  }

  // Past the identifier characters from `i`. A non-ASCII one after them would continue the
  // identifier; it stops the template path when the main loop reaches it.
  std::size_t ident_end(std::size_t i) const {
    while (i < src_.size() && is_ident_continue(src_[i])) ++i;
    return i;
  }

  bool punct(char c) {
    const char next = at(pos_ + 1);
    if (c == '/' && (next == '/' || next == '*')) return false;  // a comment
    const bool joint = class_of(next) == CharClass::Punct;
    push(PieceKind::Punct, pos_, 1, joint ? Spacing::Joint : Spacing::Alone);
    if (c == '#') hash_ = out_.count - 1;
    ++pos_;
    return true;
  }

  bool open(char c) {
    if (depth_ >= kMaxGroupDepth) return false;
    const Delimiter delimiter = c == '('   ? Delimiter::Parenthesis
                                : c == '[' ? Delimiter::Bracket
                                           : Delimiter::Brace;
    push(PieceKind::Group, pos_, 1, Spacing::Alone, delimiter);
    stack_[depth_++] = Frame{out_.count - 1, size_};
    size_ = 0;
    ++pos_;
    return true;
  }

  bool close(char c) {
    if (depth_ == 0) return false;
    const Frame frame = stack_[depth_ - 1];
    Piece& group = out_.list[frame.group];
    const char expected = group.delimiter == Delimiter::Parenthesis ? ')'
                          : group.delimiter == Delimiter::Bracket   ? ']'
                                                                    : '}';
    if (c != expected) return false;
    group.end = out_.count;
    group.size = size_;
    size_ = frame.parent_size;
    --depth_;
    hash_ = kNoHash;
    ++pos_;
    return true;
  }

  // `"..."` with any escapes and an optional suffix.
  bool string() {
    std::size_t i = pos_ + 1;
    while (true) {
      if (i >= src_.size() || is_non_ascii(src_[i])) return false;
      const char c = src_[i++];
      if (c == '\\') {
        if (i < src_.size() && is_non_ascii(src_[i])) return false;
        ++i;
      } else if (c == '"') {
        break;
      }
    }
    return literal_with_suffix(i);
  }

  // The literal from `pos_` ends at `i` or after an identifier suffix there.
  bool literal_with_suffix(std::size_t i) {
    if (i < src_.size() && is_ident_start(src_[i])) i = ident_end(i);
    push(PieceKind::Literal, pos_, i - pos_);
    pos_ = i;
    return true;
  }

  // `'name`; character literals take the full lexer.
  bool lifetime() {
    const char first = at(pos_ + 1);
    if (!is_ident_start(first)) return false;
    if (first == 'r' && at(pos_ + 2) == '#') return false;  // maybe a raw lifetime
    const std::size_t end = ident_end(pos_ + 2);
    if (at(end) == '\'') return false;
    push(PieceKind::Punct, pos_, 1, Spacing::Joint);
    push(PieceKind::Ident, pos_ + 1, end - (pos_ + 1));
    pos_ = end;
    return true;
  }

  // Decimal digits and `_`, an optional suffix; floats and prefixed bases take the full lexer.
  bool integer() {
    std::size_t i = pos_ + 1;
    if (src_[pos_] == '0' && (at(i) == 'b' || at(i) == 'o' || at(i) == 'x')) return false;
    while (i < src_.size() && (class_of(src_[i]) == CharClass::Digit || src_[i] == '_')) ++i;
    if (at(i) == '.' && at(i + 1) != '.') return false;
    if (at(i) == 'e' || at(i) == 'E') return false;
    return literal_with_suffix(i);
  }

  bool ident() {
    const char c0 = src_[pos_];
    const char c1 = at(pos_ + 1);
    // Prefixed literals (`b'x'`, `b"x"`, `c"x"`, `br"x"`, `r"x"`, `r#"x"#`) and raw identifiers.
    if ((c0 == 'b' || c0 == 'c' || c0 == 'r') && (c1 == '"' || c1 == '\'' || c1 == '#' || c1 == 'r')) {
      if (c0 == 'r' && c1 == '#') return raw_ident();
      if (c1 != 'r') return false;
      const char c2 = at(pos_ + 2);
      if (c0 != 'r' && (c2 == '"' || c2 == '#')) return false;
    }
    const std::size_t end = ident_end(pos_);
    if (hash_ != kNoHash) {
      // `#name`: the `#` piece becomes the hole.
      const std::string_view name = src_.substr(pos_, end - pos_);
      std::size_t index = 0;
      for (const Hole& hole : holes_) {
        if (hole.name == name) break;
        ++index;
      }
      if (index == holes_.size()) return false;  // the full lexer path reports it
      const Hole& hole = holes_.begin()[index];
      Piece& piece = out_.list[hash_];
      piece.kind = PieceKind::Hole;
      piece.offset = static_cast<std::uint32_t>(index);
      size_ = size_ - 1 + static_cast<std::uint32_t>(hole.size());
      ++out_.uses[index];
      hash_ = kNoHash;
    } else {
      push(PieceKind::Ident, pos_, end - pos_);
    }
    pos_ = end;
    return true;
  }

  // At `r#`.
  bool raw_ident() {
    if (!is_ident_start(at(pos_ + 2))) return false;
    const std::size_t end = ident_end(pos_ + 2);
    const std::string_view name = src_.substr(pos_ + 2, end - (pos_ + 2));
    if (name == "_" || name == "crate" || name == "self" || name == "super" || name == "Self") return false;
    push(PieceKind::RawIdent, pos_ + 2, name.size());
    pos_ = end;
    return true;
  }

  std::string_view src_;
  std::initializer_list<Hole> holes_;
  Pieces& out_;
  std::size_t pos_ = 0;
  // The open groups: each one's piece and the size of the stream it sits in so far.
  struct Frame {
    std::uint32_t group;
    std::uint32_t parent_size;
  };
  std::size_t depth_ = 0;
  std::array<Frame, kMaxGroupDepth> stack_;
  // The token count of the stream being lexed.
  std::uint32_t size_ = 0;
  // The index of the piece just pushed when it is a `#`, which an identifier turns into a hole.
  std::uint32_t hash_ = kNoHash;
};

class TemplateBuilder {
 public:
  TemplateBuilder(std::string_view src, SpanId span, std::initializer_list<Hole> holes, Pieces& pieces)
      : src_(src), span_(span), holes_(holes), pieces_(pieces) {}

  TokenStream run() {
    TokenStream out;
    build(out, 0, pieces_.count, pieces_.top_size);
    return out;
  }

 private:
  // Fills the empty `out` with the `size` tokens of pieces [begin, end). Lexing capped the
  // group depth, so this recursion is bounded.
  void build(TokenStream& out, std::uint32_t begin, std::uint32_t end, std::uint32_t size) {
    // A stream that is one hole (`{ #body }`) can take the hole's vector whole.
    if (end - begin != 1 || pieces_.list[begin].kind != PieceKind::Hole) out.reserve(size);
    for (std::uint32_t i = begin; i < end;) {
      const Piece& piece = pieces_.list[i];
      if (piece.kind == PieceKind::Hole) {
        // A template punct before a hole was lexed as joined to the `#`; it stands alone.
        if (!out.empty() && out.back().kind == TokenKind::Punct) out.back().spacing = Spacing::Alone;
        holes_.begin()[piece.offset].splice_into(out, --pieces_.uses[piece.offset] == 0);
        ++i;
        continue;
      }
      TokenTree& token = out.emplace_back();
      token.span = span_;
      switch (piece.kind) {
        case PieceKind::Ident:
        case PieceKind::RawIdent:
          token.kind = TokenKind::Ident;
          token.raw = piece.kind == PieceKind::RawIdent;
          token.text.assign(src_.data() + piece.offset, piece.length);
          ++i;
          break;
        case PieceKind::Punct:
          token.kind = TokenKind::Punct;
          token.spacing = piece.spacing;
          token.text.assign(1, src_[piece.offset]);
          ++i;
          break;
        case PieceKind::Literal:
          token.kind = TokenKind::Literal;
          token.text.assign(src_.data() + piece.offset, piece.length);
          ++i;
          break;
        case PieceKind::Group:
          token.kind = TokenKind::Group;
          token.delimiter = piece.delimiter;
          build(token.stream, i + 1, piece.end, piece.size);
          i = piece.end;
          break;
        case PieceKind::Hole:
          break;
      }
    }
  }

  std::string_view src_;
  SpanId span_;
  std::initializer_list<Hole> holes_;
  Pieces& pieces_;
};

// ---- The full lexer path.

const Hole* find_hole(std::initializer_list<Hole> holes, std::string_view name) {
  for (const Hole& hole : holes) {
    if (hole.name == name) return &hole;
  }
  return nullptr;
}

// The lexer caps group depth, so this recursion is bounded.
TokenStream splice(TokenStream&& tokens, std::initializer_list<Hole> holes, std::string_view tmpl) {
  TokenStream out;
  out.reserve(tokens.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    TokenTree& token = tokens[i];
    if (token.is_punct('#') && i + 1 < tokens.size() && tokens[i + 1].is_ident() && !tokens[i + 1].raw) {
      const Hole* hole = find_hole(holes, tokens[i + 1].text);
      if (hole == nullptr) {
        throw InternalError("quote: unknown hole `#" + tokens[i + 1].text +
                            "` in template: " + std::string(tmpl));
      }
      // A template punct before a hole was lexed as joined to the `#`; it stands alone.
      if (!out.empty() && out.back().kind == TokenKind::Punct) out.back().spacing = Spacing::Alone;
      hole->splice_into(out, false);
      ++i;
      continue;
    }
    if (token.kind == TokenKind::Group) token.stream = splice(std::move(token.stream), holes, tmpl);
    out.push_back(std::move(token));
  }
  return out;
}

}  // namespace

TokenStream quote(SpanId span, std::string_view tmpl, std::initializer_list<Hole> holes) {
  if (holes.size() <= kMaxHoles && tmpl.size() < UINT32_MAX) {
    Pieces pieces(tmpl.size());
    if (TemplateLexer(tmpl, holes, pieces).run()) return TemplateBuilder(tmpl, span, holes, pieces).run();
  }
  auto lexed = lex_with_span(tmpl, span);
  if (!lexed.ok()) {
    const std::string message = lexed.error().messages.empty() ? "" : lexed.error().messages.front().message;
    throw InternalError("quote: template does not lex (" + message + "): " + std::string(tmpl));
  }
  return splice(lexed.take(), holes, tmpl);
}

TokenTree string_literal(std::string_view value, SpanId span) {
  return TokenTree::literal(string_literal_text(value), span);
}

TokenTree char_literal(std::string_view utf8_char, SpanId span) {
  return TokenTree::literal(char_literal_text(utf8_char), span);
}

TokenTree integer_literal(std::uint64_t value, std::string_view suffix, SpanId span) {
  return TokenTree::literal(std::to_string(value) + std::string(suffix), span);
}

TokenTree ident(std::string_view text, SpanId span) {
  if (text.size() > 2 && text.substr(0, 2) == "r#")
    return TokenTree::ident(std::string(text.substr(2)), span, true);
  return TokenTree::ident(std::string(text), span);
}

}  // namespace fenk::syntax
