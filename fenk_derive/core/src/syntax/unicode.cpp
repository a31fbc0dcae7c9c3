/*
 * Decodes and encodes UTF-8, classifies code points and maps their case. Malformed bytes and
 * unencodable code points become the replacement character instead of raising an error. Most
 * queries answer ASCII by direct comparison and send the rest to tables, which are searched by
 * bisection and so must be sorted by code point, with ranges that do not overlap. The functions
 * keep no state between calls.
 */
#include "syntax/unicode.h"

#include <algorithm>
#include <iterator>

namespace fenk::syntax {

namespace {

bool is_continuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
  return byte >= low && byte <= high;
}

bool in_ranges(std::span<const detail::CodePointRange> ranges, char32_t c) {
  // Finds the first range that starts beyond `c`; only the range before it can contain `c`. With
  // ranges 10-20 and 30-40, 25 lands on the second, and the first ends at 20, so the answer is
  // false. For 5 there is no earlier range at all.
  auto after = std::upper_bound(
      ranges.begin(), ranges.end(), c,
      [](char32_t value, const detail::CodePointRange& range) { return value < range.first; });
  return after != ranges.begin() && c <= std::prev(after)->last;
}

CaseMapping single(char32_t c) {
  return CaseMapping{{c, 0, 0}, 1};
}

CaseMapping look_up_mapping(const detail::CaseMapTable& table, char32_t c) {
  auto entry = std::lower_bound(table.entries.begin(), table.entries.end(), c,
                                [](const detail::CaseMapEntry& e, char32_t value) { return e.from < value; });
  // A code point without an entry maps to itself.
  if (entry == table.entries.end() || entry->from != c) return single(c);
  // The flag bit tells how to read `to`: clear, it is the mapped code point; set, the remaining
  // bits index the table of longer mappings.
  if ((entry->to & detail::kMultiCaseMapping) == 0) return single(entry->to);
  const detail::MultiCaseMapping& multi = table.multi[entry->to & ~detail::kMultiCaseMapping];
  // A zero third code point marks a mapping of two, so the count is 2 or 3.
  return CaseMapping{{multi.code_points[0], multi.code_points[1], multi.code_points[2]},
                     multi.code_points[2] != 0 ? 3u : 2u};
}

bool is_ascii_lower(char32_t c) {
  return c >= 'a' && c <= 'z';
}
bool is_ascii_upper(char32_t c) {
  return c >= 'A' && c <= 'Z';
}

}  // namespace

DecodedChar decode_utf8(std::string_view text, std::size_t offset) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
  // Read without a bounds check, so `offset` must be less than `text.size()`.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};

  std::size_t length = 0;
  char32_t code_point = 0;
  // The range of the second byte rules out overlong forms, surrogates and values past U+10FFFF.
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0F;
    // E0 A0 80 is U+0800, the first code point that needs three bytes; ED 9F BF is U+D7FF, the
    // last before the surrogates.
    if (lead == 0xE0) second_low = 0xA0;
    if (lead == 0xED) second_high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07;
    // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two ends of the four-byte range.
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;
  } else {
    return {kReplacementCharacter, 1};
  }

  for (std::size_t i = 1; i < length; ++i) {
    const bool fits = offset + i < text.size() &&
                      (i == 1 ? is_continuation(byte(i), second_low, second_high) : is_continuation(byte(i)));
    // Consumes just the bytes that fitted, so the offending byte is decoded afresh. E2 82 41 gives
    // one replacement of length 2, and the next call yields `A`.
    if (!fits) return {kReplacementCharacter, i};
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  return {code_point, length};
}

void append_utf8(std::string& out, char32_t code_point) {
  // Surrogates and values past U+10FFFF have no valid UTF-8 form.
  if ((code_point >= 0xD800 && code_point <= 0xDFFF) || code_point > 0x10FFFF) {
    code_point = kReplacementCharacter;
  }
  if (code_point < 0x80) {
    out.push_back(static_cast<char>(code_point));
  } else if (code_point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code_point >> 6)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else if (code_point < 0x10000) {
    // U+20AC splits into 0x2, 0x02 and 0x2C, giving E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (code_point >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code_point >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code_point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code_point & 0x3F)));
  }
}

std::u32string decode_utf8_string(std::string_view text) {
  std::u32string out;
  // Every decoded character consumes at least one byte, so the byte count is an upper bound on the
  // length, and the loop below always advances.
  out.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    const DecodedChar decoded = decode_utf8(text, offset);
    out.push_back(decoded.code_point);
    offset += decoded.length;
  }
  return out;
}

// The ASCII answers short-cut the common case of identifiers; the tables agree with them.

bool is_alphabetic(char32_t c) {
  if (c < 0x80) return is_ascii_lower(c) || is_ascii_upper(c);
  return in_ranges(detail::alphabetic_ranges(), c);
}

bool is_numeric(char32_t c) {
  if (c < 0x80) return c >= '0' && c <= '9';
  return in_ranges(detail::numeric_ranges(), c);
}

bool is_alphanumeric(char32_t c) {
  return is_alphabetic(c) || is_numeric(c);
}

bool is_lowercase(char32_t c) {
  if (c < 0x80) return is_ascii_lower(c);
  return in_ranges(detail::lowercase_ranges(), c);
}

bool is_uppercase(char32_t c) {
  if (c < 0x80) return is_ascii_upper(c);
  return in_ranges(detail::uppercase_ranges(), c);
}

bool is_cased(char32_t c) {
  // There is no ASCII shortcut here, so the answer for ASCII letters comes from the table as well.
  return in_ranges(detail::cased_ranges(), c);
}

bool is_case_ignorable(char32_t c) {
  return in_ranges(detail::case_ignorable_ranges(), c);
}

bool is_whitespace(char32_t c) {
  // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
  if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
  return in_ranges(detail::white_space_ranges(), c);
}

CaseMapping to_lower_full(char32_t c) {
  // The offset between the cases is 32, so `A` (65) becomes `a` (97); other ASCII characters are
  // returned unchanged.
  if (c < 0x80) return single(is_ascii_upper(c) ? c + ('a' - 'A') : c);
  return look_up_mapping(detail::lowercase_mapping(), c);
}

CaseMapping to_upper_full(char32_t c) {
  if (c < 0x80) return single(is_ascii_lower(c) ? c - ('a' - 'A') : c);
  return look_up_mapping(detail::uppercase_mapping(), c);
}

}  // namespace fenk::syntax
