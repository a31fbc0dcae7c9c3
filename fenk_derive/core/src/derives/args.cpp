#include "derives/args.h"

#include "derives/generators.h"
#include "syntax/quote.h"
#include "utils/messages.h"

namespace fenk::derive {

using model::ItemKind;
using model::ItemName;
using syntax::quote;
using syntax::TokenTree;

std::string_view args_message_text(ArgsMessage message) {
  switch (message) {
#define FENK_X(name, text) \
  case ArgsMessage::name:  \
    return text;
    FENK_ARGS_MESSAGES(FENK_X)
#undef FENK_X
  }
  return {};
}

// An outer attribute covers only the item after it, so emit_struct_impls puts one copy before each
// of the two implementations.
TokenStream impl_preamble() {
  return quote(
      call_site,
      "#[allow(dead_code, unreachable_code, unused_variables, unused_braces, unused_qualifications,)]"
      "#[allow(clippy::style, clippy::complexity, clippy::pedantic, clippy::restriction, clippy::perf,"
      " clippy::deprecated, clippy::nursery, clippy::cargo, clippy::suspicious_else_formatting,"
      " clippy::almost_swapped, clippy::redundant_locals,)]"
      "#[automatically_derived]");
}

// Rust accepts an inner attribute only at the start of a block, so the templates place it ahead of
// the first statement.
TokenStream allow_deprecated_inner() {
  return quote(call_site, "#![allow(deprecated)]");
}

// Of the struct shapes, only tuple fields are refused. A struct without fields passes, and its
// literal becomes `Name {}`, which Rust accepts for any such struct.
Result<TokenStream> generate_args(const ParsedInput& input, const Env& env) {
  // Checked before any attribute is read, so a rejected shape reports nothing else.
  if (input.data != syntax::DataKind::Struct || input.fields.kind == syntax::FieldsKind::Unnamed) {
    return SpannedError::at(call_site, std::string(args_message_text(ArgsMessage::ArgsOnlyStructs)));
  }
  // The struct goes first because its name and env cases are inputs to each field's model.
  FENK_ASSIGN(ItemModel item, model::model_args_struct(input, ItemName::derived(input.ident), env));
  FENK_ASSIGN(std::vector<ModelledField> fields, pair_fields_with_models(input.fields.fields, item, env));
  return emit_struct_impls(item, input.ident, input.generics, fields);
}

Result<std::vector<ModelledField>> pair_fields_with_models(const std::vector<syntax::ParsedField>& fields,
                                                           const ItemModel& parent, const Env& env) {
  std::vector<ModelledField> out;
  out.reserve(fields.size());
  for (const syntax::ParsedField& field : fields) {
    FENK_ASSIGN(ItemModel model,
                model::model_struct_field(field, model::name_case(parent), model::env_case(parent), env));
    // Stores the address of the parsed field, not a copy. The `fields` vector must outlive the
    // result and must not grow or move its elements meanwhile.
    out.push_back(ModelledField{&field, std::move(model)});
  }
  return out;
}

Result<TokenStream> emit_struct_impls(const ItemModel& item, const TokenTree& ident,
                                      const syntax::Generics& generics,
                                      const std::vector<ModelledField>& fields) {
  const model::Located<ItemKind> kind = model::located_kind(item);
  if (kind.value.tag != ItemKind::Tag::Command) {
    return SpannedError::at(kind.span, model::message_text(model::Message::KindCannotBeUsedWith,
                                                           {model::kind_text(kind.value), "command"}));
  }
  const syntax::SplitGenerics split = syntax::split_for_impl(generics);
  FENK_ASSIGN(ReadBodies reads, emit_read_bodies(fields, /*use_self=*/true));
  const TokenStream allow_deprecated = allow_deprecated_inner();
  const TokenTree app = syntax::ident("__fenk_app", call_site);
  FENK_ASSIGN(AugmentBodies augment, emit_augment_args_bodies(fields, app, item));
  const TokenStream group_id_expr =
      model::group_skipped(item) ? quote(call_site, "None")
                                 : quote(call_site, "Some(fenk::Id::from(#group_id))",
                                         {{"group_id", model::name_tokens(model::group_id_name(item))}});

  TokenStream out = impl_preamble();
  append(out, quote(call_site, R"(
    impl #impl_generics fenk::FromArgMatches for #name #ty_generics #where_clause {
      fn from_arg_matches(__fenk_arg_matches: &fenk::ArgMatches) -> ::std::result::Result<Self, fenk::Error> {
        Self::from_arg_matches_mut(&mut __fenk_arg_matches.clone())
      }
      fn from_arg_matches_mut(__fenk_arg_matches: &mut fenk::ArgMatches) -> ::std::result::Result<Self, fenk::Error> {
        #allow_deprecated
        let v = #name #struct_literal;
        ::std::result::Result::Ok(v)
      }
      fn update_from_arg_matches(&mut self, __fenk_arg_matches: &fenk::ArgMatches) -> ::std::result::Result<(), fenk::Error> {
        self.update_from_arg_matches_mut(&mut __fenk_arg_matches.clone())
      }
      fn update_from_arg_matches_mut(&mut self, __fenk_arg_matches: &mut fenk::ArgMatches) -> ::std::result::Result<(), fenk::Error> {
        #allow_deprecated
        #update_body
        ::std::result::Result::Ok(())
      }
    })",
                    {{"impl_generics", split.impl_generics},
                     {"name", ident},
                     {"ty_generics", split.ty_generics},
                     {"where_clause", split.where_clause},
                     {"allow_deprecated", allow_deprecated},
                     {"struct_literal", std::move(reads.struct_literal)},
                     {"update_body", std::move(reads.update_body)}}));
  append(out, impl_preamble());
  append(out, quote(call_site, R"(
    impl #impl_generics fenk::Args for #name #ty_generics #where_clause {
      fn group_id() -> Option<fenk::Id> { #group_id_expr }
      fn augment_args<'b>(__fenk_app: fenk::Command) -> fenk::Command { #augment_body }
      fn augment_args_for_update<'b>(__fenk_app: fenk::Command) -> fenk::Command { #augment_update_body }
    })",
                    {{"impl_generics", split.impl_generics},
                     {"name", ident},
                     {"ty_generics", split.ty_generics},
                     {"where_clause", split.where_clause},
                     {"group_id_expr", group_id_expr},
                     {"augment_body", std::move(augment.plain)},
                     {"augment_update_body", std::move(augment.for_update)}}));
  return out;
}

}  // namespace fenk::derive
