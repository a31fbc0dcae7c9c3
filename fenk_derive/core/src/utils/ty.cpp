#include "utils/ty.h"

namespace fenk::model {

using syntax::GenericArgument;
using syntax::PathSegment;
using syntax::TypeKind;

namespace {

// The type with every invisible group around it removed. Iterative: a type is a finite tree,
// so the walk ends without a depth cap.
const DeclaredType& without_invisible_groups(const DeclaredType& ty) {
  const DeclaredType* t = &ty;
  while (t->kind == TypeKind::Group && t->elems.size() == 1) t = &t->elems.front();
  return *t;
}

// The one segment of a bare single-segment path (no qualified self, no leading `::`).
const PathSegment* bare_single_segment(const DeclaredType& ty) {
  const DeclaredType& t = without_invisible_groups(ty);
  if (t.kind != TypeKind::Path) return nullptr;
  // A qualified self, a leading `::` or a second segment makes the path more than a bare name, so
  // it counts as no match.
  if (t.path.qself || t.path.leading_colon || t.path.segments.size() != 1) return nullptr;
  return &t.path.segments.front();
}

// The segment's one argument in angle brackets, when it is a type.
const DeclaredType* one_type_argument(const PathSegment& segment) {
  if (segment.arguments != PathSegment::Arguments::AngleBracketed) return nullptr;
  // Exactly one argument is required, so `Vec<T, A>` gives null and is not classified as a Vec.
  if (segment.args.size() != 1) return nullptr;
  const GenericArgument& arg = segment.args.front();
  if (arg.kind != GenericArgument::Kind::Type || !arg.type) return nullptr;
  return &**arg.type;
}

bool is_empty_tuple(const DeclaredType& ty) {
  return ty.kind == TypeKind::Tuple && ty.elems.empty();
}

FieldTypeKind classify(const DeclaredType& ty) {
  if (is_empty_tuple(ty)) return FieldTypeKind::Unit;
  if (single_type_arg_if_named(ty, "Vec") != nullptr) return FieldTypeKind::Vec;
  // Only the layer directly inside Option is examined, and the nested forms are tested before
  // settling for plain Option. `Option<Vec<u8>>` gives OptionVec.
  if (const DeclaredType* inner = single_type_arg_if_named(ty, "Option")) {
    if (single_type_arg_if_named(*inner, "Option") != nullptr) return FieldTypeKind::OptionOption;
    if (single_type_arg_if_named(*inner, "Vec") != nullptr) return FieldTypeKind::OptionVec;
    return FieldTypeKind::Option;
  }
  return FieldTypeKind::Other;
}

// The number of generic layers inner_value_type peels off for a kind; it must match the nesting
// that the kind stands for.
int unwrapped_levels(FieldTypeKind kind) {
  switch (kind) {
    case FieldTypeKind::Unit:
    case FieldTypeKind::Other:
      return 0;
    case FieldTypeKind::Vec:
    case FieldTypeKind::Option:
      return 1;
    case FieldTypeKind::VecVec:
    case FieldTypeKind::OptionOption:
    case FieldTypeKind::OptionVec:
      return 2;
    case FieldTypeKind::OptionVecVec:
      return 3;
  }
  return 0;
}

}  // namespace

std::string_view field_type_kind_text(FieldTypeKind kind) {
  switch (kind) {
#define FENK_X(name, text)  \
  case FieldTypeKind::name: \
    return text;
    FENK_FIELD_TYPE_KINDS(FENK_X)
#undef FENK_X
  }
  return {};
}

Located<FieldTypeKind> classify_field_type(const DeclaredType& ty) {
  return Located<FieldTypeKind>(classify(ty), syntax::first_span(ty.tokens));
}

const DeclaredType& inner_value_type(const DeclaredType& ty) {
  const DeclaredType* t = &ty;
  // For `Option<Vec<u8>>` the kind is OptionVec with two levels: the first step reaches `Vec<u8>`,
  // the second `u8`. Zero levels return the type itself.
  for (int level = unwrapped_levels(classify(ty)); level > 0; --level) {
    t = single_type_arg(*t);
    // If a layer has no single type argument, the whole declared type is returned rather than a
    // partly unwrapped one.
    if (t == nullptr) return ty;
  }
  return *t;
}

const DeclaredType* single_type_arg(const DeclaredType& ty) {
  const PathSegment* segment = bare_single_segment(ty);
  return segment != nullptr ? one_type_argument(*segment) : nullptr;
}

const DeclaredType* single_type_arg_if_named(const DeclaredType& ty, std::string_view name) {
  const PathSegment* segment = bare_single_segment(ty);
  if (segment == nullptr || !segment->ident.is_ident(name)) return nullptr;
  return one_type_argument(*segment);
}

bool is_plain_type_named(const DeclaredType& ty, std::string_view name) {
  const PathSegment* segment = bare_single_segment(ty);
  // Requires that no arguments are written, so `bool` can match by name but `Vec<u8>` cannot match
  // "Vec".
  return segment != nullptr && segment->arguments == PathSegment::Arguments::None &&
         segment->ident.is_ident(name);
}

}  // namespace fenk::model
