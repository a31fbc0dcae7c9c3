/*
 * Cuts names into words and rebuilds them in different case styles, one decoded character at a
 * time. The style functions all run through `convert`, which takes the words from `split_words`
 * and hands the first word to one transform and the later ones to another. The transforms append
 * to a shared output string, so no temporary string is made per transformed word. Lowercasing a
 * whole text is separate from lowercasing a word, because the form of a sigma depends on its
 * neighbours in the text.
 */
#include "syntax/case.h"

#include <cstddef>

#include "syntax/unicode.h"

namespace fenk::syntax {

namespace {

constexpr char32_t kCapitalSigma = 0x3A3;
constexpr char32_t kFinalSigma = 0x3C2;

struct CharAt {
  char32_t code_point;
  std::size_t offset;
  std::size_t length;
};

std::vector<CharAt> decode_with_offsets(std::string_view text) {
  std::vector<CharAt> chars;
  // The byte count is an upper bound on the number of characters, since each one takes at least
  // one byte.
  chars.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    const DecodedChar decoded = decode_utf8(text, offset);
    chars.push_back({decoded.code_point, offset, decoded.length});
    offset += decoded.length;
  }
  return chars;
}

// The case last seen inside the current word; `kBoundary` means that no cased character has been
// recorded since the word began.
enum class Mode { kBoundary, kLower, kUpper };

// Appends the words of the piece chars[begin, end), which holds only alphanumeric characters.
void split_piece(std::string_view text, const std::vector<CharAt>& chars, std::size_t begin, std::size_t end,
                 std::vector<std::string>& words) {
  auto add_word = [&](std::size_t first, std::size_t past_last) {
    const std::size_t from = chars[first].offset;
    // Character indexes are turned back into byte offsets here, so a word is cut from the original
    // text and multi-byte characters stay whole. The range must hold at least one character.
    const std::size_t to = chars[past_last - 1].offset + chars[past_last - 1].length;
    words.emplace_back(text.substr(from, to - from));
  };
  Mode mode = Mode::kBoundary;
  std::size_t word_begin = begin;
  // The loop stops one short of the end because each step looks at a pair of characters; the last
  // word is added after it.
  for (std::size_t i = begin; i + 1 < end; ++i) {
    const char32_t c = chars[i].code_point;
    const char32_t next = chars[i + 1].code_point;
    // A digit or uncased letter keeps the current mode. In "HTTP2Server" the `2` stays in upper
    // mode, so the split comes at `S`, which is followed by `e`, and gives "HTTP2" and "Server".
    const Mode candidate = is_lowercase(c) ? Mode::kLower : is_uppercase(c) ? Mode::kUpper : mode;
    if (candidate == Mode::kLower && is_uppercase(next)) {
      add_word(word_begin, i + 1);
      word_begin = i + 1;
      mode = Mode::kBoundary;
    } else if (mode == Mode::kUpper && is_uppercase(c) && is_lowercase(next)) {
      // Upper mode was set by an earlier character of this word, so the word is not empty.
      add_word(word_begin, i);
      // The uppercase character at `i` opens the new word: in "XMLParser" the split at `P` leaves
      // "XML" behind and starts "Parser".
      word_begin = i;
      mode = Mode::kBoundary;
    } else {
      mode = candidate;
    }
  }
  add_word(word_begin, end);
}

void append_mapping(std::string& out, const CaseMapping& mapping) {
  for (char32_t c : mapping) append_utf8(out, c);
}

void append_lowercase_word(std::string& out, std::string_view word) {
  for (std::size_t offset = 0; offset < word.size();) {
    const DecodedChar decoded = decode_utf8(word, offset);
    offset += decoded.length;
    // `offset` has already moved past this character, so equality with the size means it is the
    // last one. A word that is a lone capital sigma also takes the final form.
    if (decoded.code_point == kCapitalSigma && offset == word.size()) {
      append_utf8(out, kFinalSigma);
    } else {
      append_mapping(out, to_lower_full(decoded.code_point));
    }
  }
}

void append_uppercase_word(std::string& out, std::string_view word) {
  for (std::size_t offset = 0; offset < word.size();) {
    const DecodedChar decoded = decode_utf8(word, offset);
    offset += decoded.length;
    append_mapping(out, to_upper_full(decoded.code_point));
  }
}

void append_capitalised_word(std::string& out, std::string_view word) {
  // `decode_utf8` below needs a first character to read.
  if (word.empty()) return;
  const DecodedChar first = decode_utf8(word, 0);
  append_mapping(out, to_upper_full(first.code_point));
  append_lowercase_word(out, word.substr(first.length));
}

using WordTransform = void (*)(std::string& out, std::string_view word);

std::string convert(std::string_view text, std::string_view separator, WordTransform first_word,
                    WordTransform later_words) {
  std::string out;
  out.reserve(text.size() + 8);
  bool first = true;
  for (const std::string& word : split_words(text)) {
    // The separator is written before each later word, so none appears at either end; a text
    // without words gives an empty string.
    if (first) {
      first_word(out, word);
      first = false;
    } else {
      out.append(separator);
      later_words(out, word);
    }
  }
  return out;
}

// Whether, skipping case-ignorable characters from `from` in steps of `step` (+1 or -1), the
// first other character is cased.
bool cased_beyond(const std::u32string& chars, std::ptrdiff_t from, std::ptrdiff_t step) {
  // The index is signed so that stepping backwards from the first character gives -1 and ends the
  // loop.
  const auto size = static_cast<std::ptrdiff_t>(chars.size());
  for (std::ptrdiff_t i = from; i >= 0 && i < size; i += step) {
    const char32_t c = chars[static_cast<std::size_t>(i)];
    if (!is_case_ignorable(c)) return is_cased(c);
  }
  return false;
}

}  // namespace

std::vector<std::string> split_words(std::string_view text) {
  const std::vector<CharAt> chars = decode_with_offsets(text);
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < chars.size()) {
    if (!is_alphanumeric(chars[i].code_point)) {
      ++i;
      continue;
    }
    // The piece grows to the longest alphanumeric run, so neighbouring separators, as in
    // "dry--run", give no empty piece.
    std::size_t end = i + 1;
    while (end < chars.size() && is_alphanumeric(chars[end].code_point)) ++end;
    split_piece(text, chars, i, end, words);
    i = end;
  }
  return words;
}

std::string to_camel_case(std::string_view text) {
  return convert(text, "", append_lowercase_word, append_capitalised_word);
}

std::string to_kebab_case(std::string_view text) {
  return convert(text, "-", append_lowercase_word, append_lowercase_word);
}

std::string to_pascal_case(std::string_view text) {
  return convert(text, "", append_capitalised_word, append_capitalised_word);
}

std::string to_screaming_snake_case(std::string_view text) {
  return convert(text, "_", append_uppercase_word, append_uppercase_word);
}

std::string to_snake_case(std::string_view text) {
  return convert(text, "_", append_lowercase_word, append_lowercase_word);
}

std::string lowercase_word(std::string_view word) {
  std::string out;
  append_lowercase_word(out, word);
  return out;
}

std::string uppercase_word(std::string_view word) {
  std::string out;
  append_uppercase_word(out, word);
  return out;
}

std::string capitalise_word(std::string_view word) {
  std::string out;
  append_capitalised_word(out, word);
  return out;
}

std::string lowercase_string(std::string_view text) {
  const std::u32string chars = decode_utf8_string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    if (c == kCapitalSigma) {
      const auto at = static_cast<std::ptrdiff_t>(i);
      // In "ΣΑΣ" the first sigma has nothing before it and becomes `σ`; the last has `Α` before it
      // and nothing after, and becomes `ς`. A lone sigma gives `σ` here, unlike in
      // `lowercase_word`.
      const bool final_position = cased_beyond(chars, at - 1, -1) && !cased_beyond(chars, at + 1, 1);
      append_utf8(out, final_position ? kFinalSigma : to_lower_full(c).code_points[0]);
    } else {
      append_mapping(out, to_lower_full(c));
    }
  }
  return out;
}

std::string trim_whitespace(std::string_view text) {
  // `begin` equal to the size means that no visible character was found yet. For " a b " it
  // becomes 1, while `end` moves to 2 and then 4, so the inner blank is kept and the result is "a
  // b".
  std::size_t begin = text.size();
  std::size_t end = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const DecodedChar decoded = decode_utf8(text, offset);
    if (!is_whitespace(decoded.code_point)) {
      if (begin == text.size()) begin = offset;
      end = offset + decoded.length;
    }
    offset += decoded.length;
  }
  // A blank text leaves `end` at 0, so this also covers the empty text.
  if (begin >= end) return {};
  return std::string(text.substr(begin, end - begin));
}

bool is_blank(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    const DecodedChar decoded = decode_utf8(text, offset);
    if (!is_whitespace(decoded.code_point)) return false;
    offset += decoded.length;
  }
  return true;
}

}  // namespace fenk::syntax
