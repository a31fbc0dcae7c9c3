/*
 * Turns Rust source text into the models that the item suites check, and keeps the list of error
 * texts they expect. Source is lexed and parsed into a ParsedSource, from which build_model picks
 * the container or its first field or variant and calls the matching model function. The token map
 * stays in the ParsedSource, so errors from either stage can be printed with line and column. The
 * error list is filled during static initialisation and read later by a test.
 */
#include "model_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "syntax/env.h"
#include "syntax/parser.h"

ParsedSource parse_source(std::string_view src) {
  // The input stays empty until parsing succeeds; the map is needed before that, to print a parse
  // error.
  ParsedSource source{lex_source(src), {}};
  auto parsed = fenk::syntax::parse_derive_input(source.lexed.tokens);
  if (!parsed.ok()) {
    const std::string text = error_text(parsed.error(), source.lexed.map);
    ADD_FAILURE() << "test source does not parse: " << text << "\nsource:\n" << src;
    // The function returns a value, so a gtest ASSERT cannot be used to leave it. ADD_FAILURE
    // records the message and the throw stops the caller.
    throw std::runtime_error("test source does not parse: " + text);
  }
  source.input = parsed.take();
  return source;
}

const fenk::syntax::ParsedField& first_field(const ParsedSource& source) {
  if (source.input.fields.fields.empty()) {
    ADD_FAILURE() << "test source has no field";
    throw std::runtime_error("test source has no field");
  }
  return source.input.fields.fields.front();
}

const fenk::syntax::ParsedVariant& first_variant(const ParsedSource& source) {
  if (source.input.variants.empty()) {
    ADD_FAILURE() << "test source has no variant";
    throw std::runtime_error("test source has no variant");
  }
  return source.input.variants.front();
}

fenk::model::Located<fenk::model::CaseStyle> kebab_case() {
  return {fenk::model::CaseStyle::Kebab, fenk::call_site};
}

fenk::model::Located<fenk::model::CaseStyle> screaming_snake_case() {
  return {fenk::model::CaseStyle::ScreamingSnake, fenk::call_site};
}

fenk::Result<fenk::model::ItemModel> build_model(Ctor ctor, const ParsedSource& source,
                                                 const fenk::syntax::Env& env) {
  using namespace fenk::model;
  const auto& input = source.input;
  switch (ctor) {
    case Ctor::Field:
      return model_struct_field(first_field(source), kebab_case(), screaming_snake_case(), env);
    case Ctor::ArgsStruct:
      return model_args_struct(input, ItemName::derived(input.ident), env);
    case Ctor::SubcommandEnum:
      return model_subcommand_enum(input, ItemName::derived(input.ident), env);
    case Ctor::ValueEnum:
      return model_value_enum(input, ItemName::derived(input.ident), env);
    case Ctor::SubcommandVariant:
      return model_subcommand_variant(first_variant(source), kebab_case(), screaming_snake_case(), env);
    case Ctor::ValueEnumVariant:
      return model_value_enum_variant(first_variant(source), kebab_case(), screaming_snake_case(), env);
  }
  // Reached just for a value outside the enum, since each case above returns.
  throw std::logic_error("unknown constructor");
}

const fenk::syntax::MapEnv& package_env() {
  static const fenk::syntax::MapEnv env(
      {{"CARGO_PKG_DESCRIPTION", "A tool"}, {"CARGO_PKG_AUTHORS", "Ann:Bo"}, {"CARGO_PKG_VERSION", "1.2.0"}});
  return env;
}

namespace {
std::vector<std::string>& expected_errors() {
  // Created on first use, so static initialisers in other files may record before this file's own
  // have run.
  static std::vector<std::string> errors;
  return errors;
}
}  // namespace

int record_expected_error(std::string_view text) {
  // An empty text marks a case that expects success and is dropped. The 0 lets a table call this
  // from an initialiser.
  if (!text.empty()) expected_errors().emplace_back(text);
  return 0;
}

const std::vector<std::string>& recorded_expected_errors() {
  return expected_errors();
}
