#pragma once
// The `fenk::CommandFactory` implementations that `#[derive(Parser)]` writes: the command
// named by the container, filled by the struct's `fenk::Args` or the enum's
// `fenk::Subcommand` implementation.

#include "derives/modelled.h"
#include "syntax/ast.h"
#include "syntax/tokens.h"

namespace fenk::derive {

// `impl fenk::CommandFactory` for the struct `ident` whose model is `item`: `command` and
// `command_for_update` build `fenk::Command::new(<name>)` and hand it to
// `augment_args` / `augment_args_for_update`. Cannot fail.
syntax::TokenStream emit_struct_command_factory(const ItemModel& item, const syntax::TokenTree& ident,
                                                const syntax::Generics& generics);

// The same for an enum, through `augment_subcommands` / `augment_subcommands_for_update`;
// `command` requires a subcommand (and shows help without one), `command_for_update` lifts
// both settings. Cannot fail.
syntax::TokenStream emit_enum_command_factory(const ItemModel& item, const syntax::TokenTree& ident,
                                              const syntax::Generics& generics);

}  // namespace fenk::derive
