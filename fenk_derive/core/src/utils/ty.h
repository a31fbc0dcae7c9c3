#pragma once
// Field-type classification: purely syntactic (how the type is written, never what a name
// resolves to). Only a bare single-segment `Vec` or `Option` counts.

#include <string_view>

#include "syntax/ast.h"
#include "utils/located.h"

namespace fenk::model {

using syntax::DeclaredType;

// The class of a declared field type. VecVec and OptionVecVec are never produced by
// `classify_field_type` but every operation accepts them.
#define FENK_FIELD_TYPE_KINDS(X)         \
  X(Unit, "()")                          \
  X(Vec, "Vec<T>")                       \
  X(VecVec, "Vec<Vec<T>>")               \
  X(Option, "Option<T>")                 \
  X(OptionOption, "Option<Option<T>>")   \
  X(OptionVec, "Option<Vec<T>>")         \
  X(OptionVecVec, "Option<Vec<Vec<T>>>") \
  X(Other, "...other...")

enum class FieldTypeKind {
#define FENK_X(name, text) name,
  FENK_FIELD_TYPE_KINDS(FENK_X)
#undef FENK_X
};

std::string_view field_type_kind_text(FieldTypeKind kind);

// The class of `ty`, located at the type's first token.
Located<FieldTypeKind> classify_field_type(const DeclaredType& ty);
// The value type inside `ty` (Vec/Option layers unwrapped by its class), or `ty` itself.
const DeclaredType& inner_value_type(const DeclaredType& ty);
// The one type argument of a bare single-segment path (any name), or null.
const DeclaredType* single_type_arg(const DeclaredType& ty);
// The same, only when the segment's identifier equals `name`.
const DeclaredType* single_type_arg_if_named(const DeclaredType& ty, std::string_view name);
// The type is the bare single-segment path `name` with no arguments at all.
bool is_plain_type_named(const DeclaredType& ty, std::string_view name);

}  // namespace fenk::model
