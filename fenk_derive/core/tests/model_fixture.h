#pragma once
// Shared by the item-model suites: Rust source parsed into a derive input with spans that know
// their line and column, the models of its fields and variants, and the record of expected
// error texts that the message-coverage test reads.

#include <string>
#include <string_view>
#include <vector>

#include "item.h"
#include "syntax/ast.h"
#include "syntax/env.h"
#include "test_support.h"

struct ParsedSource {
  Lexed lexed;
  fenk::syntax::ParsedInput input;
};

// Parses `src` as one derive input. A parse error fails the test and throws.
ParsedSource parse_source(std::string_view src);

// The struct's first field, or the enum's first variant (fails the test and throws if none).
const fenk::syntax::ParsedField& first_field(const ParsedSource& source);
const fenk::syntax::ParsedVariant& first_variant(const ParsedSource& source);

// The container's default case styles, located at the call site.
fenk::model::Located<fenk::model::CaseStyle> kebab_case();
fenk::model::Located<fenk::model::CaseStyle> screaming_snake_case();

// Which constructor a case runs: on the struct's first field, on the container, or on the
// enum's first variant (items inside get kebab and screaming snake at the call site).
enum class Ctor { Field, ArgsStruct, SubcommandEnum, ValueEnum, SubcommandVariant, ValueEnumVariant };
fenk::Result<fenk::model::ItemModel> build_model(Ctor ctor, const ParsedSource& source,
                                                 const fenk::syntax::Env& env);

// The package variables most cases run with: description "A tool", authors "Ann:Bo",
// version "1.2.0".
const fenk::syntax::MapEnv& package_env();

// "ok" for success, else the error as error_text gives it.
template <class T>
std::string outcome_text(const fenk::Result<T>& result, const fenk::syntax::SourceMap& map) {
  return result.ok() ? std::string("ok") : error_text(result.error(), map);
}

// Expected error texts of the suites' case tables. Tables record themselves while they are
// built (static initialisation), so the coverage test sees every table whatever filter runs.
int record_expected_error(std::string_view text);
const std::vector<std::string>& recorded_expected_errors();

template <class Cases>
int record_expected_errors(const Cases& cases) {
  for (const auto& c : cases) record_expected_error(c.error);
  return 0;
}
