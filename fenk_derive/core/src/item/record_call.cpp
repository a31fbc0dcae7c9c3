/*
 * Sorts named calls into the parts of the item model, and later works out which value parser and
 * action a field ends up with. Names, group ids and the two settings each have one slot, so a
 * later call replaces an earlier one, while other calls accumulate in written order. The resolving
 * functions read those slots and derive a default from the field's declared type when no full call
 * was given.
 */
#include "item/internal.h"
#include "syntax/quote.h"
#include "utils/messages.h"

namespace fenk::model {

namespace {

using Ns = AttrNamespace;

DeprecationNote id_note(SpanId span, std::string description) {
  return DeprecationNote{span, std::string(note_id_only_for_arg_id), std::string(note_version),
                         std::move(description)};
}

// Picks where a derived default is located: at the other setting if there is one, else at the
// fallback.
SpanId setting_span_or(const std::optional<SettingCall>& setting, SpanId fallback) {
  return setting ? setting->span() : fallback;
}

}  // namespace

// The key's text is copied first because `key` is moved into the stored call, while later tests
// still need the text.
void record_call(ItemModel& item, AttrNamespace ns, TokenTree key, TokenStream args) {
  const std::string key_text = key.ident_as_written();
  // `id` sets a name in all namespaces: the group's for Group, the item's otherwise. On Command
  // and Value it still takes effect but leaves a deprecation note.
  if (key_text == "id") {
    switch (ns) {
      case Ns::Fenk:
      case Ns::Tindravel:
      case Ns::Arg:
        // #[arg(id = "x")]
        item.name = ItemName::explicit_tokens(std::move(args));
        return;
      case Ns::Group:
        // #[group(id = "g")]
        item.group_id = ItemName::explicit_tokens(std::move(args));
        return;
      case Ns::Command:
      case Ns::Value:
        // #[command(id = "x")], #[value(id = "x")]
        item.deprecations.push_back(
            id_note(key.span, fill_template(note_id_for_name, {namespace_text(ns), namespace_text(ns)})));
        item.name = ItemName::explicit_tokens(std::move(args));
        return;
    }
    return;
  }
  // The mirror of `id`: here Arg gets the note, and Command and Value do not. For Group, `name` is
  // kept as a group call and does not touch `group_id`.
  if (key_text == "name") {
    switch (ns) {
      case Ns::Group:
        // #[group(name = "g")]
        item.group_calls.push_back(BuilderCall{std::move(key), std::move(args)});
        return;
      case Ns::Arg:
        // #[arg(name = "x")]
        item.deprecations.push_back(id_note(key.span, std::string(note_name_for_id)));
        item.name = ItemName::explicit_tokens(std::move(args));
        return;
      case Ns::Fenk:
      case Ns::Tindravel:
      case Ns::Command:
      case Ns::Value:
        // #[command(name = "x")], #[value(name = "x")]
        item.name = ItemName::explicit_tokens(std::move(args));
        return;
    }
    return;
  }
  if (key_text == "value_parser") {
    // #[arg(value_parser = p)]
    item.value_parser = SettingCall{BuilderCall{std::move(key), std::move(args)}};
    return;
  }
  if (key_text == "action") {
    // #[arg(action = a)]
    item.action = SettingCall{BuilderCall{std::move(key), std::move(args)}};
    return;
  }
  // #[arg(short = 'x')], #[arg(alias = "y")], #[group(required = true)], ...
  if (key_text == "short" || key_text == "long") item.is_positional = false;
  // Group calls are kept apart, so `first_explicit_call`, which reads only `builder_calls`, does
  // not see them.
  if (ns == Ns::Group) {
    item.group_calls.push_back(BuilderCall{std::move(key), std::move(args)});
  } else {
    item.builder_calls.push_back(BuilderCall{std::move(key), std::move(args)});
  }
}

// Takes the whole field type, container included, because the container decides: a Vec field
// appends each occurrence, an Option field sets one value.
BuilderCall default_action_call(const DeclaredType& ty, SpanId span) {
  std::string_view action = "fenk::ArgAction::Set";
  switch (classify_field_type(ty).value) {
    case FieldTypeKind::Vec:
    case FieldTypeKind::VecVec:
    case FieldTypeKind::OptionVec:
    case FieldTypeKind::OptionVecVec:
      action = "fenk::ArgAction::Append";
      break;
    case FieldTypeKind::Option:
    case FieldTypeKind::OptionOption:
      action = "fenk::ArgAction::Set";
      break;
    case FieldTypeKind::Unit:
    case FieldTypeKind::Other:
      // Only a plain `bool` becomes a flag that takes no value. An `Option<bool>` is classed as
      // Option above and gets Set.
      action = is_plain_type_named(ty, "bool") ? "fenk::ArgAction::SetTrue" : "fenk::ArgAction::Set";
      break;
  }
  return BuilderCall{syntax::ident("action", span), syntax::quote(span, action)};
}

// Expects the type of a single value; both callers strip the container with `inner_value_type`
// first.
BuilderCall default_value_parser_call(const DeclaredType& ty, SpanId span) {
  return BuilderCall{syntax::ident("value_parser", span),
                     syntax::quote(span, "fenk::value_parser!(#ty)", {{"ty", ty.tokens}})};
}

// There are three outcomes: an explicit call is returned unchanged, a setting holding only a token
// yields the default located at that token, and no setting yields the default located at the
// action, or at the kind if there is no action either.
BuilderCall resolved_value_parser(const ItemModel& item, const DeclaredType& ty) {
  if (item.value_parser) {
    if (const BuilderCall* call = std::get_if<BuilderCall>(&item.value_parser->form)) return *call;
    return default_value_parser_call(inner_value_type(ty), item.value_parser->span());
  }
  return default_value_parser_call(inner_value_type(ty), setting_span_or(item.action, item.kind.span));
}

// Follows the same three steps as `resolved_value_parser`, but passes `ty` unstripped. With the
// inner type, a Vec field would lose its Append.
BuilderCall resolved_action(const ItemModel& item, const DeclaredType& ty) {
  if (item.action) {
    if (const BuilderCall* call = std::get_if<BuilderCall>(&item.action->form)) return *call;
    return default_action_call(ty, item.action->span());
  }
  return default_action_call(ty, setting_span_or(item.value_parser, item.kind.span));
}

}  // namespace fenk::model
