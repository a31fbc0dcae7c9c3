#pragma once
// The Args generator: a struct's named fields as arguments. Builds the
// `fenk::FromArgMatches` and `fenk::Args` implementations of a struct, for
// `#[derive(Args)]` and for `#[derive(Parser)]` on a struct. The registration and read-back
// pieces are shared with the enum generators (struct-like variants).

#include <optional>
#include <string_view>
#include <vector>

#include "derives/modelled.h"
#include "syntax/ast.h"
#include "syntax/env.h"
#include "syntax/result.h"
#include "syntax/tokens.h"

namespace fenk::derive {

using syntax::Env;
using syntax::TokenStream;

// Every message the struct generators raise or write into generated code, written once.
// `{}` marks are filled in order (`model::fill_template`).
#define FENK_ARGS_MESSAGES(X)                                                       \
  X(ArgsOnlyStructs, "`#[derive(Args)]` only supports non-tuple structs")           \
  X(ParserShape, "`#[derive(Parser)]` only supports non-tuple structs and enums")   \
  X(SubcommandOnce, "`#[command(subcommand)]` can only be used once per container") \
  X(SubcommandClass, "{} types are not supported for subcommand")                   \
  X(FlattenClass, "{} types are not supported for flatten")                         \
  /* run-time texts of the generated code */                                        \
  X(MissingRequired, "the following required argument was not provided: ")          \
  X(MissingRequiredFormat, "the following required argument was not provided: {}")  \
  X(FlattenGroupIdAsserted, "asserted during `Arg` creation")                       \
  X(FlattenOptionGroupSkipped, "cannot `#[flatten]` an `Option<Args>` with `#[group(skip)]`")

enum class ArgsMessage {
#define FENK_X(name, text) name,
  FENK_ARGS_MESSAGES(FENK_X)
#undef FENK_X
};
std::string_view args_message_text(ArgsMessage message);

// `#[derive(Args)]` (declared with the other generators in derives/generators.h): shape
// check, the struct's model, its fields' models, then `emit_struct_impls`.

// Each field paired with its model (`model_struct_field` under the parent's name and env
// cases), in declaration order. Raises the first field's modelling error; later fields are
// not modelled.
Result<std::vector<ModelledField>> pair_fields_with_models(const std::vector<syntax::ParsedField>& fields,
                                                           const ItemModel& parent, const Env& env);

// The `fenk::FromArgMatches` implementation, then the `fenk::Args` one, for the struct
// `ident` with `generics`, whose model is `item` and whose fields are `fields`. Raises
// "`<kind>` cannot be used with `command`" at the kind span when the struct's kind is not
// command, else the first error of the bodies: reading back, update, registration.
Result<TokenStream> emit_struct_impls(const ItemModel& item, const syntax::TokenTree& ident,
                                      const syntax::Generics& generics,
                                      const std::vector<ModelledField>& fields);

// `#![allow(deprecated)]`, call site: the inner attribute that opens a generated body.
TokenStream allow_deprecated_inner();

// ---- Registration.

// The braced block that registers `fields` on the command held in `builder` (an identifier,
// written with its own span) and yields the finished command: the parent's argument group,
// one `fenk::Arg` per argument field, the subcommands of a subcommand field, the arguments of
// each flattened field. `override_required` (the `_for_update` flavour) registers every
// argument as not required. Raises "`#[command(subcommand)]` can only be used once per
// container" over the second subcommand field; nothing else.
Result<TokenStream> emit_augment_args_body(const std::vector<ModelledField>& fields,
                                           const syntax::TokenTree& builder, const ItemModel& parent,
                                           bool override_required);

// Both flavours of `emit_augment_args_body` (`plain` without, `for_update` with
// `override_required`), the tokens two calls give, with what they share built once. Raises as
// it does.
struct AugmentBodies {
  TokenStream plain;
  TokenStream for_update;
};
Result<AugmentBodies> emit_augment_args_bodies(const std::vector<ModelledField>& fields,
                                               const syntax::TokenTree& builder, const ItemModel& parent);

// ---- Reading back from `__fenk_arg_matches` (bound by the enclosing generated function).

// The read of one argument-backed field (kind arg or from_global, whose class is `cls`).
// Without `access`: the initialiser `field: value`. With `access` (possibly empty): the
// guarded update `if matches.contains_id(id) { access *field = value }`. Cannot fail.
TokenStream emit_field_read(const ItemModel& item, const model::Located<model::FieldTypeKind>& cls,
                            const syntax::TokenTree& field, const syntax::DeclaredType& ty,
                            const std::optional<TokenStream>& access);

// The initialiser of one field of any kind. Raises "<class> types are not supported for
// subcommand" / "... for flatten" at the class span, and "`<kind>` cannot be used with
// `arg`" at the kind span for the kinds a field never has.
Result<TokenStream> emit_field_init(const ModelledField& field);

// The braced initialiser list of a struct literal that reads `fields` back: `{ a: ..., b: ... }`
// (call-site braces and commas, `{}` for no fields); it follows a struct or variant path.
// Raises the first field's error of `emit_field_init`.
Result<TokenStream> emit_struct_literal(const std::vector<ModelledField>& fields);

// The statements that update `fields` in place, not braced: through `self.` when `use_self`,
// else through bindings of each field's identifier to a `&mut` of the field (a match arm's
// pattern). Skipped fields are left alone; an optional subcommand or flattened field that is
// `None` is built only when the matches hold its subcommand or one of its arguments. Expects
// `fields` to have passed `emit_struct_literal`; raises the kind error for the kinds a field
// never has.
Result<TokenStream> emit_update_body(const std::vector<ModelledField>& fields, bool use_self);

// `emit_struct_literal(fields)` and `emit_update_body(fields, use_self)` at once, each field's
// read expression built once for both: the tokens the two calls give. Raises what the two
// calls, in that order, would.
struct ReadBodies {
  TokenStream struct_literal;
  TokenStream update_body;
};
Result<ReadBodies> emit_read_bodies(const std::vector<ModelledField>& fields, bool use_self);

}  // namespace fenk::derive
