#include "syntax/quote.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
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
// (nothing allocated per token, no positions kept), which is kept for the life of the
// process: each template is lexed once. A call then resolves the holes by name and builds
// the output with every stream reserved to its final size, owned holes moved in on their
// last use. A template using anything else, and every broken one, goes to the full lexer
// instead, which gives the same tokens (and the errors).

// Matches the full lexer's cap, beyond which it refuses the template.
constexpr std::size_t kMaxGroupDepth = 256;
// Holes per call the template path tracks; a call with more takes the full lexer.
constexpr std::size_t kMaxHoles = 32;
// `#name` places per template the template path resolves; a template with more takes the
// full lexer.
constexpr std::size_t kMaxHolePlaces = 64;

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

CharClass template_char_class(char c) {
  return kCharClass[static_cast<unsigned char>(c)];
}
bool is_ident_start(char c) {
  return template_char_class(c) == CharClass::IdentStart;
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
  std::uint32_t offset;  // of the text in the template (Hole: of its name)
  std::uint32_t length;
  std::uint32_t end;  // Group: index of the first piece after its contents; Hole: its place number
  PieceKind kind;
  Spacing spacing;
  Delimiter delimiter;
  std::uint32_t level = 0;  // Group: the index of its contents' Level
};

// One stream of a template (the whole template is level 0, each group's contents one more):
// how many tokens it has besides its holes, and which hole places sit directly in it, so
// that a call sizes the stream without walking it.
struct Level {
  std::uint32_t fixed = 0;
  std::uint32_t places_begin = 0;  // in LexedTemplate::level_places
  std::uint32_t places_end = 0;
};

// Lexes a template in the subset above into `out` (at most one piece per character); false
// when it is outside it (or broken).
class TemplateLexer {
 public:
  TemplateLexer(std::string_view src, Piece* out) : src_(src), out_(out) {}

  bool run() {
    while (pos_ < src_.size()) {
      const char c = src_[pos_];
      switch (template_char_class(c)) {
        case CharClass::Blank:
          // Indentation comes in runs.
          do {
            ++pos_;
          } while (pos_ < src_.size() && template_char_class(src_[pos_]) == CharClass::Blank);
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
    return depth_ == 0;
  }

  std::uint32_t count() const { return count_; }

 private:
  static constexpr std::uint32_t kNoHash = UINT32_MAX;

  char at(std::size_t i) const { return i < src_.size() ? src_[i] : '\0'; }

  void push(PieceKind kind, std::size_t offset, std::size_t length, Spacing spacing = Spacing::Alone,
            Delimiter delimiter = Delimiter::None) {
    out_[count_++] = Piece{
        static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(length), 0, kind, spacing, delimiter};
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
    const bool joint = template_char_class(next) == CharClass::Punct;
    push(PieceKind::Punct, pos_, 1, joint ? Spacing::Joint : Spacing::Alone);
    if (c == '#') hash_ = count_ - 1;
    ++pos_;
    return true;
  }

  bool open(char c) {
    if (depth_ >= kMaxGroupDepth) return false;
    const Delimiter delimiter = c == '('   ? Delimiter::Parenthesis
                                : c == '[' ? Delimiter::Bracket
                                           : Delimiter::Brace;
    push(PieceKind::Group, pos_, 1, Spacing::Alone, delimiter);
    stack_[depth_++] = count_ - 1;
    ++pos_;
    return true;
  }

  bool close(char c) {
    if (depth_ == 0) return false;
    Piece& group = out_[stack_[depth_ - 1]];
    const char expected = group.delimiter == Delimiter::Parenthesis ? ')'
                          : group.delimiter == Delimiter::Bracket   ? ']'
                                                                    : '}';
    if (c != expected) return false;
    group.end = count_;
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
    while (i < src_.size() && (template_char_class(src_[i]) == CharClass::Digit || src_[i] == '_')) ++i;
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
      // `#name`: the `#` piece becomes the hole, found by its name at each call.
      if (places_ == kMaxHolePlaces) return false;
      Piece& piece = out_[hash_];
      piece.kind = PieceKind::Hole;
      piece.offset = static_cast<std::uint32_t>(pos_);
      piece.length = static_cast<std::uint32_t>(end - pos_);
      piece.end = places_++;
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
  Piece* out_;
  std::uint32_t count_ = 0;
  std::uint32_t places_ = 0;
  std::size_t pos_ = 0;
  std::size_t depth_ = 0;
  std::array<std::uint32_t, kMaxGroupDepth> stack_;  // the open groups' pieces
  // The index of the piece just pushed when it is a `#`, which an identifier turns into a hole.
  std::uint32_t hash_ = kNoHash;
};

// A template as lexed once: its text (to tell it from another text later at the same
// address), its pieces, its levels and where its holes are; no pieces when it is outside the
// subset.
struct LexedTemplate {
  const char* address = nullptr;
  std::string text;
  std::vector<Piece> pieces;
  std::vector<Level> levels;
  std::vector<std::uint8_t> level_places;  // hole place numbers, grouped by level
  std::vector<std::uint32_t> hole_pieces;  // by place number: the hole's piece
  bool in_subset = false;
};

// Describes the stream of pieces [begin, end) as a new level and, recursively, the groups in
// it; returns the level's index. Lexing capped the group depth, so the recursion is bounded.
std::uint32_t describe_level(LexedTemplate& lexed, std::uint32_t begin, std::uint32_t end) {
  const auto index = static_cast<std::uint32_t>(lexed.levels.size());
  lexed.levels.emplace_back();
  Level level;
  level.places_begin = static_cast<std::uint32_t>(lexed.level_places.size());
  for (std::uint32_t i = begin; i < end;) {
    const Piece& piece = lexed.pieces[i];
    if (piece.kind == PieceKind::Hole) {
      lexed.level_places.push_back(static_cast<std::uint8_t>(piece.end));
    } else {
      ++level.fixed;
    }
    i = piece.kind == PieceKind::Group ? piece.end : i + 1;
  }
  level.places_end = static_cast<std::uint32_t>(lexed.level_places.size());
  lexed.levels[index] = level;
  for (std::uint32_t i = begin; i < end;) {
    Piece& piece = lexed.pieces[i];  // the recursion adds levels, never pieces
    if (piece.kind == PieceKind::Group) {
      piece.level = describe_level(lexed, i + 1, piece.end);
      i = piece.end;
    } else {
      ++i;
    }
  }
  return index;
}

std::unique_ptr<LexedTemplate> lex_template(std::string_view tmpl) {
  auto lexed = std::make_unique<LexedTemplate>();
  lexed->address = tmpl.data();
  lexed->text = std::string(tmpl);
  std::unique_ptr<Piece[]> pieces(new Piece[tmpl.size()]);
  TemplateLexer lexer(tmpl, pieces.get());
  lexed->in_subset = lexer.run();
  if (lexed->in_subset) {
    lexed->pieces.assign(pieces.get(), pieces.get() + lexer.count());
    for (std::uint32_t i = 0; i < lexer.count(); ++i) {
      const Piece& piece = lexed->pieces[i];
      if (piece.kind != PieceKind::Hole) continue;
      if (lexed->hole_pieces.size() <= piece.end) lexed->hole_pieces.resize(piece.end + 1);
      lexed->hole_pieces[piece.end] = i;
    }
    describe_level(*lexed, 0, lexer.count());
  }
  return lexed;
}

// The templates lexed so far, by the address of their text. A slot, once set, is never
// changed, and what it points to never changes: calls on any thread read them without a
// lock. The entries live as long as the process. A text at a known address that differs from
// the one lexed there (a template that was no literal), and every text past a full table,
// is lexed on each call instead.
constexpr std::size_t kTemplateSlots = 2048;
constexpr std::size_t kTemplateProbes = 16;

const LexedTemplate* cached_template(std::string_view tmpl) {
  static std::array<std::atomic<const LexedTemplate*>, kTemplateSlots> slots{};
  const auto address = reinterpret_cast<std::uintptr_t>(tmpl.data());
  std::size_t slot = static_cast<std::size_t>((address >> 3) * 0x9E3779B97F4A7C15ull >> 40);
  for (std::size_t probe = 0; probe < kTemplateProbes; ++probe, ++slot) {
    std::atomic<const LexedTemplate*>& entry = slots[slot % kTemplateSlots];
    const LexedTemplate* known = entry.load(std::memory_order_acquire);
    if (known == nullptr) {
      std::unique_ptr<LexedTemplate> fresh = lex_template(tmpl);
      if (entry.compare_exchange_strong(known, fresh.get(), std::memory_order_acq_rel))
        return fresh.release();
      // Another thread filled the slot first; `known` is its entry.
    }
    if (known->address == tmpl.data()) return known->text == tmpl ? known : nullptr;
  }
  return nullptr;
}

class TemplateBuilder {
 public:
  TemplateBuilder(const LexedTemplate& lexed, SpanId span, std::initializer_list<Hole> holes,
                  const std::uint8_t* hole_of_place, std::uint8_t* uses)
      : src_(lexed.text),
        lexed_(lexed),
        span_(span),
        holes_(holes),
        pieces_(lexed.pieces.data()),
        hole_of_place_(hole_of_place),
        uses_(uses) {}

  TokenStream run() {
    TokenStream out;
    build(out, 0, static_cast<std::uint32_t>(lexed_.pieces.size()), 0);
    return out;
  }

 private:
  // Fills the empty `out` with the tokens of pieces [begin, end), the stream of `level`.
  // Lexing capped the group depth, so this recursion is bounded.
  void build(TokenStream& out, std::uint32_t begin, std::uint32_t end, std::uint32_t level_index) {
    const Level& level = lexed_.levels[level_index];
    // A stream that is one hole (`{ #body }`) can take the hole's vector whole.
    if (level.fixed != 0 || level.places_end - level.places_begin != 1) {
      std::size_t size = level.fixed;
      for (std::uint32_t p = level.places_begin; p < level.places_end; ++p) {
        size += holes_.begin()[hole_of_place_[lexed_.level_places[p]]].size();
      }
      out.reserve(size);
    }
    for (std::uint32_t i = begin; i < end;) {
      const Piece& piece = pieces_[i];
      if (piece.kind == PieceKind::Hole) {
        // A template punct before a hole was lexed as joined to the `#`; it stands alone.
        if (!out.empty() && out.back().kind == TokenKind::Punct) out.back().spacing = Spacing::Alone;
        const std::uint8_t hole = hole_of_place_[piece.end];
        holes_.begin()[hole].splice_into(out, --uses_[hole] == 0);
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
          // Appending to the fresh, empty text is cheaper than assigning it.
          token.text.append(src_.data() + piece.offset, piece.length);
          ++i;
          break;
        case PieceKind::Punct:
          token.kind = TokenKind::Punct;
          token.spacing = piece.spacing;
          token.text.push_back(src_[piece.offset]);
          ++i;
          break;
        case PieceKind::Literal:
          token.kind = TokenKind::Literal;
          token.text.append(src_.data() + piece.offset, piece.length);
          ++i;
          break;
        case PieceKind::Group:
          token.kind = TokenKind::Group;
          token.delimiter = piece.delimiter;
          build(token.stream, i + 1, piece.end, piece.level);
          i = piece.end;
          break;
        case PieceKind::Hole:
          break;
      }
    }
  }

  std::string_view src_;
  const LexedTemplate& lexed_;
  SpanId span_;
  std::initializer_list<Hole> holes_;
  const Piece* pieces_;
  const std::uint8_t* hole_of_place_;
  std::uint8_t* uses_;
};

// Builds the template from its pieces, or nullopt when a hole's name is none of `holes` (the
// full lexer path reports it).
std::optional<TokenStream> build_template(const LexedTemplate& lexed, SpanId span,
                                          std::initializer_list<Hole> holes) {
  std::array<std::uint8_t, kMaxHolePlaces> hole_of_place{};
  std::array<std::uint8_t, kMaxHoles> uses{};
  for (std::size_t place = 0; place < lexed.hole_pieces.size(); ++place) {
    const Piece& piece = lexed.pieces[lexed.hole_pieces[place]];
    const std::string_view name = std::string_view(lexed.text).substr(piece.offset, piece.length);
    std::size_t index = 0;
    for (const Hole& hole : holes) {
      if (hole.name == name) break;
      ++index;
    }
    if (index == holes.size()) return std::nullopt;
    hole_of_place[place] = static_cast<std::uint8_t>(index);
    ++uses[index];
  }
  return TemplateBuilder(lexed, span, holes, hole_of_place.data(), uses.data()).run();
}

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
    const LexedTemplate* lexed = cached_template(tmpl);
    std::unique_ptr<LexedTemplate> once;  // a template the cache does not keep, lexed for this call
    if (lexed == nullptr) {
      once = lex_template(tmpl);
      lexed = once.get();
    }
    if (lexed->in_subset) {
      if (auto built = build_template(*lexed, span, holes)) return std::move(*built);
    }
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
  TokenTree t;
  t.kind = TokenKind::Ident;
  t.span = span;
  t.raw = text.size() > 2 && text.substr(0, 2) == "r#";
  if (t.raw) text.remove_prefix(2);
  // Straight into the token's text, with no string in between.
  t.text.assign(text.data(), text.size());
  return t;
}

}  // namespace fenk::syntax
