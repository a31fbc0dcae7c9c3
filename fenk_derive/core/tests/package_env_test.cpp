// Calls from package metadata: the variable's text fixed into a call, the empty value, the
// unset variable, and the author-list edit.

#include <gtest/gtest.h>

#include "item/internal.h"
#include "item_printer.h"
#include "model_fixture.h"

using namespace fenk::model;
using fenk::syntax::MapEnv;

namespace {

// vars is the whole environment the case sees, so a variable left out of it counts as unset. When
// error is filled, calls is not looked at.
struct EnvCase {
  std::string name;
  std::string src;
  std::map<std::string, std::string, std::less<>> vars;
  std::string calls;  // the calls line of the container
  std::string error;
};

// Empty and unset differ: an empty description gives no call and no error, while an unset variable
// fails. The colon in "a:b" survives for about, since just the author text is edited. With
// `version = "9"` the environment is empty and the case still succeeds.
const std::vector<EnvCase> kEnvCases = {
    {"version",
     "#[command(version)]\nstruct S;",
     {{"CARGO_PKG_VERSION", "1.2.0"}},
     "calls: version(\"1.2.0\")",
     ""},
    {"empty_description_adds_nothing",
     "#[command(about)]\nstruct S;",
     {{"CARGO_PKG_DESCRIPTION", ""}},
     "calls: (none)",
     ""},
    {"description_is_not_edited",
     "#[command(about)]\nstruct S;",
     {{"CARGO_PKG_DESCRIPTION", "a:b"}},
     "calls: about(\"a:b\")",
     ""},
    {"authors_are_edited",
     "#[command(author)]\nstruct S;",
     {{"CARGO_PKG_AUTHORS", "Ann <ann@x>:Bo"}},
     "calls: author(\"Ann <ann@x>, Bo\")",
     ""},
    {"calls_stand_where_their_entry_stands",
     "#[command(name = \"n\", version, alias = \"a\")]\nstruct S;",
     {{"CARGO_PKG_VERSION", "2"}},
     "calls: version(\"2\") alias(\"a\")",
     ""},
    {"escapes_in_the_text",
     "#[command(about)]\nstruct S;",
     {{"CARGO_PKG_DESCRIPTION", "say \"hi\"\n"}},
     "calls: about(\"say \\\"hi\\\"\\n\")",
     ""},
    {"author_unset",
     "#[command(author)]\nstruct S;",
     {},
     "",
     "1:11: cannot derive `author` from Cargo.toml\n\n= note: `CARGO_PKG_AUTHORS` environment variable is "
     "not set\n\n"
     "= help: use `author = \"...\"` to set author manually\n\n"},
    {"version_unset",
     "#[command(version)]\nstruct S;",
     {{"CARGO_PKG_AUTHORS", "x"}},
     "",
     "1:11: cannot derive `version` from Cargo.toml\n\n= note: `CARGO_PKG_VERSION` environment variable is "
     "not "
     "set\n\n= help: use `version = \"...\"` to set version manually\n\n"},
    {"value_does_not_read_the_variable",
     "#[command(version = \"9\")]\nstruct S;",
     {},
     "calls: version(\"9\")",
     ""},
};
// Placed after the table, which must be initialised before it is read here.
[[maybe_unused]] const int kEnvRecorded = record_expected_errors(kEnvCases);

// Test names, not object bytes, in CTest's listing.
void PrintTo(const EnvCase& c, std::ostream* os) {
  *os << c.name;
}

class PackageEnv : public testing::TestWithParam<EnvCase> {};

// Takes the full path through build_model, so the call is checked as it stands among the
// container's other calls.
TEST_P(PackageEnv, CallFromTheVariable) {
  const EnvCase& c = GetParam();
  const ParsedSource source = parse_source(c.src);
  const MapEnv env(c.vars);
  const auto item = build_model(Ctor::ArgsStruct, source, env);
  if (!c.error.empty()) {
    // outcome_text also covers a case that wrongly succeeds: it gives "ok", which then shows up in
    // the mismatch.
    EXPECT_EQ(outcome_text(item, source.lexed.map), c.error);
    return;
  }
  ASSERT_TRUE(item.ok()) << error_text(item.error(), source.lexed.map);
  EXPECT_EQ(print_item_parts(item.value(), source.lexed.map, c.calls), c.calls);
}

INSTANTIATE_TEST_SUITE_P(PackageEnv, PackageEnv, testing::ValuesIn(kEnvCases),
                         [](const auto& info) { return info.param.name; });

// Calls the function directly, because the printed calls show no spans. The result is an optional
// inside a Result, so both layers are checked before the call is read. The text "1" occurs nowhere
// in the source, so its literal borrows the position of the key, 1:1.
TEST(PackageEnvCall, TheLiteralAndTheMethodCarryTheKeySpan) {
  const Lexed key = lex_source("version");
  MapEnv env;
  env.set("CARGO_PKG_VERSION", "1");
  const auto call = call_from_package_env(key.tokens.at(0), "CARGO_PKG_VERSION", env);
  ASSERT_TRUE(call.ok());
  ASSERT_TRUE(call.value().has_value());
  EXPECT_EQ(span_text(call.value()->method.span, key.map), "1:1");
  ASSERT_EQ(call.value()->args.size(), 1u);
  EXPECT_EQ(span_text(call.value()->args.front().span, key.map), "1:1");
}

// A colon becomes ", " unless it stands inside angle brackets, and brackets nest: in "<<a:b>:c>:d"
// the first two colons are still inside, so just the last one changes. An unclosed "<" protects
// the rest of the text, and a stray ">" has no effect on a later colon. Outer spaces and empty
// names are kept, as "a::b" giving "a, , b" shows.
TEST(PackageEnvEditAuthorText, ColonsOutsideAngleBrackets) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Ann:Bo", "Ann, Bo"},
      {"Ann <ann>:Bo <bo>", "Ann <ann>, Bo <bo>"},
      {"x <a:b>", "x <a:b>"},
      {"a::b", "a, , b"},
      {":", ", "},
      {"<a:b", "<a:b"},
      {"a>:b", "a>, b"},
      {"<<a:b>:c>:d", "<<a:b>:c>, d"},
      {"Ann, Bo", "Ann, Bo"},
      {"", ""},
      {" Åsa:Ørn ", " Åsa, Ørn "},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(edit_author_text(in), out) << in;
}

}  // namespace
