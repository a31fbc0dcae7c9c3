// Doc comments: which attributes count, the line rules, paragraphs, the period rule and the
// verbatim form.

#include "utils/doc_comments.h"

#include <gtest/gtest.h>

#include "model_fixture.h"

using namespace fenk::model;

namespace {

// A row checks two steps in turn: the lines taken from the attributes, then the help texts made
// from those lines.
struct DocCase {
  std::string name;
  // Holds attributes only. The test appends the struct they attach to, since attributes cannot
  // stand without an item.
  std::string src;  // attributes before `struct S;`
  bool verbatim;
  bool force_long;
  // Lines before any joining, with at most one leading space removed from each: "///    indented"
  // has four spaces and keeps three.
  DocLines lines;
  std::string short_text;
  // Empty when the short text says it all. A blank line among the lines or force_long produces a
  // long text, even if it equals the short one.
  std::optional<std::string> long_text;
};

const std::vector<DocCase> kDocCases = {
    {"one_sentence",
     "/// Sets the level.",
     false,
     false,
     {"Sets the level."},
     "Sets the level",
     std::nullopt},
    {"ellipsis_keeps_its_dots", "/// Loading...", false, false, {"Loading..."}, "Loading...", std::nullopt},
    {"lines_join_with_a_space",
     "/// First line\n/// second line",
     false,
     false,
     {"First line", "second line"},
     "First line second line",
     std::nullopt},
    {"paragraphs",
     "/// Summary.\n///\n/// Details here.\n/// More.",
     false,
     false,
     {"Summary.", "", "Details here.", "More."},
     "Summary",
     "Summary.\n\nDetails here. More."},
    {"paragraphs_verbatim",
     "/// Summary.\n///\n/// Details here.\n/// More.",
     true,
     false,
     {"Summary.", "", "Details here.", "More."},
     "Summary.",
     "Summary.\n\nDetails here.\nMore."},
    {"blank_runs_separate_like_one",
     "/// a\n///\n///\n/// b",
     false,
     false,
     {"a", "", "", "b"},
     "a",
     "a\n\nb"},
    {"blank_runs_verbatim", "/// a\n///\n///\n/// b", true, false, {"a", "", "", "b"}, "a", "a\n\n\nb"},
    {"indented", "///    indented", false, false, {"   indented"}, "indented", std::nullopt},
    {"indented_verbatim", "///    indented", true, false, {"   indented"}, "   indented", std::nullopt},
    {"only_one_space_is_removed_and_a_tab_stays", "///\tx", true, false, {"\tx"}, "\tx", std::nullopt},
    {"forced_long_help_copies_before_the_period_rule",
     "/// Sets the level.",
     false,
     true,
     {"Sets the level."},
     "Sets the level",
     "Sets the level."},
    {"forced_long_help_verbatim", "/// x.", true, true, {"x."}, "x.", "x."},
    {"period_rule_leaves_the_long_text",
     "/// A.\n///\n/// B.",
     false,
     false,
     {"A.", "", "B."},
     "A",
     "A.\n\nB."},
    {"blank_lines_around_are_dropped",
     "///\n///   \n/// Text\n///\n///",
     false,
     false,
     {"Text"},
     "Text",
     std::nullopt},
    {"blank_values_after_text_stay",
     "/// a\n#[doc = \"\"]\n/// b",
     false,
     false,
     {"a", "", "b"},
     "a",
     "a\n\nb"},
    {"unicode_white_space_is_blank",
     "/// a\n/// \u3000\n/// b",
     false,
     false,
     {"a", "\u3000", "b"},
     "a",
     "a\n\nb"},
    {"block_comment_starting_with_a_line_break", "/**\nText\n*/", false, false, {"", "Text"}, "Text", "Text"},
    {"block_comment_verbatim", "/**\nText\n*/", true, false, {"", "Text"}, "", "\nText"},
    {"explicit_doc_attribute", "#[doc = \"Text\"]", false, false, {"Text"}, "Text", std::nullopt},
    {"value_split_at_line_feeds", "#[doc = \"x\\n y\"]", false, false, {"x", "y"}, "x y", std::nullopt},
    {"other_doc_forms_are_ignored",
     "#[doc(hidden)]\n#[doc = include_str!(\"x\")]\n#[derive(Debug)]\n/// Kept",
     false,
     false,
     {"Kept"},
     "Kept",
     std::nullopt},
};

// Test names, not object bytes, in CTest's listing.
void PrintTo(const DocCase& c, std::ostream* os) {
  *os << c.name;
}

class FormatDocLines : public testing::TestWithParam<DocCase> {};

TEST_P(FormatDocLines, LinesAndHelpTexts) {
  const DocCase& c = GetParam();
  const ParsedSource source = parse_source(c.src + "\nstruct S;");
  const DocLines lines = extract_doc_lines(source.input.attrs);
  EXPECT_EQ(lines, c.lines);
  // Formats the extracted lines, not c.lines, so an extraction fault can fail the text checks too.
  // The flag is negated because the parameter asks for reformatting, the opposite of verbatim.
  const FormattedHelp help = format_doc_lines(lines, !c.verbatim, c.force_long);
  EXPECT_EQ(help.short_text, c.short_text);
  // Compares optionals, so a missing long text and an empty one count as different.
  EXPECT_EQ(help.long_text, c.long_text);
}

INSTANTIATE_TEST_SUITE_P(DocComments, FormatDocLines, testing::ValuesIn(kDocCases),
                         [](const auto& info) { return info.param.name; });

// Docs made up solely of blank values must give an empty list, not a list of blank lines.
TEST(DocCommentsExtract, NoDocLinesWithoutText) {
  for (const char* src :
       {"struct S;", "///\nstruct S;", "///\n///  \nstruct S;", "#[doc = \"\"]\nstruct S;"}) {
    // The temporary from parse_source lives until the end of the full expression, so attrs stays
    // valid during the call.
    EXPECT_TRUE(extract_doc_lines(parse_source(src).input.attrs).empty()) << src;
  }
}

TEST(DocCommentsFormat, LinesThatAreAllBlankGiveEmptyTexts) {
  // Not produced by extract_doc_lines, but callers may hand any lines over.
  const FormattedHelp help = format_doc_lines({"", " "}, true, false);
  EXPECT_EQ(help.short_text, "");
  // The long text is present but empty: blank lines call for one even though force_long is false.
  EXPECT_EQ(help.long_text, std::optional<std::string>(""));
}

}  // namespace
