#pragma once
// The four generators. Each takes the parsed input and returns the generated tokens or the
// first error; the entry points turn an error into placeholders and compile errors.

#include "syntax/ast.h"
#include "syntax/env.h"

namespace fenk::derive {

using syntax::Env;
using syntax::ParsedInput;
using syntax::TokenStream;

Result<TokenStream> generate_args(const ParsedInput& input, const Env& env);
Result<TokenStream> generate_subcommand(const ParsedInput& input, const Env& env);
Result<TokenStream> generate_parser(const ParsedInput& input, const Env& env);
Result<TokenStream> generate_value_enum(const ParsedInput& input, const Env& env);

}  // namespace fenk::derive
