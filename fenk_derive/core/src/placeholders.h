#pragma once
// Placeholder implementations: emitted before a failed derive's compile errors, so that the
// rest of the user's crate still finds the derive's traits and only the real errors show.
// Every method body is `unimplemented!()`; the code never runs, the errors stop the build.
//
// Each builder takes the identifier of the user's type as written in the item (a raw
// identifier stays raw), emits it with its own span, and gives every other token the call
// site. The headers name the bare identifier: no generics, no where clause. They cannot fail.

#include "syntax/tokens.h"

namespace fenk::derive {

using syntax::TokenStream;
using syntax::TokenTree;

// The `fenk::CommandFactory` placeholder.
TokenStream command_factory_placeholder(const TokenTree& name);
// The empty `fenk::Parser` implementation, then the `fenk::CommandFactory` placeholder.
TokenStream parser_placeholder(const TokenTree& name);
// The `fenk::FromArgMatches` placeholder.
TokenStream from_arg_matches_placeholder(const TokenTree& name);
// The `fenk::Args` placeholder, then the `fenk::FromArgMatches` one.
TokenStream args_placeholder(const TokenTree& name);
// The `fenk::Subcommand` placeholder, then the `fenk::FromArgMatches` one.
TokenStream subcommand_placeholder(const TokenTree& name);
// The `fenk::ValueEnum` placeholder.
TokenStream value_enum_placeholder(const TokenTree& name);

}  // namespace fenk::derive
