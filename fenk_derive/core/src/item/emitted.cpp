// The pieces generators splice into their templates. Each call makes fresh tokens and leaves
// the item unchanged.

#include "item/internal.h"
#include "syntax/quote.h"

namespace fenk::model {

namespace {

// BuilderCall stores its arguments without parentheses, so they are added here: method `long` with
// "max-depth" gives `.long("max-depth")`. The method token is copied with its span, where the
// compiler reports problems with the call.
void append_call(TokenStream& out, const BuilderCall& call) {
  out.push_back(TokenTree::punct('.'));
  out.push_back(call.method);
  out.push_back(TokenTree::group(syntax::Delimiter::Parenthesis, call.args));
}

TokenStream chain(const std::vector<BuilderCall>& calls) {
  TokenStream out;
  for (const BuilderCall& call : calls) append_call(out, call);
  return out;
}

// An unset call gives an empty stream, so the result can be spliced in without a test.
TokenStream optional_chain(const std::optional<BuilderCall>& call) {
  TokenStream out;
  if (call) append_call(out, *call);
  return out;
}

}  // namespace

const ItemName& id_name(const ItemModel& item) {
  return item.name;
}
const ItemName& group_id_name(const ItemModel& item) {
  return item.group_id;
}

TokenStream name_in_case(const ItemModel& item) {
  return convert_name_case(item.name, item.name_case.value);
}

// Ignores the item's own casing: `max_depth` gives "MAX_DEPTH" even under `rename_all = "kebab"`.
// An explicit name comes out unchanged.
TokenStream value_name_literal(const ItemModel& item) {
  return convert_name_case(item.name, CaseStyle::ScreamingSnake);
}

Located<CaseStyle> name_case(const ItemModel& item) {
  return item.name_case;
}
Located<CaseStyle> env_case(const ItemModel& item) {
  return item.env_case;
}
Located<ItemKind> located_kind(const ItemModel& item) {
  return item.kind;
}
bool positional(const ItemModel& item) {
  return item.is_positional;
}
bool group_skipped(const ItemModel& item) {
  return item.is_group_skipped;
}

// Doc calls go first, so an entry such as `about = "text"` stands after the `about` made from the
// doc comment in the chain.
TokenStream field_call_tokens(const ItemModel& item) {
  TokenStream out = chain(item.doc_calls);
  syntax::append(out, chain(item.builder_calls));
  return out;
}

TokenStream final_call_tokens(const ItemModel& item) {
  return field_call_tokens(item);
}

TokenStream initial_call_tokens(const ItemModel& item) {
  TokenStream out = optional_chain(item.display_order);
  syntax::append(out, optional_chain(item.help_heading));
  return out;
}

TokenStream display_order_tokens(const ItemModel& item) {
  return optional_chain(item.display_order);
}
TokenStream help_heading_tokens(const ItemModel& item) {
  return optional_chain(item.help_heading);
}
TokenStream group_call_tokens(const ItemModel& item) {
  return chain(item.group_calls);
}

// The pointer leads into the item's own builder_calls, so it holds only while the item lives and
// that vector is not changed.
const BuilderCall* default_value_call(const ItemModel& item) {
  for (const BuilderCall& call : item.builder_calls) {
    if (call.method.is_ident("default_value") || call.method.is_ident("default_value_os")) return &call;
  }
  return nullptr;
}

// Notes are kept on the model for the record only; nothing reaches the generated code.
TokenStream deprecation_tokens(const ItemModel&) {
  return {};
}

// Applies no casing, unlike convert_name_case: a derived `max_depth` stays "max_depth" whatever
// the item's style.
TokenStream name_tokens(const ItemName& name) {
  if (const auto* explicit_name = std::get_if<ItemName::Explicit>(&name.form)) return explicit_name->tokens;
  return {syntax::string_literal(std::get<ItemName::Derived>(name.form).ident.text)};
}

TokenStream call_tokens(const BuilderCall& call) {
  TokenStream out;
  append_call(out, call);
  return out;
}

const TokenStream& same_ref(const BuilderCall& call) {
  return call.args;
}

}  // namespace fenk::model
