// Registering an enum's variants as subcommands, and `has_subcommand`.

#include "derives/args.h"
#include "derives/subcommand.h"
#include "syntax/quote.h"
#include "utils/ty.h"

namespace fenk::derive {

namespace {

using model::ItemKind;
using syntax::FieldsKind;
using syntax::quote;
using syntax::TokenStream;
using syntax::TokenTree;

// Callers use this only for kinds that need exactly one tuple field. Any other shape, including a
// unit variant or `A()`, throws instead of returning an error, because it is treated as a broken
// precondition and not as a user mistake. The returned reference points into the variant's field
// list, so it must not outlive the parsed variant.
const syntax::DeclaredType& single_field_type(const ParsedVariant& v) {
  if (v.fields.kind != FieldsKind::Unnamed || v.fields.fields.size() != 1)
    throw InternalError("expected a tuple variant of one field");
  return v.fields.fields[0].ty;
}

// A shape that `emit_enum_from_matches` rejects first; raised again should it get here.
SpannedError tuple_not_supported(const ParsedVariant& v) {
  return SpannedError::at(call_site, v.ident.ident_as_written() +
                                         std::string(enum_message_text(EnumMessage::TupleEnumsNotSupported)));
}

// Update statements carry no deprecation tokens. Every statement builder here goes through this
// helper so that the registering and updating forms agree on that rule.
TokenStream deprecations_unless(const model::ItemModel& item, bool override_required) {
  return override_required ? TokenStream{} : model::deprecation_tokens(item);
}

// The variant becomes a fresh command built inside a block that is passed to `subcommand`.
// Whatever `inner` holds must therefore end in an expression, since that expression is the block's
// value and the command being added.
Result<TokenStream> command_statement(const ModelledVariant& v, bool override_required,
                                      const syntax::Env& env) {
  const ParsedVariant& variant = *v.variant;
  // The token has to match the `__fenk_subcommand` spelled out in the templates below: the
  // argument code built around it rebinds the variable that the outer template introduces.
  const TokenTree subcommand = syntax::ident("__fenk_subcommand");
  TokenStream inner;
  switch (variant.fields.kind) {
    case FieldsKind::Named: {
      // The variant is the fields' parent: its initial calls, group and final calls are
      // written by the argument block.
      FENK_ASSIGN(auto fields, pair_fields_with_models(variant.fields.fields, v.model, env));
      FENK_ASSIGN(inner, emit_augment_args_body(fields, subcommand, v.model, override_required));
      break;
    }
    case FieldsKind::Unnamed: {
      // `A()` also arrives here as an unnamed shape with zero fields, so it is refused along with
      // `A(X, Y)`.
      if (variant.fields.fields.size() != 1) return tuple_not_supported(variant);
      const syntax::DeclaredType& ty = variant.fields.fields[0].ty;
      // The call is spanned on the field's type, so a type that lacks `fenk::Args` is reported
      // where the user wrote it and not at the derive.
      TokenStream augment = quote(syntax::first_span(ty.tokens),
                                  override_required ? "{ <#ty as fenk::Args>::augment_args_for_update(#sub) }"
                                                    : "{ <#ty as fenk::Args>::augment_args(#sub) }",
                                  {{"ty", ty.tokens}, {"sub", subcommand}});
      // Order matters here: the variant's display order and help heading come first, then the type
      // adds its arguments, then the variant's doc and builder calls are applied on top of what
      // the type registered.
      inner = quote(call_site,
                    "let __fenk_subcommand = __fenk_subcommand #vinitial;"
                    "let __fenk_subcommand = #augment;"
                    "__fenk_subcommand #vfinal",
                    {{"vinitial", model::initial_call_tokens(v.model)},
                     {"augment", std::move(augment)},
                     {"vfinal", model::final_call_tokens(v.model)}});
      break;
    }
    case FieldsKind::Unit:
      // With no field there is nothing to augment, so the middle rebinding changes nothing and
      // only the variant's own calls take effect.
      inner = quote(
          call_site,
          "let __fenk_subcommand = __fenk_subcommand #vinitial;"
          "let __fenk_subcommand = __fenk_subcommand;"
          "__fenk_subcommand #vfinal",
          {{"vinitial", model::initial_call_tokens(v.model)}, {"vfinal", model::final_call_tokens(v.model)}});
      break;
  }
  // With kebab casing, a variant `AddUser` opens its block with `fenk::Command::new("add-user")`.
  // The result is rebound to `__fenk_app`, which lets the next variant's statement continue from
  // it.
  return quote(call_site,
               "let __fenk_app = __fenk_app.subcommand({"
               "  #vdeprecations let __fenk_subcommand = fenk::Command::new(#name);"
               "  #inner"
               "});",
               {{"vdeprecations", deprecations_unless(v.model, override_required)},
                {"name", model::name_in_case(v.model)},
                {"inner", std::move(inner)}});
}

// Registers a command whose own subcommands come from the variant's field type. Named fields are
// refused over the whole variant, because one type has to supply the nested enum; no field is
// modelled, so no `env` is needed.
Result<TokenStream> subcommand_statement(const ModelledVariant& v, bool override_required) {
  const ParsedVariant& variant = *v.variant;
  const TokenTree subcommand = syntax::ident("__fenk_subcommand");
  TokenStream inner;
  switch (variant.fields.kind) {
    case FieldsKind::Named:
      return SpannedError::over(variant.span.first, variant.span.last,
                                std::string(enum_message_text(EnumMessage::SubcommandVariantFields)));
    case FieldsKind::Unnamed: {
      if (variant.fields.fields.size() != 1) return tuple_not_supported(variant);
      const syntax::DeclaredType& ty = variant.fields.fields[0].ty;
      inner = quote(syntax::first_span(ty.tokens),
                    override_required ? "{ <#ty as fenk::Subcommand>::augment_subcommands_for_update(#sub) }"
                                      : "{ <#ty as fenk::Subcommand>::augment_subcommands(#sub) }",
                    {{"ty", ty.tokens}, {"sub", subcommand}});
      break;
    }
    case FieldsKind::Unit:
      // A unit variant passes the command through unchanged, giving `let __fenk_subcommand =
      // __fenk_subcommand;`.
      inner = {subcommand};
      break;
  }
  TokenStream unset;
  // An update may leave the existing subcommand alone, so the two requirements that the template
  // below switches on are switched off again.
  if (override_required) {
    unset =
        quote(model::located_kind(v.model).span, ".subcommand_required(false).arg_required_else_help(false)");
  }
  // The `true` settings come before the type's augmentation and the variant's calls, so both can
  // still change them. `#unset` comes last of all, so on update `false` wins even over a setting
  // made by the variant's own calls.
  return quote(call_site,
               "let __fenk_app = __fenk_app.subcommand({"
               "  #vdeprecations;"
               "  let __fenk_subcommand = fenk::Command::new(#name);"
               "  let __fenk_subcommand = __fenk_subcommand"
               "      .subcommand_required(true).arg_required_else_help(true);"
               "  let __fenk_subcommand = __fenk_subcommand #vinitial;"
               "  let __fenk_subcommand = #inner;"
               "  __fenk_subcommand #vfinal #unset"
               "});",
               {{"vdeprecations", deprecations_unless(v.model, override_required)},
                {"name", model::name_in_case(v.model)},
                {"vinitial", model::initial_call_tokens(v.model)},
                {"inner", std::move(inner)},
                {"vfinal", model::final_call_tokens(v.model)},
                {"unset", std::move(unset)}});
}

// Flattening creates no command: the field type adds its subcommands straight to `__fenk_app`. The
// variant's name and its doc and builder calls are therefore not emitted, only its heading and
// display order, which are set before the type runs. A variant that is not a one-field tuple
// throws from `single_field_type`.
TokenStream flatten_statements(const ModelledVariant& v, bool override_required) {
  // Help heading before display order: the reverse of the initial chain.
  return quote(call_site,
               override_required
                   ? "#vdeprecations let __fenk_app = __fenk_app #help_heading #display_order;"
                     "let __fenk_app = <#ty as fenk::Subcommand>::augment_subcommands_for_update(__fenk_app);"
                   : "#vdeprecations let __fenk_app = __fenk_app #help_heading #display_order;"
                     "let __fenk_app = <#ty as fenk::Subcommand>::augment_subcommands(__fenk_app);",
               {{"vdeprecations", deprecations_unless(v.model, override_required)},
                {"help_heading", model::help_heading_tokens(v.model)},
                {"display_order", model::display_order_tokens(v.model)},
                {"ty", single_field_type(*v.variant).tokens}});
}

// `External(Vec<String>)` yields a value parser for `String`, the element type. A field that is
// not a `Vec` gives a null `elem` and an error at the type. Apart from deprecations, the statement
// is the same for updates.
Result<TokenStream> external_statement(const ModelledVariant& v, bool override_required) {
  const syntax::DeclaredType& ty = single_field_type(*v.variant);
  const syntax::DeclaredType* elem = model::single_type_arg_if_named(ty, "Vec");
  if (elem == nullptr) {
    return SpannedError::at(syntax::first_span(ty.tokens),
                            std::string(enum_message_text(EnumMessage::ExternalSubcommandType)));
  }
  TokenStream statement = deprecations_unless(v.model, override_required);
  syntax::append(statement,
                 quote(model::located_kind(v.model).span,
                       "let #app = #app.external_subcommand_value_parser(fenk::value_parser!(#elem));",
                       {{"app", syntax::ident("__fenk_app")}, {"elem", elem->tokens}}));
  return statement;
}

}  // namespace

// Builds the body of the augment function. Each variant's statement shadows `__fenk_app` with the
// extended command, so subcommands are registered in declaration order. The first variant that
// fails ends the loop, and its error is returned in place of any partial output.
Result<TokenStream> emit_augment_subcommands_body(const std::vector<ModelledVariant>& variants,
                                                  const model::ItemModel& parent, bool override_required,
                                                  const syntax::Env& env) {
  TokenStream statements;
  for (const ModelledVariant& v : variants) {
    switch (model::located_kind(v.model).value.tag) {
      case ItemKind::Tag::Command: {
        FENK_ASSIGN(auto statement, command_statement(v, override_required, env));
        syntax::append(statements, std::move(statement));
        break;
      }
      case ItemKind::Tag::Subcommand: {
        FENK_ASSIGN(auto statement, subcommand_statement(v, override_required));
        syntax::append(statements, std::move(statement));
        break;
      }
      case ItemKind::Tag::Flatten:
        syntax::append(statements, flatten_statements(v, override_required));
        break;
      case ItemKind::Tag::ExternalSubcommand: {
        FENK_ASSIGN(auto statement, external_statement(v, override_required));
        syntax::append(statements, std::move(statement));
        break;
      }
      // These kinds register nothing. A skipped variant thus has no subcommand, and
      // `emit_has_subcommand_body` ignores the same kinds so that the two stay in step.
      case ItemKind::Tag::Arg:
      case ItemKind::Tag::Value:
      case ItemKind::Tag::FromGlobal:
      case ItemKind::Tag::Skip:
        break;
    }
  }
  // The parent's initial calls precede the variants and its final calls follow them. The
  // semicolons after `#deprecations` and `#statements` are harmless when those are empty, as Rust
  // accepts an empty statement.
  return quote(call_site,
               "#deprecations;"
               "let __fenk_app = __fenk_app #initial;"
               "#statements;"
               "__fenk_app #final",
               {{"deprecations", deprecations_unless(parent, override_required)},
                {"initial", model::initial_call_tokens(parent)},
                {"statements", std::move(statements)},
                {"final", model::final_call_tokens(parent)}});
}

// Names are compared in the same converted form that registration passes to `Command::new`;
// changing one side alone would make registered subcommands go unrecognised.
TokenStream emit_has_subcommand_body(const std::vector<ModelledVariant>& variants) {
  TokenStream name_checks;
  TokenStream flatten_checks;
  for (const ModelledVariant& v : variants) {
    switch (model::located_kind(v.model).value.tag) {
      case ItemKind::Tag::Command:
      case ItemKind::Tag::Subcommand:
        syntax::append(name_checks, quote(call_site, "if #name == __fenk_name { return true }",
                                          {{"name", model::name_in_case(v.model)}}));
        break;
      case ItemKind::Tag::Flatten:
        // Two flattened types give `if <A ...> { return true; } else if <B ...> { return true; }`.
        // The `else` goes in only between checks, so the chain never starts or ends with one.
        if (!flatten_checks.empty()) flatten_checks.push_back(syntax::ident("else"));
        syntax::append(
            flatten_checks,
            quote(call_site, "if <#ty as fenk::Subcommand>::has_subcommand(__fenk_name) { return true; }",
                  {{"ty", single_field_type(*v.variant).tokens}}));
        break;
      case ItemKind::Tag::ExternalSubcommand:
        // Every name belongs to an enum that collects unknown subcommands.
        return quote(call_site, "true");
      case ItemKind::Tag::Arg:
      case ItemKind::Tag::Value:
      case ItemKind::Tag::FromGlobal:
      case ItemKind::Tag::Skip:
        break;
    }
  }
  // Own names are tested before flattened types are asked. With no variants, or only ignored ones,
  // the body is just `false`.
  return quote(call_site, "#name_checks #flatten_checks false",
               {{"name_checks", std::move(name_checks)}, {"flatten_checks", std::move(flatten_checks)}});
}

}  // namespace fenk::derive
