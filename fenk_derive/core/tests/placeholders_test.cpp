/*
 * Checks the placeholder implementations that the derive builders return: which ones each builder
 * gives, in what order, and with which source spans. The Rust text of each implementation is held
 * as a template, and a shared table pairs each builder with the templates it should produce. One
 * test compares the builders' output as text, for a plain and a raw type name. The other walks the
 * token tree and compares spans, which the text comparison cannot see.
 */
#include "placeholders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

using namespace fenk::derive;
using fenk::SpanId;

const char* const kCommandFactory =
    "#[automatically_derived] impl fenk::CommandFactory for $ {"
    "  fn command<'b>() -> fenk::Command { unimplemented!() }"
    "  fn command_for_update<'b>() -> fenk::Command { unimplemented!() }"
    "}";
const char* const kParser = "#[automatically_derived] impl fenk::Parser for $ {}";
const char* const kFromArgMatches =
    "#[automatically_derived] impl fenk::FromArgMatches for $ {"
    "  fn from_arg_matches(_m: &fenk::ArgMatches) -> ::std::result::Result<Self, fenk::Error> { "
    "unimplemented!() }"
    "  fn update_from_arg_matches(&mut self, matches: &fenk::ArgMatches)"
    "      -> ::std::result::Result<(), fenk::Error> { unimplemented!() }"
    "}";
const char* const kArgs =
    "#[automatically_derived] impl fenk::Args for $ {"
    "  fn augment_args(_cmd: fenk::Command) -> fenk::Command { unimplemented!() }"
    "  fn augment_args_for_update(_cmd: fenk::Command) -> fenk::Command { unimplemented!() }"
    "}";
const char* const kSubcommand =
    "#[automatically_derived] impl fenk::Subcommand for $ {"
    "  fn augment_subcommands(_cmd: fenk::Command) -> fenk::Command { unimplemented!() }"
    "  fn augment_subcommands_for_update(_cmd: fenk::Command) -> fenk::Command { unimplemented!() }"
    "  fn has_subcommand(name: &str) -> bool { unimplemented!() }"
    "}";
const char* const kValueEnum =
    "#[automatically_derived] impl fenk::ValueEnum for $ {"
    "  fn value_variants<'a>() -> &'a [Self] { unimplemented!() }"
    "  fn from_str(_input: &str, _ignore_case: bool) -> ::std::result::Result<Self, String> { "
    "unimplemented!() }"
    "  fn to_possible_value<'a>(&self) -> ::std::option::Option<fenk::builder::PossibleValue> { "
    "unimplemented!() }"
    "}";

// The templates above, in order, with `$` standing for the type's name.
std::string expected(const std::vector<const char*>& impls, const std::string& name) {
  // Builds the reference text by plain character substitution. The space added after each template
  // keeps neighbouring implementations apart, and normalised brings the result to the form
  // tokens_text gives, so the templates can be laid out freely.
  std::string src;
  for (const char* impl : impls) {
    for (const char* c = impl; *c != '\0'; ++c) {
      if (*c == '$')
        src += name;
      else
        src += *c;
    }
    src += ' ';
  }
  return normalised(src);
}

// One row of the table. The order of impls matters, because the templates are joined in that order
// before the comparison; args, for instance, must give its own implementation first and
// FromArgMatches second.
struct Builder {
  const char* name;
  TokenStream (*build)(const TokenTree&);
  std::vector<const char*> impls;
};

const std::vector<Builder>& builders() {
  static const std::vector<Builder> all{
      {"command_factory", command_factory_placeholder, {kCommandFactory}},
      {"parser", parser_placeholder, {kParser, kCommandFactory}},
      {"from_arg_matches", from_arg_matches_placeholder, {kFromArgMatches}},
      {"args", args_placeholder, {kArgs, kFromArgMatches}},
      {"subcommand", subcommand_placeholder, {kSubcommand, kFromArgMatches}},
      {"value_enum", value_enum_placeholder, {kValueEnum}},
  };
  return all;
}

TEST(Placeholders, EveryBuilderEmitsItsImplementationsInOrder) {
  for (const char* name : {"Opts", "r#type"}) {
    const Lexed lexed = lex_source(name);
    for (const Builder& b : builders()) {
      EXPECT_EQ(tokens_text(b.build(lexed.tokens.front())), expected(b.impls, name))
          << b.name << " for " << name;
    }
  }
}

// Spans decide where diagnostics land: the type's name at the user's identifier, every
// other token at the derive's call site.
void collect_spans(const TokenStream& tokens, const std::string& name, std::vector<std::string>& out) {
  for (const TokenTree& t : tokens) {
    // A name is recorded whatever its span, so one placed at the call site still shows up as a
    // wrong entry. Other tokens are recorded only when they stray from the call site, so correct
    // output leaves nothing but name entries.
    if (t.is_ident() && t.text == name)
      out.push_back(name + "@" + std::to_string(t.span));
    else if (t.span != fenk::call_site)
      out.push_back(fenk::syntax::to_string(t) + "@" + std::to_string(t.span));
    if (t.kind == fenk::syntax::TokenKind::Group) collect_spans(t.stream, name, out);
  }
}

TEST(Placeholders, OnlyTheNameCarriesTheUsersSpan) {
  // The two leading spaces move the name away from the start of the source. Its span must differ
  // from call_site, or the comparison below could not tell the two apart.
  const Lexed lexed = lex_source("  Cli");
  const TokenTree& name = lexed.tokens.front();
  ASSERT_NE(name.span, fenk::call_site);
  for (const Builder& b : builders()) {
    std::vector<std::string> spans;
    collect_spans(b.build(name), "Cli", spans);
    // The name is expected once per implementation: two entries for args, one for value_enum. A
    // missing or repeated name fails as surely as a misplaced one.
    const std::vector<std::string> want(b.impls.size(), "Cli@" + std::to_string(name.span));
    EXPECT_EQ(spans, want) << b.name;
  }
  const TokenStream raw = args_placeholder(lex_source("r#type").tokens.front());
  // Counting from zero, the tokens are `#`, the attribute group, `impl`, `fenk`, two colons,
  // `Args`, `for`, and then the name at index 8. The size check comes first so that neither index
  // can run past the end.
  ASSERT_TRUE(raw.size() > 8 && raw[7].is_ident("for")) << tokens_structure(raw);
  EXPECT_TRUE(raw[8].raw && raw[8].text == "type") << tokens_structure(raw);
}

}  // namespace
