#pragma once
// Declarations shared by the phases of the item model. Generators use item.h only.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "item.h"

namespace fenk::model {

// ---- Kinds (record.cpp)

// A kind without payload (Value, ExternalSubcommand) or with a class.
ItemKind make_kind(ItemKind::Tag tag, std::optional<Located<FieldTypeKind>> cls = std::nullopt);
// A Skip kind holding the skip entry's value (if any) and the namespace of the replaced kind.
ItemKind make_skip_kind(std::optional<EntryValue> value, AttrNamespace replaced);

// The first builder call whose method is neither `help` nor `long_help`, or null. Doc calls,
// group calls, settings and the display-order and help-heading calls do not count.
const BuilderCall* first_explicit_call(const ItemModel& item);

// ---- Kind pass (kind_pass.cpp)

// Applies flatten, subcommand, external_subcommand, from_global and skip in written order.
// Raises "attribute `<key>` does not accept a value" at the value, and the refused changes
// of `change_kind`.
Status apply_kind_entries(ItemModel& item, const std::vector<AttrEntry>& entries);
// "attribute `<key>` does not accept a value" over the entry's value (which must be present);
// also raised by the call pass for value_enum and verbatim_doc_comment.
SpannedError value_not_accepted(const AttrEntry& entry);
// Replaces the kind when the change is allowed, else "`<new>` cannot be used with `<old>`"
// at the new kind's span (the item keeps its kind).
Status change_kind(ItemModel& item, Located<ItemKind> new_kind);

// ---- Call pass (call_pass.cpp)

// Applies every entry once, in written order: namespace rule, argument lists and unknown keys
// as calls, the fixed meaning of each known key; then refuses explicit calls on skipped and
// from-global items. `env` answers the package variables of bare about/author/version.
Status apply_call_entries(ItemModel& item, const std::vector<AttrEntry>& entries, const Env& env);
// Passes for fenk and tindravel and for the namespaces in `allowed`; else
// "Unknown `#[<ns>(<key>)]` attribute (<list> exists)" at the key.
Status require_namespace(const AttrEntry& entry, std::initializer_list<AttrNamespace> allowed);
// The "old_attribute" note for an entry written in `old_ns` on an item whose kind belongs to
// `kind_ns`.
DeprecationNote note_old_namespace(std::string_view version, AttrNamespace old_ns, AttrNamespace kind_ns,
                                   SpanId span);

// ---- Typed defaults (typed_defaults.cpp)

// The default_value / default_values call of a typed-default entry (default_value_t,
// default_values_t, default_value_os_t, default_values_os_t), or the error at its key.
// `entries` is the item's whole list (a value_enum entry anywhere picks the value-enum form).
Result<BuilderCall> typed_default_call(const AttrEntry& entry, const ItemModel& item,
                                       const std::vector<AttrEntry>& entries);

// ---- Named calls (record_call.cpp)

// Files one named call: as the name (id, name), the group id, a group call, a setting
// (value_parser, action) or a builder call; short and long clear positional. Cannot fail.
void record_call(ItemModel& item, AttrNamespace ns, TokenTree key, TokenStream args);

// ---- Package metadata (package_env.cpp)

// The call `key("<value>")` from the package variable `variable` (author text edited), no call
// for an empty value, or the "cannot derive" error at the key when it is unset or not Unicode.
Result<std::optional<BuilderCall>> call_from_package_env(const TokenTree& key, std::string_view variable,
                                                         const Env& env);
// Every ':' outside angle brackets becomes ", ".
std::string edit_author_text(std::string_view text);

// ---- Doc calls (doc_calls.cpp)

// Appends the short-text call (and, when `long_key` is given, the long-text call, with `None`
// when there is no long text) made from the item's doc comments; nothing without doc lines.
void record_doc_calls(ItemModel& item, const std::vector<Attribute>& attributes, std::string_view short_key,
                      std::optional<std::string_view> long_key);

}  // namespace fenk::model
