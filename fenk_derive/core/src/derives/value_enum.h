#pragma once
// The ValueEnum generator: an enum's unit variants as the possible values of an argument.

#include <string_view>
#include <vector>

#include "derives/modelled.h"
#include "syntax/result.h"
#include "syntax/tokens.h"

namespace fenk::derive {

// Every message the ValueEnum generator raises, written once.
#define FENK_VALUE_ENUM_MESSAGES(X)                                   \
  X(ValueEnumOnlyEnums, "`#[derive(ValueEnum)]` only supports enums") \
  X(ValueEnumUnitVariants,                                            \
    "`#[derive(ValueEnum)]` only supports unit variants. Non-unit variants must be skipped")

enum class ValueEnumMessage {
#define FENK_X(name, text) name,
  FENK_VALUE_ENUM_MESSAGES(FENK_X)
#undef FENK_X
};
std::string_view value_enum_message_text(ValueEnumMessage message);

// `generate_value_enum` (declared in derives/generators.h): shape check, the enum's model, its
// variants' models in declaration order, then `emit_value_enum_impl`.

// A variant that is not skipped: its `PossibleValue` expression and its identifier.
struct PossibleValuePair {
  syntax::TokenStream expr;
  syntax::TokenTree variant;
};

// The `fenk::ValueEnum` implementation of the enum `ident` (no generics, whatever it declares).
// Raises "`<kind>` cannot be used with `value`" at the kind span when the enum's kind is not
// value, then the errors of `possible_value_exprs`.
Result<syntax::TokenStream> emit_value_enum_impl(const model::ItemModel& item, const syntax::TokenTree& ident,
                                                 const std::vector<ModelledVariant>& variants);

// One pair per variant that is not skipped, in declaration order. Raises the unit-variant
// message over the first variant that is neither skipped nor a unit variant.
Result<std::vector<PossibleValuePair>> possible_value_exprs(const std::vector<ModelledVariant>& variants);

// The whole `value_variants` function: `&[Self::A, Self::B]`.
syntax::TokenStream emit_value_variants(const std::vector<PossibleValuePair>& pairs);

// The whole `to_possible_value` function: one arm per pair, then `_ => None`.
syntax::TokenStream emit_to_possible_value(const model::ItemModel& item,
                                           const std::vector<PossibleValuePair>& pairs);

}  // namespace fenk::derive
