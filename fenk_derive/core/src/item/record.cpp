#include "item/internal.h"

namespace fenk::model {

// The name and the group id start separately, the latter derived from the identifier, so an
// explicit name leaves the group id alone. `is_positional` starts true and is cleared by
// `record_call` on `short` or `long`. Designated initialisers must follow the declaration order of
// the fields.
ItemModel new_item_model(ItemName name, TokenTree identifier, std::optional<DeclaredType> declared_type,
                         Located<CaseStyle> name_case, Located<CaseStyle> env_case, Located<ItemKind> kind) {
  return ItemModel{
      .name = std::move(name),
      .name_case = std::move(name_case),
      .env_case = std::move(env_case),
      .declared_type = std::move(declared_type),
      .kind = std::move(kind),
      .doc_calls = {},
      .builder_calls = {},
      .deprecations = {},
      .group_calls = {},
      .group_id = ItemName::derived(std::move(identifier)),
      .value_parser = std::nullopt,
      .action = std::nullopt,
      .display_order = std::nullopt,
      .help_heading = std::nullopt,
      .verbatim_doc = false,
      .force_long_help = false,
      .is_positional = true,
      .is_group_skipped = false,
  };
}

std::string_view kind_text(const ItemKind& kind) {
  switch (kind.tag) {
#define FENK_X(name, text)  \
  case ItemKind::Tag::name: \
    return text;
    FENK_ITEM_KINDS(FENK_X)
#undef FENK_X
  }
  return {};
}

AttrNamespace kind_namespace(const ItemKind& kind) {
  switch (kind.tag) {
    case ItemKind::Tag::Arg:
    case ItemKind::Tag::FromGlobal:
      return AttrNamespace::Arg;
    case ItemKind::Tag::Command:
    case ItemKind::Tag::Subcommand:
    case ItemKind::Tag::Flatten:
    case ItemKind::Tag::ExternalSubcommand:
      return AttrNamespace::Command;
    case ItemKind::Tag::Value:
      return AttrNamespace::Value;
    // A skipped item answers with the namespace it had before: an Arg item that becomes Skip still
    // reports Arg.
    case ItemKind::Tag::Skip:
      return kind.skip_ns;
  }
  return AttrNamespace::Arg;
}

// Null has two causes: the kind carries no class, or it could carry one but none was set. Callers
// need a fallback for both.
const Located<FieldTypeKind>* kind_class(const ItemKind& kind) {
  switch (kind.tag) {
    case ItemKind::Tag::Arg:
    case ItemKind::Tag::Command:
    case ItemKind::Tag::FromGlobal:
    case ItemKind::Tag::Subcommand:
    case ItemKind::Tag::Flatten:
      return kind.cls ? &*kind.cls : nullptr;
    case ItemKind::Tag::Value:
    case ItemKind::Tag::Skip:
    case ItemKind::Tag::ExternalSubcommand:
      return nullptr;
  }
  return nullptr;
}

ItemKind make_kind(ItemKind::Tag tag, std::optional<Located<FieldTypeKind>> cls) {
  ItemKind kind;
  kind.tag = tag;
  kind.cls = std::move(cls);
  return kind;
}

ItemKind make_skip_kind(std::optional<EntryValue> value, AttrNamespace replaced) {
  ItemKind kind;
  kind.tag = ItemKind::Tag::Skip;
  kind.skip_value = std::move(value);
  kind.skip_ns = replaced;
  return kind;
}

// A setting given as a call is located at its method name, otherwise at its lone token.
SpanId SettingCall::span() const {
  if (const BuilderCall* call = std::get_if<BuilderCall>(&form)) return call->method.span;
  return std::get<TokenTree>(form).span;
}

// For the calls `help`, `alias`, `long_help` the result is `alias`. The pointer goes stale when
// `builder_calls` grows.
const BuilderCall* first_explicit_call(const ItemModel& item) {
  for (const BuilderCall& call : item.builder_calls) {
    if (!call.method.is_ident("help") && !call.method.is_ident("long_help")) return &call;
  }
  return nullptr;
}

}  // namespace fenk::model
