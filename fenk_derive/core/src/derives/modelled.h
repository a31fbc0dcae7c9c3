#pragma once
// Fields and variants paired with their models: what the struct and enum generators walk.

#include <vector>

#include "item.h"

namespace fenk::derive {

using model::ItemModel;
using syntax::ParsedField;
using syntax::ParsedVariant;

struct ModelledField {
  const ParsedField* field;  // owned by the ParsedInput
  ItemModel model;
};

struct ModelledVariant {
  const ParsedVariant* variant;  // owned by the ParsedInput
  ItemModel model;
};

// The shared preamble of every generated (not placeholder) implementation: the compiler's
// lint allowances, the linter's, then `#[automatically_derived]`; call-site spans.
syntax::TokenStream impl_preamble();

}  // namespace fenk::derive
