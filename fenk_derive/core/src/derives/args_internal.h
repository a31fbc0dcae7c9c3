#pragma once
// Queries on a modelled field shared by the registration and read-back code of args.

#include "derives/modelled.h"

namespace fenk::derive::detail {

// The class held by the field's kind; raises InternalError for a kind without one (the
// callers handle only kinds that hold a class).
inline const model::Located<model::FieldTypeKind>& class_of(const ModelledField& field) {
  const model::Located<model::FieldTypeKind>* cls = model::kind_class(field.model.kind.value);
  if (cls == nullptr) throw InternalError("args: a field kind without a class");
  return *cls;
}

// The type a subcommand or flattened field names: the `T` of `Option<T>`, else the declared type.
inline const syntax::DeclaredType& target_type(const ModelledField& field, model::FieldTypeKind cls) {
  if (cls == model::FieldTypeKind::Option) {
    if (const syntax::DeclaredType* inner = model::single_type_arg(field.field->ty)) return *inner;
  }
  return field.field->ty;
}

}  // namespace fenk::derive::detail
