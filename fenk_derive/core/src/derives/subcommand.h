#pragma once
// The Subcommand generator: an enum's variants as subcommands. Builds the
// `fenk::FromArgMatches` and `fenk::Subcommand` implementations of an enum, for
// `#[derive(Subcommand)]` and for `#[derive(Parser)]` on an enum.

#include <string_view>
#include <vector>

#include "derives/modelled.h"
#include "syntax/ast.h"
#include "syntax/env.h"
#include "syntax/result.h"
#include "syntax/tokens.h"

namespace fenk::derive {

// Every message the enum generator raises, written once.
#define FENK_ENUM_MESSAGES(X)                                                                   \
  X(SubcommandOnlyEnums, "`#[derive(Subcommand)]` only supports enums")                         \
  /* appended to the variant's identifier as written */                                         \
  X(TupleEnumsNotSupported, ": tuple enums are not supported")                                  \
  X(FlattenNeedsSingleTuple, "`flatten` is usable only with single-typed tuple variants")       \
  X(SecondExternalSubcommand,                                                                   \
    "Only one variant can be marked with `external_subcommand`, this is the second")            \
  X(ExternalSubcommandShape,                                                                    \
    "The enum variant marked with `external_subcommand` must be a single-typed tuple, and the " \
    "type must be either `Vec<String>` or `Vec<OsString>`.")                                    \
  X(ExternalSubcommandType,                                                                     \
    "The type must be either `Vec<String>` or `Vec<OsString>` to be used with "                 \
    "`external_subcommand`.")                                                                   \
  X(SubcommandVariantFields, "non single-typed tuple enums are not supported")

enum class EnumMessage {
#define FENK_X(name, text) name,
  FENK_ENUM_MESSAGES(FENK_X)
#undef FENK_X
};
std::string_view enum_message_text(EnumMessage message);

// `#[derive(Subcommand)]`: shape check, the enum's model, its variants' models in declaration
// order, then `emit_enum_impls`. Declared with the other generators in derives/generators.h.

// The `fenk::FromArgMatches` implementation, then the `fenk::Subcommand` one, for the enum
// `ident` with `generics`, whose model is `item` and whose variants (skipped ones included, in
// declaration order) are `variants`. Raises "`<kind>` cannot be used with `command`" at the
// kind span when the enum's kind is not command, else the first error of the bodies: reading
// back, update, registration. `env` answers the package-variable look-ups of the named fields
// of struct-like variants, which are modelled here.
Result<syntax::TokenStream> emit_enum_impls(const model::ItemModel& item, const syntax::TokenTree& ident,
                                            const syntax::Generics& generics,
                                            const std::vector<ModelledVariant>& variants,
                                            const syntax::Env& env);

// The whole `from_arg_matches_mut` function item. Raises the variant-shape and
// external-subcommand errors, first variant first (external-subcommand variants are checked
// before any other shape).
Result<syntax::TokenStream> emit_enum_from_matches(const std::vector<ModelledVariant>& variants,
                                                   const syntax::Env& env);

// The whole `update_from_arg_matches_mut` function item.
Result<syntax::TokenStream> emit_enum_update(const std::vector<ModelledVariant>& variants,
                                             const syntax::Env& env);

// The body of `augment_subcommands` (override_required false) or
// `augment_subcommands_for_update` (true), not wrapped in braces. Expects `variants` to have
// passed `emit_enum_from_matches`.
Result<syntax::TokenStream> emit_augment_subcommands_body(const std::vector<ModelledVariant>& variants,
                                                          const model::ItemModel& parent,
                                                          bool override_required, const syntax::Env& env);

// The body of `has_subcommand`: a `bool` expression over `__fenk_name`.
syntax::TokenStream emit_has_subcommand_body(const std::vector<ModelledVariant>& variants);

// ---- Pieces of the two matches functions, one variant each.

// The variant that collects unknown subcommands, as `emit_enum_from_matches` records it.
struct ExternalSubcommandTarget {
  syntax::TokenTree variant;        // the variant's identifier
  SpanId span = call_site;          // the element type written inside `Vec<...>`
  syntax::TokenStream string_type;  // `::std::string::String` or `::std::ffi::OsString`
};

// `if __fenk_name == "<name>" && !__fenk_arg_matches.contains_id("") { return Ok(...) }` for
// a command or subcommand variant. Raises "<Variant>: tuple enums are not supported" (call
// site) for a tuple of other than one field, and the errors of modelling and reading its named
// fields.
Result<syntax::TokenStream> emit_subcommand_arm(const ModelledVariant& variant,
                                                const syntax::TokenTree& name_ident,
                                                const syntax::TokenTree& matches_ident,
                                                const syntax::Env& env);
// The arm that hands the whole matches to a flattened enum that knows the subcommand. Raises
// "`flatten` is usable only with single-typed tuple variants" over the variant unless it is a
// tuple of one field.
Result<syntax::TokenStream> emit_flatten_arm(const ModelledVariant& variant);
// `Self::V <pattern> if "<name>" == __fenk_name => { ... }` updating a command or subcommand
// variant in place.
Result<syntax::TokenStream> emit_update_arm(const ModelledVariant& variant, const syntax::Env& env);
// The update of a flattened variant inside the `s` arm. Expects a tuple of one field (checked
// by `emit_flatten_arm`); raises InternalError otherwise.
syntax::TokenStream emit_flatten_update_check(const ModelledVariant& variant);

}  // namespace fenk::derive
