#pragma once
// The Parser generator: a struct or enum as a whole command line. Writes the empty
// `fenk::Parser` implementation, the `fenk::CommandFactory` one, then what `#[derive(Args)]`
// (struct) or `#[derive(Subcommand)]` (enum) writes for the same type.

#include <vector>

#include "derives/modelled.h"
#include "syntax/ast.h"
#include "syntax/env.h"
#include "syntax/result.h"
#include "syntax/tokens.h"

namespace fenk::derive {

// `#[derive(Parser)]` (declared with the other generators in derives/generators.h): reads
// "CARGO_PKG_NAME" (unset or not Unicode: the empty name) as the command's default name,
// then shape check, the container's model, its fields' or variants' models in declaration
// order, then `emit_struct_parser` / `emit_enum_parser`. Raises "`#[derive(Parser)]` only
// supports non-tuple structs and enums" at the call site for a tuple struct or a union,
// before any attribute is read.

// `fenk::Parser`, `fenk::CommandFactory`, then `emit_struct_impls` for a struct. Raises the
// first error of `emit_struct_impls`.
Result<syntax::TokenStream> emit_struct_parser(const ItemModel& item, const syntax::TokenTree& ident,
                                               const syntax::Generics& generics,
                                               const std::vector<ModelledField>& fields);

// `fenk::Parser`, `fenk::CommandFactory`, then `emit_enum_impls` for an enum; `env` answers
// the look-ups of the named fields of struct-like variants. Raises the first error of
// `emit_enum_impls`.
Result<syntax::TokenStream> emit_enum_parser(const ItemModel& item, const syntax::TokenTree& ident,
                                             const syntax::Generics& generics,
                                             const std::vector<ModelledVariant>& variants,
                                             const syntax::Env& env);

}  // namespace fenk::derive
