// Golden expansions: every `golden/<case>.rs` expands through its derive's entry point and is
// compared with `golden/<case>.expanded.rs`. FENK_BLESS=1 rewrites the expected files.
//
// A case opens with directive lines:
//   // derive: Args            (Args, Parser, Subcommand or ValueEnum)
//   // env: CARGO_PKG_NAME=demo (any number; the environment is empty otherwise)
// The expected file holds the pretty-printed expansion; when the expansion carries compile
// errors, it ends with their list, `line:col: message`, at the start span of each. Exactly the
// cases named `fail_*` produce errors.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lib.h"
#include "syntax/literals.h"
#include "syntax/wire.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using fenk::syntax::MapEnv;
using fenk::syntax::TokenStream;
using fenk::syntax::TokenTree;

const fs::path golden_dir = fs::path(FENK_TEST_DATA_DIR) / "golden";
constexpr std::string_view expanded_suffix = ".expanded.rs";

std::vector<std::string> case_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(golden_dir)) {
    const std::string file = entry.path().filename().string();
    if (file.size() <= 3 || file.substr(file.size() - 3) != ".rs") continue;
    if (file.size() > expanded_suffix.size() &&
        file.substr(file.size() - expanded_suffix.size()) == expanded_suffix)
      continue;
    names.push_back(file.substr(0, file.size() - 3));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Directives {
  std::string derive;
  MapEnv env;
};

// The `// key: value` lines that open the case; they stop at the first other line (a doc
// comment included).
Directives read_directives(const std::string& source) {
  Directives out;
  std::istringstream lines(source);
  std::string line;
  while (std::getline(lines, line) && line.rfind("//", 0) == 0) {
    // Doc comments belong to the input.
    if (line.rfind("///", 0) == 0 || line.rfind("//!", 0) == 0) break;
    const std::size_t start = line.find_first_not_of("/ ");
    if (start == std::string::npos) continue;
    const std::string body = line.substr(start);
    if (body.rfind("derive:", 0) == 0) {
      out.derive = body.substr(body.find_first_not_of(' ', 7));
    } else if (body.rfind("env:", 0) == 0) {
      const std::string var = body.substr(body.find_first_not_of(' ', 4));
      const std::size_t eq = var.find('=');
      out.env.set(var.substr(0, eq), eq == std::string::npos ? "" : var.substr(eq + 1));
    }
  }
  return out;
}

// `::core::compile_error! { "..." }` invocations: `line:col: message` at the macro name, message
// line breaks written as `\n`.
std::vector<std::string> compile_errors(const TokenStream& tokens, const fenk::syntax::SourceMap& map) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    const TokenTree& name = tokens[i];
    if (!name.is_ident("compile_error") || !tokens[i + 1].is_punct('!') ||
        !tokens[i + 2].is_group(fenk::syntax::Delimiter::Brace) || tokens[i + 2].stream.size() != 1)
      continue;
    std::string message = fenk::syntax::string_literal_value(tokens[i + 2].stream[0].text).value_or("?");
    std::string escaped;
    for (char c : message) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    out.push_back(span_text(name.span, map) + ": " + escaped);
  }
  return out;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The first line where the texts differ, with a few lines of context from each.
std::string first_difference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = split_lines(expected);
  const std::vector<std::string> got = split_lines(actual);
  std::size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) ++line;
  std::ostringstream out;
  out << "first difference at line " << line + 1 << "\n";
  const std::size_t from = line >= 2 ? line - 2 : 0;
  for (std::size_t i = from; i < line + 3 && i < want.size(); ++i)
    out << "expected " << i + 1 << ": " << want[i] << "\n";
  for (std::size_t i = from; i < line + 3 && i < got.size(); ++i)
    out << "actual   " << i + 1 << ": " << got[i] << "\n";
  return out.str();
}

TokenStream expand(const std::string& derive, const TokenStream& input, const MapEnv& env) {
  if (derive == "Args") return fenk::derive::expand_args(input, env);
  if (derive == "Parser") return fenk::derive::expand_parser(input, env);
  if (derive == "Subcommand") return fenk::derive::expand_subcommand(input, env);
  if (derive == "ValueEnum") return fenk::derive::expand_value_enum(input, env);
  ADD_FAILURE() << "unknown derive directive `" << derive << "`";
  return {};
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, ExpansionMatches) {
  const std::string name = GetParam();
  const fs::path input_path = golden_dir / (name + ".rs");
  const fs::path expected_path = golden_dir / (name + std::string(expanded_suffix));
  const std::string source = read_file(input_path);
  const Directives directives = read_directives(source);
  ASSERT_FALSE(directives.derive.empty()) << input_path << " has no `// derive:` line";

  const Lexed lexed = lex_source(source);
  const TokenStream output = expand(directives.derive, lexed.tokens, directives.env);
  const std::vector<std::string> errors = compile_errors(output, lexed.map);

  // What the bridge is sent rebuilds to these very tokens, spans and spacing included.
  auto rebuilt = fenk::syntax::decode_output(fenk::syntax::encode_output(output));
  ASSERT_TRUE(rebuilt.ok()) << rebuilt.error().messages.front().message;
  EXPECT_TRUE(fenk::syntax::encode_tokens(rebuilt.value()) == fenk::syntax::encode_tokens(output))
      << "the output layout changed the tokens of " << name;

  std::string actual = "// Expansion of " + name + ".rs; FENK_BLESS=1 rewrites this file.\n";
  actual += fenk::syntax::to_pretty_string(output);
  if (!actual.empty() && actual.back() != '\n') actual += '\n';
  if (!errors.empty()) {
    actual += "// errors:\n";
    for (const std::string& e : errors) actual += "// " + e + "\n";
  }

  EXPECT_EQ(name.rfind("fail_", 0) == 0, !errors.empty())
      << "a case produces errors exactly when its name starts with `fail_`";

  const char* bless = std::getenv("FENK_BLESS");
  if (bless != nullptr && std::string(bless) == "1") {
    std::ofstream(expected_path, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(fs::exists(expected_path)) << expected_path << " is missing; run with FENK_BLESS=1";
  const std::string expected = read_file(expected_path);
  if (expected != actual) {
    ADD_FAILURE() << "expansion of " << input_path << " changed (FENK_BLESS=1 rewrites it)\n"
                  << first_difference(expected, actual);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, testing::ValuesIn(case_names()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
