#include "item/internal.h"
#include "utils/messages.h"

namespace fenk::model {

namespace {

using Tag = ItemKind::Tag;

// The class a changed kind carries: the current kind's, else "...other..." where the current
// kind was decided.
Located<FieldTypeKind> class_of_current(const ItemModel& item) {
  // The class is returned by copy, since the pointer leads into the kind that the caller is about
  // to replace.
  if (const Located<FieldTypeKind>* cls = kind_class(item.kind.value)) return *cls;
  return Located<FieldTypeKind>(FieldTypeKind::Other, item.kind.span);
}

// The targets on the right have no outgoing change themselves, so an item changes kind at most
// once. With `flatten, subcommand` on a Command item, Flatten is accepted and Subcommand is then
// refused; writing `flatten` twice is refused the same way.
bool change_allowed(Tag from, Tag to) {
  switch (from) {
    case Tag::Arg:
      return to == Tag::FromGlobal || to == Tag::Subcommand || to == Tag::Flatten || to == Tag::Skip;
    case Tag::Command:
      return to == Tag::Subcommand || to == Tag::Flatten || to == Tag::Skip || to == Tag::ExternalSubcommand;
    case Tag::Value:
      return to == Tag::Skip;
    case Tag::FromGlobal:
    case Tag::Subcommand:
    case Tag::Flatten:
    case Tag::Skip:
    case Tag::ExternalSubcommand:
      return false;
  }
  return false;
}

// The kind an entry asks for, or none; an error for a kind key given a value.
Result<std::optional<ItemKind>> requested_kind(const ItemModel& item, const AttrEntry& entry) {
  // An unknown key never touches the kind.
  if (!entry.known_key) return std::optional<ItemKind>();
  const bool has_value = entry.value.has_value();
  switch (*entry.known_key) {
    case KnownKey::Flatten:
      // #[command(flatten)]
      if (has_value) return value_not_accepted(entry);
      return std::optional<ItemKind>(make_kind(Tag::Flatten, class_of_current(item)));
    case KnownKey::Subcommand:
      // #[command(subcommand)]
      if (has_value) return value_not_accepted(entry);
      return std::optional<ItemKind>(make_kind(Tag::Subcommand, class_of_current(item)));
    case KnownKey::ExternalSubcommand:
      // #[command(external_subcommand)]
      if (has_value) return value_not_accepted(entry);
      return std::optional<ItemKind>(make_kind(Tag::ExternalSubcommand));
    case KnownKey::FromGlobal:
      // #[arg(from_global)]
      if (has_value) return value_not_accepted(entry);
      return std::optional<ItemKind>(make_kind(Tag::FromGlobal, class_of_current(item)));
    case KnownKey::Skip:
      // #[group(skip)] is the call pass's (the group is skipped, not the item)
      if (entry.ns == AttrNamespace::Group) return std::optional<ItemKind>();
      // #[arg(skip)], #[arg(skip = expr)]
      return std::optional<ItemKind>(make_skip_kind(entry.value, kind_namespace(item.kind.value)));
    // These keys leave the kind alone. They are listed one by one, with no default label, so that
    // a compiler's switch warning can point here when a key is added.
    case KnownKey::Short:
    case KnownKey::Long:
    case KnownKey::ValueParser:
    case KnownKey::Action:
    case KnownKey::Env:
    case KnownKey::ValueEnum:
    case KnownKey::VerbatimDocComment:
    case KnownKey::About:
    case KnownKey::LongAbout:
    case KnownKey::LongHelp:
    case KnownKey::Author:
    case KnownKey::Version:
    case KnownKey::RenameAllEnv:
    case KnownKey::RenameAll:
    case KnownKey::DefaultValueT:
    case KnownKey::DefaultValuesT:
    case KnownKey::DefaultValueOsT:
    case KnownKey::DefaultValuesOsT:
    case KnownKey::NextDisplayOrder:
    case KnownKey::NextHelpHeading:
      return std::optional<ItemKind>();
  }
  return std::optional<ItemKind>();
}

}  // namespace

// Dereferences the value unchecked, so callers test for its presence first, as `requested_kind`
// does.
SpannedError value_not_accepted(const AttrEntry& entry) {
  const syntax::SpanRange span = entry_value_span(*entry.value);
  return SpannedError::over(span.first, span.last,
                            message_text(Message::DoesNotAcceptValue, {entry.key.ident_as_written()}));
}

Status apply_kind_entries(ItemModel& item, const std::vector<AttrEntry>& entries) {
  for (const AttrEntry& entry : entries) {
    // `key(args)` is always a call: the call pass files it.
    if (entry.value && entry.value->form == EntryValue::Form::ArgumentList) continue;
    FENK_ASSIGN(std::optional<ItemKind> kind, requested_kind(item, entry));
    // The new kind is located at the entry's key, so a refusal points at the word that asked for
    // the change.
    if (kind) FENK_TRY(change_kind(item, Located<ItemKind>(std::move(*kind), entry.key.span)));
  }
  return {};
}

Status change_kind(ItemModel& item, Located<ItemKind> new_kind) {
  if (!change_allowed(item.kind.value.tag, new_kind.value.tag)) {
    return SpannedError::at(
        new_kind.span,
        message_text(Message::KindCannotBeUsedWith, {kind_text(new_kind.value), kind_text(item.kind.value)}));
  }
  item.kind = std::move(new_kind);
  return {};
}

}  // namespace fenk::model
