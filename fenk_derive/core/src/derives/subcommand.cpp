// `#[derive(Subcommand)]`: the enum's `fenk::FromArgMatches` and `fenk::Subcommand`
// implementations.

#include "derives/subcommand.h"

#include "derives/generators.h"
#include "syntax/quote.h"
#include "utils/messages.h"

namespace fenk::derive {

using syntax::quote;

// Builds the two trait implementations that let an enum act as a set of subcommands.
// `generate_subcommand` rejects anything but an enum, models the container and then its variants,
// and hands the pairs to `emit_enum_impls`. That function first collects the generated bodies,
// stopping at the first error, and only then splices them into two quoted skeletons. Message texts
// come from one macro list that writes both the enumerators and the cases here, so a new message
// needs just one new entry.
std::string_view enum_message_text(EnumMessage message) {
  switch (message) {
#define FENK_X(name, text) \
  case EnumMessage::name:  \
    return text;
    FENK_ENUM_MESSAGES(FENK_X)
#undef FENK_X
  }
  return {};
}

Result<TokenStream> generate_subcommand(const ParsedInput& input, const Env& env) {
  // Tested before any modelling, so a struct or union gets this error even when its attributes are
  // also wrong.
  if (input.data != syntax::DataKind::Enum)
    return SpannedError::at(call_site, std::string(enum_message_text(EnumMessage::SubcommandOnlyEnums)));
  FENK_ASSIGN(auto item, model::model_subcommand_enum(input, model::ItemName::derived(input.ident), env));
  std::vector<ModelledVariant> variants;
  variants.reserve(input.variants.size());
  for (const ParsedVariant& variant : input.variants) {
    // A variant takes its naming styles from the container, so `item` has to be modelled before
    // this loop.
    FENK_ASSIGN(auto variant_model,
                model::model_subcommand_variant(variant, model::name_case(item), model::env_case(item), env));
    // Stores the address of the element inside `input`, so the loop must bind by reference and
    // `input` must outlive `variants`.
    variants.push_back(ModelledVariant{&variant, std::move(variant_model)});
  }
  return emit_enum_impls(item, input.ident, input.generics, variants, env);
}

Result<TokenStream> emit_enum_impls(const model::ItemModel& item, const syntax::TokenTree& ident,
                                    const syntax::Generics& generics,
                                    const std::vector<ModelledVariant>& variants, const syntax::Env& env) {
  const model::Located<model::ItemKind> kind = model::located_kind(item);
  if (kind.value.tag != model::ItemKind::Tag::Command) {
    return SpannedError::at(kind.span, model::message_text(model::Message::KindCannotBeUsedWith,
                                                           {model::kind_text(kind.value), "command"}));
  }
  const syntax::SplitGenerics split = syntax::split_for_impl(generics);

  // This order decides which error the user sees.
  FENK_ASSIGN(auto from_matches, emit_enum_from_matches(variants, env));
  // Must follow the reading step: `emit_flatten_update_check` throws on a flattened variant that
  // is not a one-field tuple, a shape `emit_flatten_arm` has by now reported as an ordinary error.
  FENK_ASSIGN(auto update, emit_enum_update(variants, env));
  FENK_ASSIGN(auto augment, emit_augment_subcommands_body(variants, item, false, env));
  FENK_ASSIGN(auto augment_for_update, emit_augment_subcommands_body(variants, item, true, env));
  TokenStream has = emit_has_subcommand_body(variants);

  TokenStream out = impl_preamble();
  // The methods taking a shared reference forward to the `_mut` ones on a clone, because those
  // remove the subcommand from the matches they read; the caller's matches stay whole.
  syntax::append(out, quote(call_site,
                            "impl #impl_generics fenk::FromArgMatches for #ident #ty_generics #where_clause {"
                            "  fn from_arg_matches(__fenk_arg_matches: &fenk::ArgMatches)"
                            "      -> ::std::result::Result<Self, fenk::Error> {"
                            "    Self::from_arg_matches_mut(&mut __fenk_arg_matches.clone())"
                            "  }"
                            "  #from_matches"
                            "  fn update_from_arg_matches(&mut self, __fenk_arg_matches: &fenk::ArgMatches)"
                            "      -> ::std::result::Result<(), fenk::Error> {"
                            "    self.update_from_arg_matches_mut(&mut __fenk_arg_matches.clone())"
                            "  }"
                            "  #update"
                            "}",
                            {{"impl_generics", split.impl_generics},
                             {"ident", ident},
                             {"ty_generics", split.ty_generics},
                             {"where_clause", split.where_clause},
                             {"from_matches", std::move(from_matches)},
                             {"update", std::move(update)}}));
  // Attributes apply only to the item that follows them, so the second implementation needs its
  // own preamble.
  syntax::append(out, impl_preamble());
  syntax::append(out,
                 quote(call_site,
                       "impl #impl_generics fenk::Subcommand for #ident #ty_generics #where_clause {"
                       "  fn augment_subcommands<'b>(__fenk_app: fenk::Command) -> fenk::Command {"
                       "    #augment"
                       "  }"
                       "  fn augment_subcommands_for_update<'b>(__fenk_app: fenk::Command) -> fenk::Command {"
                       "    #augment_for_update"
                       "  }"
                       "  fn has_subcommand(__fenk_name: &str) -> bool {"
                       "    #has"
                       "  }"
                       "}",
                       {{"impl_generics", split.impl_generics},
                        {"ident", ident},
                        {"ty_generics", split.ty_generics},
                        {"where_clause", split.where_clause},
                        {"augment", std::move(augment)},
                        {"augment_for_update", std::move(augment_for_update)},
                        {"has", std::move(has)}}));
  return out;
}

}  // namespace fenk::derive
