// The six constructors. Each runs the same phases: defaults, kind pass, call pass, doc
// calls, sort checks; the first error drops the half-built record.

#include "item/internal.h"
#include "utils/messages.h"

namespace fenk::model {

namespace {

using Tag = ItemKind::Tag;

// The phases every constructor shares after its defaults.
Status apply_attribute_passes(ItemModel& item, const std::vector<Attribute>& attributes, const Env& env) {
  // The entries are read once and both passes see the same list. The kind pass goes first because
  // the call pass checks namespaces against the final kind.
  FENK_ASSIGN(const std::vector<AttrEntry> entries, read_attr_entries(attributes));
  FENK_TRY(apply_kind_entries(item, entries));
  return apply_call_entries(item, entries, env);
}

Result<ItemModel> model_command_container(const ParsedInput& input, ItemName name, const Env& env) {
  const SpanId at = input.ident.span;
  ItemModel item = new_item_model(
      std::move(name), input.ident, std::nullopt, Located<CaseStyle>(CaseStyle::Kebab, at),
      Located<CaseStyle>(CaseStyle::ScreamingSnake, at),
      Located<ItemKind>(make_kind(Tag::Command, Located<FieldTypeKind>(FieldTypeKind::Other, at)), at));
  FENK_TRY(apply_attribute_passes(item, input.attrs, env));
  record_doc_calls(item, input.attrs, "about", "long_about");
  return item;
}

// A flattened item takes no methods: its arguments belong to the flattened type.
Status check_not_flattened_with_calls(const ItemModel& item) {
  // Called after the passes, when the kind is final. The error points at the kind, not at the call
  // that broke the rule.
  if (item.kind.value.tag == Tag::Flatten && first_explicit_call(item) != nullptr) {
    return SpannedError::at(item.kind.span, message_text(Message::NoMethodsForFlatten));
  }
  return {};
}

}  // namespace

Result<ItemModel> model_args_struct(const ParsedInput& input, ItemName name, const Env& env) {
  return model_command_container(input, std::move(name), env);
}

Result<ItemModel> model_subcommand_enum(const ParsedInput& input, ItemName name, const Env& env) {
  return model_command_container(input, std::move(name), env);
}

Result<ItemModel> model_value_enum(const ParsedInput& input, ItemName name, const Env& env) {
  const SpanId at = input.ident.span;
  ItemModel item = new_item_model(
      std::move(name), input.ident, std::nullopt, Located<CaseStyle>(CaseStyle::Kebab, at),
      Located<CaseStyle>(CaseStyle::ScreamingSnake, at), Located<ItemKind>(make_kind(Tag::Value), at));
  FENK_TRY(apply_attribute_passes(item, input.attrs, env));
  // The enum's doc comment is not used: its variants carry the help.
  if (const BuilderCall* call = first_explicit_call(item)) {
    return SpannedError::at(call->method.span,
                            message_text(Message::NotForValueEnum, {call->method.ident_as_written()}));
  }
  return item;
}

Result<ItemModel> model_struct_field(const ParsedField& field, Located<CaseStyle> name_case,
                                     Located<CaseStyle> env_case, const Env& env) {
  if (!field.ident) throw InternalError("model_struct_field: a field without an identifier");
  ItemModel item = new_item_model(
      ItemName::derived(*field.ident), *field.ident, field.ty, std::move(name_case), std::move(env_case),
      Located<ItemKind>(make_kind(Tag::Arg, classify_field_type(field.ty)), field.span.first));
  FENK_TRY(apply_attribute_passes(item, field.attrs, env));
  if (item.kind.value.tag == Tag::Arg) record_doc_calls(item, field.attrs, "help", "long_help");
  if (item.kind.value.tag == Tag::Subcommand && first_explicit_call(item) != nullptr) {
    return SpannedError::at(item.kind.span, message_text(Message::NoMethodsForSubcommand));
  }
  FENK_TRY(check_not_flattened_with_calls(item));
  return item;
}

Result<ItemModel> model_subcommand_variant(const ParsedVariant& variant, Located<CaseStyle> name_case,
                                           Located<CaseStyle> env_case, const Env& env) {
  const SpanId at = variant.span.first;
  const bool one_unnamed =
      variant.fields.kind == syntax::FieldsKind::Unnamed && variant.fields.fields.size() == 1;
  Located<FieldTypeKind> cls = one_unnamed ? classify_field_type(variant.fields.fields.front().ty)
                                           : Located<FieldTypeKind>(FieldTypeKind::Other, at);
  ItemModel item =
      new_item_model(ItemName::derived(variant.ident), variant.ident, std::nullopt, std::move(name_case),
                     std::move(env_case), Located<ItemKind>(make_kind(Tag::Command, std::move(cls)), at));
  FENK_TRY(apply_attribute_passes(item, variant.attrs, env));
  if (item.kind.value.tag == Tag::Command || item.kind.value.tag == Tag::Subcommand) {
    record_doc_calls(item, variant.attrs, "about", "long_about");
  }
  FENK_TRY(check_not_flattened_with_calls(item));
  return item;
}

Result<ItemModel> model_value_enum_variant(const ParsedVariant& variant, Located<CaseStyle> name_case,
                                           Located<CaseStyle> env_case, const Env& env) {
  const SpanId at = variant.span.first;
  ItemModel item =
      new_item_model(ItemName::derived(variant.ident), variant.ident, std::nullopt, std::move(name_case),
                     std::move(env_case), Located<ItemKind>(make_kind(Tag::Value), at));
  FENK_TRY(apply_attribute_passes(item, variant.attrs, env));
  if (item.kind.value.tag == Tag::Value) record_doc_calls(item, variant.attrs, "help", std::nullopt);
  return item;
}

}  // namespace fenk::model
