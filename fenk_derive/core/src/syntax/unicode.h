#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace fenk::syntax {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// A code point read from UTF-8 and the number of bytes it took.
struct DecodedChar {
  char32_t code_point;
  std::size_t length;
};

// Takes UTF-8 `text` and a byte offset inside it (offset < text.size()); gives the code point
// starting there. An ill-formed sequence gives U+FFFD with the length of its longest well-formed
// prefix, at least 1, so a caller that advances by `length` always makes progress and never reads
// past the end (the same replacements Rust's lossy UTF-8 conversion makes).
DecodedChar decode_utf8(std::string_view text, std::size_t offset);

// Takes a code point; appends its UTF-8 encoding to `out`. A surrogate or a value above U+10FFFF
// is written as U+FFFD.
void append_utf8(std::string& out, char32_t code_point);

// Takes UTF-8 text; gives its code points as decode_utf8 reads them.
std::u32string decode_utf8_string(std::string_view text);

// Unicode properties of a code point, as the Rust `char` methods of the same names answer them.
// Values that are not code points (surrogates, above U+10FFFF) have none of them.

// Unicode Alphabetic.
bool is_alphabetic(char32_t c);
// General categories Nd, Nl and No.
bool is_numeric(char32_t c);
// is_alphabetic or is_numeric.
bool is_alphanumeric(char32_t c);
// Unicode Lowercase.
bool is_lowercase(char32_t c);
// Unicode Uppercase.
bool is_uppercase(char32_t c);
// Unicode Cased (Lowercase, Uppercase or general category Lt).
bool is_cased(char32_t c);
// Unicode Case_Ignorable.
bool is_case_ignorable(char32_t c);
// Unicode White_Space.
bool is_whitespace(char32_t c);

// The one to three code points a full case mapping gives.
struct CaseMapping {
  char32_t code_points[3];
  std::size_t size;

  const char32_t* begin() const { return code_points; }
  const char32_t* end() const { return code_points + size; }
};

// Takes a code point; gives its full lowercase mapping without context (capital sigma gives the
// small sigma "σ"; whole-string lowercasing decides final sigma). A value that has no mapping,
// including one that is not a code point, maps to itself.
CaseMapping to_lower_full(char32_t c);
// Takes a code point; gives its full uppercase mapping ("ß" gives "SS"). A value that has no
// mapping maps to itself.
CaseMapping to_upper_full(char32_t c);

namespace detail {

// The tables that tools/gen_unicode.rs writes into unicode_tables.cpp.

// An inclusive range of code points; a property table is a sorted list of disjoint ranges.
struct CodePointRange {
  char32_t first;
  char32_t last;
};

// A code point whose mapping is not itself. `to` is the one code point it maps to or, with
// kMultiCaseMapping set, the index of its entry in the table's `multi` list.
struct CaseMapEntry {
  char32_t from;
  char32_t to;
};

inline constexpr char32_t kMultiCaseMapping = 0x80000000;

// Two or three code points, padded with zeros.
struct MultiCaseMapping {
  char32_t code_points[3];
};

// Entries sorted by `from`.
struct CaseMapTable {
  std::span<const CaseMapEntry> entries;
  std::span<const MultiCaseMapping> multi;
};

std::span<const CodePointRange> alphabetic_ranges();
std::span<const CodePointRange> numeric_ranges();
std::span<const CodePointRange> lowercase_ranges();
std::span<const CodePointRange> uppercase_ranges();
std::span<const CodePointRange> cased_ranges();
std::span<const CodePointRange> case_ignorable_ranges();
std::span<const CodePointRange> white_space_ranges();
CaseMapTable lowercase_mapping();
CaseMapTable uppercase_mapping();

}  // namespace detail

}  // namespace fenk::syntax
