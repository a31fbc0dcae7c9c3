// `#[derive(ValueEnum)]`: the enum's `fenk::ValueEnum` implementation.

#include "derives/value_enum.h"

#include "derives/generators.h"
#include "syntax/quote.h"
#include "utils/messages.h"

namespace fenk::derive {

using syntax::quote;

// The cases are generated from the same list as the enumerators, so a new message needs an entry
// there only. The empty result after the switch is reached only by a value outside the
// enumeration.
std::string_view value_enum_message_text(ValueEnumMessage message) {
  switch (message) {
#define FENK_X(name, text)     \
  case ValueEnumMessage::name: \
    return text;
    FENK_VALUE_ENUM_MESSAGES(FENK_X)
#undef FENK_X
  }
  return {};
}

Result<TokenStream> generate_value_enum(const ParsedInput& input, const Env& env) {
  if (input.data != syntax::DataKind::Enum) {
    return SpannedError::at(call_site,
                            std::string(value_enum_message_text(ValueEnumMessage::ValueEnumOnlyEnums)));
  }
  // The enum is modelled before its variants because they inherit its name and environment casing,
  // as when `rename_all` is set on the enum.
  FENK_ASSIGN(auto item, model::model_value_enum(input, model::ItemName::derived(input.ident), env));
  std::vector<ModelledVariant> variants;
  variants.reserve(input.variants.size());
  for (const ParsedVariant& variant : input.variants) {
    FENK_ASSIGN(auto variant_model,
                model::model_value_enum_variant(variant, model::name_case(item), model::env_case(item), env));
    // The record keeps a pointer to the parsed variant, not a copy, so `input` must stay alive and
    // unmoved while `variants` is in use.
    variants.push_back(ModelledVariant{&variant, std::move(variant_model)});
  }
  return emit_value_enum_impl(item, input.ident, variants);
}

Result<TokenStream> emit_value_enum_impl(const model::ItemModel& item, const syntax::TokenTree& ident,
                                         const std::vector<ModelledVariant>& variants) {
  const model::Located<model::ItemKind> kind = model::located_kind(item);
  // Attributes can give the enum another kind. The error is placed at the span of that kind, so it
  // points to the entry responsible.
  if (kind.value.tag != model::ItemKind::Tag::Value) {
    return SpannedError::at(kind.span, model::message_text(model::Message::KindCannotBeUsedWith,
                                                           {model::kind_text(kind.value), "value"}));
  }
  // All pairs are made before any output, so a bad variant returns its error without a partial
  // implementation.
  FENK_ASSIGN(auto pairs, possible_value_exprs(variants));
  TokenStream out = impl_preamble();
  syntax::append(out,
                 quote(call_site, "impl fenk::ValueEnum for #ident { #value_variants #to_possible_value }",
                       {{"ident", ident},
                        {"value_variants", emit_value_variants(pairs)},
                        {"to_possible_value", emit_to_possible_value(item, pairs)}}));
  return out;
}

Result<std::vector<PossibleValuePair>> possible_value_exprs(const std::vector<ModelledVariant>& variants) {
  std::vector<PossibleValuePair> pairs;
  for (const ModelledVariant& v : variants) {
    // Skipping comes before the shape check, so a skipped `B(u8)` is accepted. It gets no pair, is
    // missing from `value_variants` and falls to the `_ => None` arm.
    if (model::located_kind(v.model).value.tag == model::ItemKind::Tag::Skip) continue;
    const ParsedVariant& variant = *v.variant;
    // `A()` and `A {}` have fields in the sense that matters: they are not `Self::A`.
    if (variant.fields.kind != syntax::FieldsKind::Unit) {
      return SpannedError::over(
          variant.span.first, variant.span.last,
          std::string(value_enum_message_text(ValueEnumMessage::ValueEnumUnitVariants)));
    }
    // The outer braces make this a block expression, so it can hold deprecation tokens ahead of
    // the value and still fit inside `Some(...)`.
    TokenStream expr =
        quote(variant.span.first, "{ #deprecations fenk::builder::PossibleValue::new(#name) #calls }",
              {{"deprecations", model::deprecation_tokens(v.model)},
               {"name", model::name_in_case(v.model)},
               {"calls", model::field_call_tokens(v.model)}});
    pairs.push_back(PossibleValuePair{std::move(expr), variant.ident});
  }
  return pairs;
}

TokenStream emit_value_variants(const std::vector<PossibleValuePair>& pairs) {
  TokenStream list;
  for (const PossibleValuePair& pair : pairs) {
    // Commas go only between entries: two pairs give `Self::A, Self::B`, and none gives `&[]`.
    if (!list.empty()) list.push_back(syntax::TokenTree::punct(','));
    syntax::append(list, quote(call_site, "Self::#variant", {{"variant", pair.variant}}));
  }
  // The generated function can return a borrowed array without owning storage because its elements
  // are constant unit variants, which Rust can promote to static data.
  return quote(call_site, "fn value_variants<'a>() -> &'a [Self] { &[#list] }", {{"list", std::move(list)}});
}

TokenStream emit_to_possible_value(const model::ItemModel& item,
                                   const std::vector<PossibleValuePair>& pairs) {
  TokenStream arms;
  for (const PossibleValuePair& pair : pairs) {
    // Every arm ends in a comma, so the closing wildcard can follow directly, even when there are
    // no arms.
    syntax::append(arms, quote(call_site, "Self::#variant => Some(#expr),",
                               {{"variant", pair.variant}, {"expr", pair.expr}}));
  }
  return quote(call_site,
               "fn to_possible_value<'a>(&self) -> ::std::option::Option<fenk::builder::PossibleValue> {"
               "  #deprecations match self { #arms _ => None }"
               "}",
               {{"deprecations", model::deprecation_tokens(item)}, {"arms", std::move(arms)}});
}

}  // namespace fenk::derive
