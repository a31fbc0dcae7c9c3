#include "item/internal.h"
#include "utils/messages.h"

namespace fenk::model {

namespace {

using Ns = AttrNamespace;

bool is_old_namespace(Ns ns) {
  return ns == Ns::Fenk || ns == Ns::Tindravel;
}

TokenStream value_tokens(const EntryValue& value) {
  TokenStream tokens;
  entry_value_tokens(value, tokens);
  return tokens;
}

// The outcome of a check whose value is not needed.
template <class T>
Status status_of(Result<T> result) {
  // Drops the value and keeps only the error, so a helper that returns a Result can end a function
  // that returns a Status.
  if (result.ok()) return {};
  return result.take_error();
}

// Copies the texts into strings, so the note owns them, and stamps the one note_version on it.
DeprecationNote note_at(SpanId span, std::string_view id, std::string_view description) {
  return DeprecationNote{span, std::string(id), std::string(note_version), std::string(description)};
}

// Step 1: the entry's namespace must be its kind's (group is welcome on command items; the
// old namespaces are accepted with a note).
Status check_entry_namespace(ItemModel& item, const AttrEntry& entry) {
  const Ns ns = entry.ns.value;
  const Ns kns = kind_namespace(item.kind.value);
  if (is_old_namespace(ns)) {
    item.deprecations.push_back(note_old_namespace(note_version, ns, kns, entry.ns.span));
    return {};
  }
  if (ns == Ns::Group && kns == Ns::Command) return {};
  if (ns != kns) {
    return SpannedError::at(
        entry.ns.span, message_text(Message::ExpectedNamespace, {namespace_text(kns), namespace_text(ns)}));
  }
  return {};
}

// A package-metadata call (bare about, author, version) appended where the entry stands.
Status append_package_call(ItemModel& item, const AttrEntry& entry, std::string_view variable,
                           const Env& env) {
  FENK_ASSIGN(std::optional<BuilderCall> call, call_from_package_env(entry.key, variable, env));
  if (call) item.builder_calls.push_back(std::move(*call));
  return {};
}

// Step 4 for an entry without a value.
Status apply_bare_known_key(ItemModel& item, const AttrEntry& entry, KnownKey key,
                            const std::vector<AttrEntry>& entries, const Env& env) {
  const Ns ns = entry.ns.value;
  switch (key) {
    // Short, long and env are worked out from the name and casing the item has at this moment.
    // With kebab casing a field `max_depth` gets 'm' for short and "max-depth" for long.
    case KnownKey::Short: {
      // #[arg(short)]
      FENK_TRY(require_namespace(entry, {Ns::Arg}));
      FENK_ASSIGN(TokenStream ch, convert_first_char(item.name, item.name_case.value));
      record_call(item, ns, entry.key, std::move(ch));
      return {};
    }
    case KnownKey::Long:
      // #[arg(long)]
      FENK_TRY(require_namespace(entry, {Ns::Arg}));
      record_call(item, ns, entry.key, convert_name_case(item.name, item.name_case.value));
      return {};
    case KnownKey::Env:
      // #[arg(env)]
      FENK_TRY(require_namespace(entry, {Ns::Arg}));
      // Uses env_case, not name_case, so that variables keep a casing of their own: `max_depth` in
      // screaming snake gives "MAX_DEPTH".
      record_call(item, ns, entry.key, convert_name_case(item.name, item.env_case.value));
      return {};
    case KnownKey::ValueParser:
      // #[arg(value_parser)]
      FENK_TRY(require_namespace(entry, {Ns::Arg}));
      item.deprecations.push_back(note_at(entry.key.span, note_bare_value_parser_id, note_bare_value_parser));
      // Only the key is stored, which makes this an implied setting: is_explicit() is false and
      // span() points at the key. It replaces a value_parser set by an earlier entry.
      item.value_parser = SettingCall{entry.key};
      return {};
    case KnownKey::Action:
      // #[arg(action)]
      FENK_TRY(require_namespace(entry, {Ns::Arg}));
      item.deprecations.push_back(note_at(entry.key.span, note_bare_action_id, note_bare_action));
      item.action = SettingCall{entry.key};
      return {};
    case KnownKey::ValueEnum:
      // #[arg(value_enum)]: read by the typed defaults from the entry list
      return require_namespace(entry, {Ns::Arg});
    // Only a flag is set here. record_doc_calls reads it after the whole pass, so the place of
    // this entry among the others does not matter.
    case KnownKey::VerbatimDocComment:
      // #[command(verbatim_doc_comment)], in any namespace
      item.verbatim_doc = true;
      return {};
    case KnownKey::About:
      // #[command(about)]
      FENK_TRY(require_namespace(entry, {Ns::Command}));
      return append_package_call(item, entry, "CARGO_PKG_DESCRIPTION", env);
    case KnownKey::LongAbout:
      // #[command(long_about)]
      FENK_TRY(require_namespace(entry, {Ns::Command}));
      // No call is recorded for the bare key. The flag is handed to the doc comment formatter
      // later, so the long text comes from the doc comment.
      item.force_long_help = true;
      return {};
    case KnownKey::LongHelp:
      // #[arg(long_help)]
      FENK_TRY(require_namespace(entry, {Ns::Arg}));
      item.force_long_help = true;
      return {};
    case KnownKey::Author:
      // #[command(author)]
      FENK_TRY(require_namespace(entry, {Ns::Command}));
      return append_package_call(item, entry, "CARGO_PKG_AUTHORS", env);
    case KnownKey::Version:
      // #[command(version)]
      FENK_TRY(require_namespace(entry, {Ns::Command}));
      return append_package_call(item, entry, "CARGO_PKG_VERSION", env);
    case KnownKey::RenameAllEnv:
      // #[command(rename_all_env)]
      FENK_TRY(require_namespace(entry, {Ns::Command, Ns::Arg}));
      return status_of(require_string_literal(entry));
    case KnownKey::RenameAll:
      // #[command(rename_all)]
      return status_of(require_string_literal(entry));
    case KnownKey::Skip:
      // #[group(skip)]; #[arg(skip)] made the item a skip in the kind pass
      if (ns == Ns::Group) item.is_group_skipped = true;
      return {};
    // These words concern the item's kind, which the kind pass has already settled, so there is
    // nothing left to record.
    case KnownKey::Flatten:
    case KnownKey::FromGlobal:
    case KnownKey::Subcommand:
    case KnownKey::ExternalSubcommand:
      return {};
    case KnownKey::DefaultValueT:
    case KnownKey::DefaultValueOsT:
    case KnownKey::DefaultValuesT:
    case KnownKey::DefaultValuesOsT: {
      // #[arg(default_value_t)]
      FENK_TRY(require_namespace(entry, {Ns::Arg}));
      // The whole entry list goes along, not just the entries seen so far, so a `value_enum`
      // written after the default can still be found.
      FENK_ASSIGN(BuilderCall call, typed_default_call(entry, item, entries));
      item.builder_calls.push_back(std::move(call));
      return {};
    }
    case KnownKey::NextDisplayOrder:
    case KnownKey::NextHelpHeading:
      // #[command(next_display_order)]
      FENK_TRY(require_namespace(entry, {Ns::Command}));
      return status_of(require_value(entry));
  }
  // Each case above returns. With no default label, a compiler can warn when a new KnownKey is not
  // handled here.
  return {};
}

// Step 4 for an entry with a string literal or an expression.
Status apply_valued_known_key(ItemModel& item, const AttrEntry& entry, KnownKey key,
                              const std::vector<AttrEntry>& entries) {
  const Ns ns = entry.ns.value;
  switch (key) {
    // There is no require_namespace here, unlike for the bare forms: with a value these keys are
    // ordinary calls, and the check against the item's kind is enough.
    case KnownKey::Short:
    case KnownKey::Long:
    case KnownKey::Env:
    case KnownKey::ValueParser:
    case KnownKey::Action:
    case KnownKey::About:
    case KnownKey::LongAbout:
    case KnownKey::LongHelp:
    case KnownKey::Author:
    case KnownKey::Version:
      // #[arg(long = "name")], #[command(about = "text")], #[arg(value_parser = p)], ...
      record_call(item, ns, entry.key, value_tokens(*entry.value));
      return {};
    case KnownKey::ValueEnum:
    case KnownKey::VerbatimDocComment:
      // #[arg(value_enum = x)]
      return value_not_accepted(entry);
    case KnownKey::RenameAllEnv: {
      // #[command(rename_all_env = "snake")]
      FENK_TRY(require_namespace(entry, {Ns::Command, Ns::Arg}));
      FENK_ASSIGN(const TokenTree* literal, require_string_literal(entry));
      // Replaces the casing the item started with, and its span now points at the literal. A bare
      // `env` sees it only if it comes later in the list.
      FENK_ASSIGN(item.env_case, parse_case_style(*literal));
      return {};
    }
    case KnownKey::RenameAll: {
      // #[command(rename_all = "kebab")], in any namespace
      FENK_ASSIGN(const TokenTree* literal, require_string_literal(entry));
      // Order matters here too. For `max_depth` starting in kebab, `rename_all = "snake", long`
      // gives "max_depth", while `long, rename_all = "snake"` has already recorded "max-depth".
      FENK_ASSIGN(item.name_case, parse_case_style(*literal));
      return {};
    }
    case KnownKey::Skip:
      // #[group(skip = x)]: the value is not used
      if (ns == Ns::Group) item.is_group_skipped = true;
      return {};
    case KnownKey::Flatten:
    case KnownKey::FromGlobal:
    case KnownKey::Subcommand:
    case KnownKey::ExternalSubcommand:
      return {};
    case KnownKey::DefaultValueT:
    case KnownKey::DefaultValueOsT:
    case KnownKey::DefaultValuesT:
    case KnownKey::DefaultValuesOsT: {
      // #[arg(default_value_t = expr)]
      FENK_TRY(require_namespace(entry, {Ns::Arg}));
      FENK_ASSIGN(BuilderCall call, typed_default_call(entry, item, entries));
      item.builder_calls.push_back(std::move(call));
      return {};
    }
    case KnownKey::NextDisplayOrder:
      // #[command(next_display_order = 3)]
      FENK_TRY(require_namespace(entry, {Ns::Command}));
      // Kept apart from builder_calls because initial_call_tokens emits it separately. A second
      // entry replaces the first instead of adding a call.
      item.display_order = BuilderCall{entry.key, value_tokens(*entry.value)};
      return {};
    case KnownKey::NextHelpHeading:
      // #[command(next_help_heading = "Heading")]
      FENK_TRY(require_namespace(entry, {Ns::Command}));
      item.help_heading = BuilderCall{entry.key, value_tokens(*entry.value)};
      return {};
  }
  return {};
}

// The argument-list test comes before the known keys, so a known key written with parentheses gets
// neither its special handling nor its own namespace check.
Status apply_call_entry(ItemModel& item, const AttrEntry& entry, const std::vector<AttrEntry>& entries,
                        const Env& env) {
  FENK_TRY(check_entry_namespace(item, entry));
  // #[arg(key(args...))], whatever the key
  if (entry.value && entry.value->form == EntryValue::Form::ArgumentList) {
    record_call(item, entry.ns.value, entry.key, value_tokens(*entry.value));
    return {};
  }
  // #[arg(alias = "x")]: any other key names a call
  if (!entry.known_key) {
    FENK_ASSIGN(const EntryValue* value, require_value(entry));
    record_call(item, entry.ns.value, entry.key, value_tokens(*value));
    return {};
  }
  // known_key is set by now, and apply_valued_known_key dereferences entry.value without a test,
  // so bare keys must be split off first.
  if (!entry.value) return apply_bare_known_key(item, entry, *entry.known_key, entries, env);
  return apply_valued_known_key(item, entry, *entry.known_key, entries);
}

// Step 5: skipped and from-global items take no explicit calls.
Status check_explicit_calls(const ItemModel& item) {
  const BuilderCall* call = first_explicit_call(item);
  if (call == nullptr) return {};
  const std::string method = call->method.ident_as_written();
  switch (item.kind.value.tag) {
    case ItemKind::Tag::Skip:
      return SpannedError::at(
          call->method.span,
          message_text(Message::CannotUseWithSkip, {method, namespace_text(item.kind.value.skip_ns)}));
    case ItemKind::Tag::FromGlobal:
      return SpannedError::at(call->method.span, message_text(Message::CannotUseWithFromGlobal, {method}));
    case ItemKind::Tag::Arg:
    case ItemKind::Tag::Command:
    case ItemKind::Tag::Value:
    case ItemKind::Tag::Subcommand:
    case ItemKind::Tag::Flatten:
    case ItemKind::Tag::ExternalSubcommand:
      return {};
  }
  return {};
}

}  // namespace

// Each entry is applied with the full list at hand. On an error the item is left partly changed,
// so the caller must drop it.
Status apply_call_entries(ItemModel& item, const std::vector<AttrEntry>& entries, const Env& env) {
  for (const AttrEntry& entry : entries) FENK_TRY(apply_call_entry(item, entry, entries, env));
  return check_explicit_calls(item);
}

Status require_namespace(const AttrEntry& entry, std::initializer_list<AttrNamespace> allowed) {
  const Ns ns = entry.ns.value;
  if (is_old_namespace(ns)) return {};
  for (Ns a : allowed) {
    if (a == ns) return {};
  }
  const std::string key = entry.key.ident_as_written();
  std::string list;
  for (Ns a : allowed) {
    if (!list.empty()) list += ", ";
    list += "`#[" + std::string(namespace_text(a)) + "(" + key + ")]`";
  }
  return SpannedError::at(entry.key.span,
                          message_text(Message::UnknownAttribute, {namespace_text(ns), key, list}));
}

DeprecationNote note_old_namespace(std::string_view version, AttrNamespace old_ns, AttrNamespace kind_ns,
                                   SpanId span) {
  return DeprecationNote{
      span, std::string(note_old_attribute_id), std::string(version),
      fill_template(note_old_attribute, {namespace_text(old_ns), namespace_text(kind_ns)})};
}

}  // namespace fenk::model
