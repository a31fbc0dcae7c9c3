/*
 * Checks UTF-8 decoding and encoding, the per-character property queries and the full case
 * mappings against hand-written expectations, then inspects the tables behind those queries. The
 * decoder is pinned down first with literal byte strings, and the encoder is then checked mostly
 * by decoding what it wrote. The table tests cover two things that sample characters cannot: the
 * shape of every entry, and agreement between the queries and the tables across ASCII. Small
 * helpers turn decoder and mapping results into standard containers, so that one comparison covers
 * both content and length.
 */
#include "syntax/unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fenk::syntax {
namespace {

// Steps through the text by the length each decode reports, so decode_utf8 must report at least 1
// while bytes remain, or the loop never ends. The length is kept beside the code point because two
// decoders can agree on U+FFFD and still differ in how many bytes it stands for.
std::vector<std::pair<char32_t, std::size_t>> decode_all(std::string_view text) {
  std::vector<std::pair<char32_t, std::size_t>> out;
  for (std::size_t offset = 0; offset < text.size();) {
    const DecodedChar decoded = decode_utf8(text, offset);
    out.emplace_back(decoded.code_point, decoded.length);
    offset += decoded.length;
  }
  return out;
}

constexpr char32_t kFffd = kReplacementCharacter;

TEST(Utf8Test, DecodesWellFormedAndReplacesIllFormed) {
  struct Case {
    std::string bytes;
    std::vector<std::pair<char32_t, std::size_t>> chars;
  };
  // The lengths in a row add up to its byte count, and they show where decoding resumes. E2 82 is
  // a valid start of a three-byte sequence, so the cut pair gives one replacement of length 2. In
  // E0 80 80 the second byte may not follow E0, so each byte is replaced alone. The row with A
  // uses octal escapes because a hex escape has no length limit and would take the A as another
  // digit.
  const Case cases[] = {
      {"", {}},
      {"A", {{0x41, 1}}},
      {"\xC3\xA9", {{0xE9, 2}}},
      {"\xE2\x82\xAC", {{0x20AC, 3}}},
      {"\xF0\x9F\x98\x80", {{0x1F600, 4}}},
      {"\xF4\x8F\xBF\xBF", {{0x10FFFF, 4}}},
      {"\x80", {{kFffd, 1}}},
      {"\xFF", {{kFffd, 1}}},
      // Overlong forms.
      {"\xC0\x80", {{kFffd, 1}, {kFffd, 1}}},
      {"\xE0\x80\x80", {{kFffd, 1}, {kFffd, 1}, {kFffd, 1}}},
      {"\xF0\x80\x80\x80", {{kFffd, 1}, {kFffd, 1}, {kFffd, 1}, {kFffd, 1}}},
      // A surrogate and a value past U+10FFFF.
      {"\xED\xA0\x80", {{kFffd, 1}, {kFffd, 1}, {kFffd, 1}}},
      {"\xF4\x90\x80\x80", {{kFffd, 1}, {kFffd, 1}, {kFffd, 1}, {kFffd, 1}}},
      // Truncated sequences: one replacement for the well-formed prefix.
      {"\xE2\x82", {{kFffd, 2}}},
      {"\xF0\x9F\x98", {{kFffd, 3}}},
      {"\342\202A", {{kFffd, 2}, {0x41, 1}}},
      {"\xC3\xC3\xA9", {{kFffd, 1}, {0xE9, 2}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode_all(c.bytes), c.chars) << "bytes of length " << c.bytes.size();
  }
}

TEST(Utf8Test, EncodesEveryLengthAndReplacesNonCodePoints) {
  // These values sit on both sides of each change in encoded length: 7F/80, 7FF/800 and
  // FFFF/10000. D7FF and E000 are the neighbours of the surrogate range, which must still encode
  // as themselves.
  for (char32_t c : {0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
    std::string encoded;
    append_utf8(encoded, c);
    // An overlong or otherwise ill-formed encoding would decode to replacements and fail here. The
    // expected string is built by count, so U+0000 is compared as one character and not as the end
    // of a literal.
    EXPECT_EQ(decode_utf8_string(encoded), std::u32string(1, c)) << std::hex << static_cast<unsigned>(c);
  }
  // Both ends of the surrogate range, the first value past U+10FFFF and the largest 32-bit value.
  // Each must come out as EF BF BD, the UTF-8 form of U+FFFD, so that the output stays well formed
  // whatever is appended.
  for (char32_t c : {0xD800u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu}) {
    std::string encoded;
    append_utf8(encoded, c);
    EXPECT_EQ(encoded, "\xEF\xBF\xBD") << std::hex << static_cast<unsigned>(c);
  }
}

TEST(UnicodePropertiesTest, AnswersAsRustCharMethods) {
  // The flags are independent, and several rows exist to keep them apart. U+01C5 is cased but
  // neither lowercase nor uppercase, U+02B0 is both cased and case-ignorable, and U+216B is both
  // alphabetic and numeric. An implementation that derives one flag from another fails on such a
  // row.
  struct Case {
    char32_t c;
    bool alphabetic, numeric, lowercase, uppercase, cased, case_ignorable, whitespace;
  };
  // clang-format off
  const Case cases[] = {
      // c         alpha  num    lower  upper  cased  ignor  space
      {U'a',       true,  false, true,  false, true,  false, false},
      {U'Z',       true,  false, false, true,  true,  false, false},
      {U'7',       false, true,  false, false, false, false, false},
      {U'_',       false, false, false, false, false, false, false},
      {U'\'',      false, false, false, false, false, true,  false},
      {U'.',       false, false, false, false, false, true,  false},
      {U':',       false, false, false, false, false, true,  false},
      {U'\x0B',    false, false, false, false, false, false, true},
      {U' ',       false, false, false, false, false, false, true},
      {0xAA,       true,  false, true,  false, true,  false, false},  // ª, Other_Lowercase
      {0xAD,       false, false, false, false, false, true,  false},  // soft hyphen
      {0xB2,       false, true,  false, false, false, false, false},  // ², No
      {0x1C5,      true,  false, false, false, true,  false, false},  // ǅ, titlecase
      {0x2B0,      true,  false, true,  false, true,  true,  false},  // ʰ, cased and ignorable
      {0x300,      false, false, false, false, false, true,  false},  // combining grave
      {0x345,      true,  false, true,  false, true,  true,  false},  // ypogegrammeni
      {0x3A3,      true,  false, false, true,  true,  false, false},  // Σ
      {0x663,      false, true,  false, false, false, false, false},  // Arabic-Indic three, Nd
      {0x85,       false, false, false, false, false, false, true},   // next line
      {0xA0,       false, false, false, false, false, false, true},   // no-break space
      {0x200B,     false, false, false, false, false, true,  false},  // zero width space
      {0x216B,     true,  true,  false, true,  true,  false, false},  // Ⅻ, Nl
      {0x3000,     false, false, false, false, false, false, true},
      {0x4E2D,     true,  false, false, false, false, false, false},  // 中
      {0x10400,    true,  false, false, true,  true,  false, false},  // Deseret long I
      {0xD800,     false, false, false, false, false, false, false},  // not code points
      {0x110000,   false, false, false, false, false, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The cast makes the trace show the number in hex, since narrow streams do not print char32_t
    // as a character.
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(c.c));
    EXPECT_EQ(is_alphabetic(c.c), c.alphabetic);
    EXPECT_EQ(is_numeric(c.c), c.numeric);
    // There is no column for this query, because its answer must be the union of the alphabetic
    // and numeric columns.
    EXPECT_EQ(is_alphanumeric(c.c), c.alphabetic || c.numeric);
    EXPECT_EQ(is_lowercase(c.c), c.lowercase);
    EXPECT_EQ(is_uppercase(c.c), c.uppercase);
    EXPECT_EQ(is_cased(c.c), c.cased);
    EXPECT_EQ(is_case_ignorable(c.c), c.case_ignorable);
    EXPECT_EQ(is_whitespace(c.c), c.whitespace);
  }
}

// Copies the mapped code points into a string, so results of one, two or three code points compare
// with a plain ==.
std::u32string mapped(const CaseMapping& mapping) {
  return {mapping.begin(), mapping.end()};
}

TEST(UnicodeCaseMappingTest, GivesFullMappings) {
  struct Case {
    char32_t c;
    std::u32string lower, upper;
  };
  // The rows cover mappings that grow and mappings that do not reverse. U+00DF becomes the two
  // letters SS and U+0390 becomes three code points, while U+212A lowercases to k although k does
  // not uppercase back to it. The last row builds its strings by count because no character escape
  // can name a value above 10FFFF.
  const Case cases[] = {
      {U'A', U"a", U"A"},
      {U'1', U"1", U"1"},
      {0xDF, U"\u00DF", U"SS"},                   // ß
      {0x130, U"i\u0307", U"\u0130"},             // İ
      {0x1C5, U"\u01C6", U"\u01C4"},              // ǅ
      {0x390, U"\u0390", U"\u0399\u0308\u0301"},  // ΐ
      {0x3A3, U"\u03C3", U"\u03A3"},              // Σ without context
      {0x3C2, U"\u03C2", U"\u03A3"},              // ς
      {0xFB03, U"\uFB03", U"FFI"},                // ﬃ
      {0x212A, U"k", U"\u212A"},                  // Kelvin sign
      {0x10400, U"\U00010428", U"\U00010400"},
      // Not a code point: itself.
      {0x110000, std::u32string(1, 0x110000), std::u32string(1, 0x110000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned>(c.c));
    EXPECT_EQ(mapped(to_lower_full(c.c)), c.lower);
    EXPECT_EQ(mapped(to_upper_full(c.c)), c.upper);
  }
}

// Lookups binary-search the generated tables, so a table out of order answers wrongly.
TEST(UnicodeTablesTest, AreSortedAndWellFormed) {
  for (auto ranges : {detail::alphabetic_ranges(), detail::numeric_ranges(), detail::lowercase_ranges(),
                      detail::uppercase_ranges(), detail::cased_ranges(), detail::case_ignorable_ranges(),
                      detail::white_space_ranges()}) {
    // An empty table would pass the loop below without checking anything, so it has to stop the
    // test here.
    ASSERT_FALSE(ranges.empty());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      // Both ends belong to the range, so a single code point is stored with first equal to last.
      EXPECT_LE(ranges[i].first, ranges[i].last);
      EXPECT_LE(ranges[i].last, 0x10FFFFu);
      if (i > 0) {
        // Needs a gap of at least one code point. Ranges 41..5A and 5B..60 would fail, as 5A + 1
        // is not below 5B, and must be stored as one range.
        EXPECT_LT(ranges[i - 1].last + 1, ranges[i].first);  // sorted, not adjacent
      }
    }
  }
  for (auto table : {detail::lowercase_mapping(), detail::uppercase_mapping()}) {
    ASSERT_FALSE(table.entries.empty());
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
      const detail::CaseMapEntry& entry = table.entries[i];
      if (i > 0) {
        // Strictly increasing, so a code point has at most one entry.
        EXPECT_LT(table.entries[i - 1].from, entry.from);
      }
      // The to field has two readings: a target code point, or, with the flag bit set, an index
      // into multi. The flag must be masked off before the index is compared with the table size.
      if ((entry.to & detail::kMultiCaseMapping) != 0) {
        EXPECT_LT(entry.to & ~detail::kMultiCaseMapping, table.multi.size());
      } else {
        // A code point that maps to itself is expressed by having no entry.
        EXPECT_NE(entry.to, entry.from);
      }
    }
  }
}

bool in_table(std::span<const detail::CodePointRange> ranges, char32_t c) {
  // A linear scan on purpose independent of table order, so it can serve as the reference for the
  // real lookups.
  for (const detail::CodePointRange& range : ranges) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

// One-code-point mappings only, which is all ASCII has.
char32_t mapped_in_table(const detail::CaseMapTable& table, char32_t c) {
  // Returns to as stored, so an entry with the kMultiCaseMapping bit would yield flag and index
  // instead of a character. No match means the character maps to itself.
  for (const detail::CaseMapEntry& entry : table.entries) {
    if (entry.from == c) return entry.to;
  }
  return c;
}

// The ASCII short cuts must give what the tables give.
TEST(UnicodeTablesTest, AsciiShortCutsAgreeWithTables) {
  // Covers 0 to 7F in full. The trace prints the code point in decimal, so a failure for A is
  // reported under 65.
  for (char32_t c = 0; c < 0x80; ++c) {
    SCOPED_TRACE(static_cast<unsigned>(c));
    EXPECT_EQ(is_alphabetic(c), in_table(detail::alphabetic_ranges(), c));
    EXPECT_EQ(is_numeric(c), in_table(detail::numeric_ranges(), c));
    EXPECT_EQ(is_lowercase(c), in_table(detail::lowercase_ranges(), c));
    EXPECT_EQ(is_uppercase(c), in_table(detail::uppercase_ranges(), c));
    EXPECT_EQ(is_whitespace(c), in_table(detail::white_space_ranges(), c));
    EXPECT_EQ(mapped(to_lower_full(c)), std::u32string(1, mapped_in_table(detail::lowercase_mapping(), c)));
    EXPECT_EQ(mapped(to_upper_full(c)), std::u32string(1, mapped_in_table(detail::uppercase_mapping(), c)));
  }
}

}  // namespace
}  // namespace fenk::syntax
