/*
 * Turns a struct or enum into a complete command-line parser. `generate_parser` checks the shape,
 * models the container and its fields or variants, and hands them to the struct or enum emitter.
 * Each emitter joins an empty `fenk::Parser` implementation, the command factory and the
 * implementations shared with the Args or Subcommand generator. The first error ends the work, and
 * no partial output is returned.
 */
#include "derives/parser.h"

#include "derives/args.h"
#include "derives/generators.h"
#include "derives/into_app.h"
#include "derives/subcommand.h"
#include "syntax/quote.h"

namespace fenk::derive {

using model::ItemName;
using syntax::quote;

Result<TokenStream> generate_parser(const ParsedInput& input, const Env& env) {
  // Read on every call, whatever the input: the name is fixed by the package being built.
  const std::string package = env.var("CARGO_PKG_NAME").value_or("");
  // Only tuple structs are excluded here, so a unit struct passes as a struct without fields.
  // After the check below, an input that is not `is_struct` must be an enum, which the second half
  // of the function relies on.
  const bool is_struct =
      input.data == syntax::DataKind::Struct && input.fields.kind != syntax::FieldsKind::Unnamed;
  if (!is_struct && input.data != syntax::DataKind::Enum) {
    return SpannedError::at(call_site, std::string(args_message_text(ArgsMessage::ParserShape)));
  }
  // The default name is the package's and not the type's: in package `my-tool`, a struct `Cli`
  // starts from `my-tool`. `generate_subcommand` derives it from the identifier instead.
  const ItemName name = ItemName::explicit_tokens({syntax::string_literal(package, call_site)});
  if (is_struct) {
    FENK_ASSIGN(ItemModel item, model::model_args_struct(input, name, env));
    FENK_ASSIGN(std::vector<ModelledField> fields, pair_fields_with_models(input.fields.fields, item, env));
    return emit_struct_parser(item, input.ident, input.generics, fields);
  }
  FENK_ASSIGN(ItemModel item, model::model_subcommand_enum(input, name, env));
  std::vector<ModelledVariant> variants;
  variants.reserve(input.variants.size());
  for (const syntax::ParsedVariant& variant : input.variants) {
    // Each variant is modelled with the enum's name and environment casing, so the enum's model
    // must be complete before this loop.
    FENK_ASSIGN(ItemModel model,
                model::model_subcommand_variant(variant, model::name_case(item), model::env_case(item), env));
    // Stores the address of the element in `input.variants`, not of a copy, so `input` must
    // outlive `variants`.
    variants.push_back(ModelledVariant{&variant, std::move(model)});
  }
  return emit_enum_parser(item, input.ident, input.generics, variants, env);
}

Result<TokenStream> emit_struct_parser(const ItemModel& item, const syntax::TokenTree& ident,
                                       const syntax::Generics& generics,
                                       const std::vector<ModelledField>& fields) {
  const syntax::SplitGenerics split = syntax::split_for_impl(generics);
  TokenStream command_factory = emit_struct_command_factory(item, ident, generics);
  // This is the only step here that can fail. It runs before any output is assembled, although its
  // tokens are appended last.
  FENK_ASSIGN(TokenStream impls, emit_struct_impls(item, ident, generics, fields));
  TokenStream out = quote(call_site, R"(
    #[automatically_derived]
    #[allow(unused_qualifications, clippy::redundant_locals,)]
    impl #impl_generics fenk::Parser for #ident #ty_generics #where_clause {})",
                          {{"impl_generics", split.impl_generics},
                           {"ident", ident},
                           {"ty_generics", split.ty_generics},
                           {"where_clause", split.where_clause}});
  append(out, std::move(command_factory));
  append(out, std::move(impls));
  return out;
}

Result<TokenStream> emit_enum_parser(const ItemModel& item, const syntax::TokenTree& ident,
                                     const syntax::Generics& generics,
                                     const std::vector<ModelledVariant>& variants, const syntax::Env& env) {
  const syntax::SplitGenerics split = syntax::split_for_impl(generics);
  TokenStream command_factory = emit_enum_command_factory(item, ident, generics);
  // `env` is passed on because the named fields of struct-like variants are modelled only inside
  // this call, so look-ups still happen at this point.
  FENK_ASSIGN(TokenStream impls, emit_enum_impls(item, ident, generics, variants, env));
  TokenStream out = quote(call_site, R"(
    #[automatically_derived]
    impl #impl_generics fenk::Parser for #ident #ty_generics #where_clause {})",
                          {{"impl_generics", split.impl_generics},
                           {"ident", ident},
                           {"ty_generics", split.ty_generics},
                           {"where_clause", split.where_clause}});
  append(out, std::move(command_factory));
  append(out, std::move(impls));
  return out;
}

}  // namespace fenk::derive
