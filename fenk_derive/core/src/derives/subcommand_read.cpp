// Reading an enum back from matches: `from_arg_matches_mut` and `update_from_arg_matches_mut`.

#include <optional>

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

// Writes the Rust functions that build an enum value from parsed matches and that update an
// existing one. `emit_enum_from_matches` sorts the variants by kind, then joins the arms from
// `emit_subcommand_arm` and `emit_flatten_arm` with a fallback for names no arm took.
// `emit_enum_update` makes a `match` on the current value, with arms from `emit_update_arm` and a
// catch-all that holds the flatten checks and otherwise reads a new value. Both kinds of generated
// code depend on when the subcommand is taken out of the matches: flattened enums need the whole
// matches, while a variant's own fields are read from the subcommand's matches.
ItemKind::Tag kind_tag(const ModelledVariant& v) {
  return model::located_kind(v.model).value.tag;
}

// True for `V(T)`; false for `V`, `V()`, `V(A, B)` and `V { a: T }`. Callers rely on it before
// they read `fields[0]`.
bool is_single_tuple(const ParsedVariant& v) {
  return v.fields.kind == FieldsKind::Unnamed && v.fields.fields.size() == 1;
}

SpannedError over_variant(const ParsedVariant& v, EnumMessage message) {
  return SpannedError::over(v.span.first, v.span.last, std::string(enum_message_text(message)));
}

// For a variant `Add(A, B)` the text is "Add: tuple enums are not supported". The message carries
// the name because the call-site span does not point at the variant.
SpannedError tuple_variant_unsupported(const ParsedVariant& v) {
  return SpannedError::at(call_site, v.ident.ident_as_written() +
                                         std::string(enum_message_text(EnumMessage::TupleEnumsNotSupported)));
}

// The external-subcommand checks, in their order: shape, `Vec<...>`, bare `String`/`OsString`.
Result<ExternalSubcommandTarget> external_target(const ParsedVariant& v) {
  // Has to come first, since the next line reads `fields[0]`.
  if (!is_single_tuple(v)) return over_variant(v, EnumMessage::ExternalSubcommandShape);
  const syntax::DeclaredType& ty = v.fields.fields[0].ty;
  const SpanId ty_span = syntax::first_span(ty.tokens);
  // For `Vec<String>` this is the inner `String`. `Vec<u8>` also gets past the null check but
  // fails the element test below; both failures are reported at the start of the whole field type.
  const syntax::DeclaredType* elem = model::single_type_arg_if_named(ty, "Vec");
  if (elem == nullptr)
    return SpannedError::at(ty_span, std::string(enum_message_text(EnumMessage::ExternalSubcommandType)));
  TokenStream string_type;
  // The generated code uses an absolute path instead of the user's own tokens, so it does not
  // depend on what is in scope where the enum is declared.
  if (model::is_plain_type_named(*elem, "String")) {
    string_type = quote(call_site, "::std::string::String");
  } else if (model::is_plain_type_named(*elem, "OsString")) {
    string_type = quote(call_site, "::std::ffi::OsString");
  } else {
    return SpannedError::at(ty_span, std::string(enum_message_text(EnumMessage::ExternalSubcommandType)));
  }
  // The span kept is that of the element type, not of `Vec`. The fallback is quoted with it, so a
  // compile error in that code points at what the user wrote inside the brackets.
  return ExternalSubcommandTarget{v.ident, syntax::first_span(elem->tokens), std::move(string_type)};
}

// The named fields of a struct-like variant take the variant's case styles.
Result<std::vector<ModelledField>> variant_fields(const ModelledVariant& v, const syntax::Env& env) {
  // Models the fields afresh on each call, once for the reading arm and once for the update arm of
  // the same variant.
  return pair_fields_with_models(v.variant->fields.fields, v.model, env);
}

}  // namespace

// `ctor` is whatever follows `Self::V`: a struct literal, a parenthesised value or nothing. The
// generated test returns on a match, so later arms and the fallback run only when no earlier name
// fitted; if two variants share a name, the first declared wins.
Result<TokenStream> emit_subcommand_arm(const ModelledVariant& v, const TokenTree& name_ident,
                                        const TokenTree& matches_ident, const syntax::Env& env) {
  const ParsedVariant& variant = *v.variant;
  TokenStream ctor;
  switch (variant.fields.kind) {
    case FieldsKind::Named: {
      FENK_ASSIGN(auto fields, variant_fields(v, env));
      FENK_ASSIGN(ctor, emit_struct_literal(fields));
      break;
    }
    case FieldsKind::Unnamed:
      if (!is_single_tuple(variant)) return tuple_variant_unsupported(variant);
      // The field's type reads itself from the subcommand's matches, and the generated `?` passes
      // its error straight to the caller.
      ctor = quote(call_site, "(<#ty as fenk::FromArgMatches>::from_arg_matches_mut(#matches)?)",
                   {{"ty", variant.fields.fields[0].ty.tokens}, {"matches", matches_ident}});
      break;
    // `ctor` stays empty, which leaves the plain path `Self::V`.
    case FieldsKind::Unit:
      break;
  }
  return quote(call_site,
               "if #name_ident == #name && !#matches.contains_id(\"\") {"
               "  return ::std::result::Result::Ok(Self::#variant #ctor)"
               "}",
               {{"name_ident", name_ident},
                {"name", model::name_in_case(v.model)},
                {"matches", matches_ident},
                {"variant", variant.ident},
                {"ctor", std::move(ctor)}});
}

Result<TokenStream> emit_flatten_arm(const ModelledVariant& v) {
  const ParsedVariant& variant = *v.variant;
  if (!is_single_tuple(variant)) return over_variant(variant, EnumMessage::FlattenNeedsSingleTuple);
  // `subcommand_name` only looks at the name, so the matches are still whole when the flattened
  // type reads them. Without a subcommand the `Option` is `None`, the default `false` skips the
  // block, and control goes on to the next arm or the missing-subcommand error.
  return quote(call_site,
               "if __fenk_arg_matches.subcommand_name()"
               "    .map(|__fenk_name| <#ty as fenk::Subcommand>::has_subcommand(__fenk_name))"
               "    .unwrap_or_default() {"
               "  let __fenk_res = <#ty as fenk::FromArgMatches>::from_arg_matches_mut(__fenk_arg_matches)?;"
               "  return ::std::result::Result::Ok(Self::#variant(__fenk_res));"
               "}",
               {{"ty", variant.fields.fields[0].ty.tokens}, {"variant", variant.ident}});
}

Result<TokenStream> emit_enum_from_matches(const std::vector<ModelledVariant>& variants,
                                           const syntax::Env& env) {
  // The same two identifiers go into the bindings of the generated function and into its arms. The
  // flatten arms spell these names out in their quoted text, so a rename must change both places.
  const TokenTree name_ident = syntax::ident("__fenk_name");
  const TokenTree matches_ident = syntax::ident("__fenk_arg_matches");

  // Sorting pass; external-subcommand variants are checked on the spot, so their errors come
  // before those of any arm.
  std::vector<const ModelledVariant*> subcommands;
  std::vector<const ModelledVariant*> flattens;
  std::optional<ExternalSubcommandTarget> external;
  for (const ModelledVariant& v : variants) {
    switch (kind_tag(v)) {
      case ItemKind::Tag::Command:
      case ItemKind::Tag::Subcommand:
        subcommands.push_back(&v);
        break;
      case ItemKind::Tag::Flatten:
        flattens.push_back(&v);
        break;
      case ItemKind::Tag::ExternalSubcommand: {
        // Tested before the shape, so a second marked variant gets this error even if its type is
        // wrong as well.
        if (external) {
          return SpannedError::at(model::located_kind(v.model).span,
                                  std::string(enum_message_text(EnumMessage::SecondExternalSubcommand)));
        }
        FENK_ASSIGN(external, external_target(*v.variant));
        break;
      }
      // These kinds get no arm. The name of a skipped variant is therefore not recognised here and
      // ends up in the fallback.
      case ItemKind::Tag::Skip:
      case ItemKind::Tag::Arg:
      case ItemKind::Tag::Value:
      case ItemKind::Tag::FromGlobal:
        break;
    }
  }

  TokenStream subcommand_arms;
  for (const ModelledVariant* v : subcommands) {
    FENK_ASSIGN(auto arm, emit_subcommand_arm(*v, name_ident, matches_ident, env));
    syntax::append(subcommand_arms, std::move(arm));
  }
  TokenStream flatten_arms;
  for (const ModelledVariant* v : flattens) {
    FENK_ASSIGN(auto arm, emit_flatten_arm(*v));
    // Chains the arms as `if A {...} else if B {...}`. There is no closing `else`, so when no
    // flattened enum knows the name, control falls through to the enum's own subcommands; with no
    // flattened variants the stream is simply empty.
    if (!flatten_arms.empty()) flatten_arms.push_back(syntax::ident("else"));
    syntax::append(flatten_arms, std::move(arm));
  }

  TokenStream fallback;
  if (external) {
    // The subcommand's name becomes the first element and its values follow: name `foo` with
    // values `a` and `b` gives `["foo", "a", "b"]`.
    fallback = quote(external->span,
                     "::std::result::Result::Ok(Self::#variant("
                     "  ::std::iter::once(#str_ty::from(#name))"
                     "    .chain(#matches.remove_many::<#str_ty>(\"\").unwrap().map(#str_ty::from))"
                     "    .collect::<::std::vec::Vec<_>>()"
                     "))",
                     {{"variant", external->variant},
                      {"str_ty", external->string_type},
                      {"name", name_ident},
                      {"matches", matches_ident}});
  } else {
    fallback = quote(call_site,
                     "::std::result::Result::Err(fenk::Error::raw("
                     "  fenk::error::ErrorKind::InvalidSubcommand,"
                     "  format!(\"the subcommand '{}' wasn't recognized\", #name)"
                     "))",
                     {{"name", name_ident}});
  }

  // The flatten arms must stand before `remove_subcommand`, which takes out the very entry a
  // flattened type needs to read. Inside the `if let`, the matches name is bound again to the
  // subcommand's own matches, so the arms read from those and not from the parent's.
  return quote(call_site,
               "fn from_arg_matches_mut(#matches: &mut fenk::ArgMatches)"
               "    -> ::std::result::Result<Self, fenk::Error> {"
               "  #allow_deprecated"
               "  #flatten_arms"
               "  if let Some((#name, mut __fenk_arg_sub_matches)) = #matches.remove_subcommand() {"
               "    let #matches = &mut __fenk_arg_sub_matches;"
               "    #subcommand_arms"
               "    #fallback"
               "  } else {"
               "    ::std::result::Result::Err(fenk::Error::raw("
               "      fenk::error::ErrorKind::MissingSubcommand,"
               "      \"a subcommand is required but one was not provided\""
               "    ))"
               "  }"
               "}",
               {{"matches", matches_ident},
                {"name", name_ident},
                {"allow_deprecated", allow_deprecated_inner()},
                {"flatten_arms", std::move(flatten_arms)},
                {"subcommand_arms", std::move(subcommand_arms)},
                {"fallback", std::move(fallback)}});
}

// The arm fires only if the value already is this variant and the given name is the variant's.
// With `Self::Add` and `add` on the command line the value is updated in place; with `remove` the
// guard fails and the catch-all arm takes over.
Result<TokenStream> emit_update_arm(const ModelledVariant& v, const syntax::Env& env) {
  const ParsedVariant& variant = *v.variant;
  TokenStream pattern;
  TokenStream body;
  switch (variant.fields.kind) {
    case FieldsKind::Named: {
      TokenStream idents;
      for (const ParsedField& field : variant.fields.fields) {
        if (!field.ident) throw InternalError("a named field without an identifier");
        idents.push_back(*field.ident);
        // A comma after each field, the last included, is valid in a Rust pattern: fields `a` and
        // `b` give `{ a, b, }`, and no fields give `{}`.
        idents.push_back(TokenTree::punct(','));
      }
      pattern = {TokenTree::group(syntax::Delimiter::Brace, std::move(idents))};
      FENK_ASSIGN(auto fields, variant_fields(v, env));
      // The pattern binds each field to a mutable reference, so the update reads no `self`.
      FENK_ASSIGN(auto update, emit_update_body(fields, false));
      body = quote(call_site, "{ #update }", {{"update", std::move(update)}});
      break;
    }
    case FieldsKind::Unnamed:
      if (!is_single_tuple(variant)) return tuple_variant_unsupported(variant);
      pattern = quote(call_site, "(ref mut __fenk_arg)");
      // The trait call names no type; the compiler infers it from `__fenk_arg`, the reference
      // bound in the pattern.
      body = quote(call_site,
                   "fenk::FromArgMatches::update_from_arg_matches_mut(__fenk_arg, __fenk_arg_matches)?");
      break;
    case FieldsKind::Unit:
      // Nothing to update, but the arm is still needed: without it the catch-all would read a new
      // value.
      body = quote(call_site, "{}");
      break;
  }
  // The `unwrap` relies on the enclosing `if let`, which enters the `match` only when a subcommand
  // name is present. The matches are then bound again, so the body sees the subcommand's
  // arguments.
  return quote(call_site,
               "Self::#variant #pattern if #name == __fenk_name => {"
               "  let (_, mut __fenk_arg_sub_matches) = __fenk_arg_matches.remove_subcommand().unwrap();"
               "  let __fenk_arg_matches = &mut __fenk_arg_sub_matches;"
               "  #body"
               "}",
               {{"variant", variant.ident},
                {"pattern", std::move(pattern)},
                {"name", model::name_in_case(v.model)},
                {"body", std::move(body)}});
}

TokenStream emit_flatten_update_check(const ModelledVariant& v) {
  const ParsedVariant& variant = *v.variant;
  if (!is_single_tuple(variant)) throw InternalError("a flattened variant that is not a tuple of one field");
  // Two conditions must hold: the flattened type knows the name, and the current value is this
  // variant. If only the first holds, no `return` happens and control moves on to the next check,
  // and finally to the replacement of the whole value. The child gets the undivided matches, as it
  // looks up the subcommand itself.
  return quote(call_site,
               "if <#ty as fenk::Subcommand>::has_subcommand(__fenk_name) {"
               "  if let Self::#variant(child) = s {"
               "    <#ty as fenk::FromArgMatches>::update_from_arg_matches_mut(child, __fenk_arg_matches)?;"
               "    return ::std::result::Result::Ok(());"
               "  }"
               "}",
               {{"ty", variant.fields.fields[0].ty.tokens}, {"variant", variant.ident}});
}

Result<TokenStream> emit_enum_update(const std::vector<ModelledVariant>& variants, const syntax::Env& env) {
  TokenStream update_arms;
  TokenStream flatten_checks;
  std::vector<const ModelledVariant*> flattens;
  for (const ModelledVariant& v : variants) {
    switch (kind_tag(v)) {
      case ItemKind::Tag::Command:
      case ItemKind::Tag::Subcommand: {
        FENK_ASSIGN(auto arm, emit_update_arm(v, env));
        // Separates arms only; the last one needs no comma before the `s` arm because its body is
        // a block.
        if (!update_arms.empty()) update_arms.push_back(TokenTree::punct(','));
        syntax::append(update_arms, std::move(arm));
        break;
      }
      case ItemKind::Tag::Flatten:
        flattens.push_back(&v);
        break;
      // Values of these variants have no arm of their own, so they land in the `s` arm and are
      // replaced by a newly read value unless that read fails.
      case ItemKind::Tag::ExternalSubcommand:
      case ItemKind::Tag::Skip:
      case ItemKind::Tag::Arg:
      case ItemKind::Tag::Value:
      case ItemKind::Tag::FromGlobal:
        break;
    }
  }
  for (const ModelledVariant* v : flattens) syntax::append(flatten_checks, emit_flatten_update_check(*v));

  // Without a subcommand the value is left alone and the result is `Ok`. The `s` arm keeps the
  // `match` exhaustive even if `update_arms` is empty. It runs while the subcommand is still in
  // the matches, so `from_arg_matches_mut` can find it, and the `?` comes before the assignment,
  // so a failed read keeps the old value.
  return quote(call_site,
               "fn update_from_arg_matches_mut<'b>(&mut self, __fenk_arg_matches: &mut fenk::ArgMatches,)"
               "    -> ::std::result::Result<(), fenk::Error> {"
               "  #allow_deprecated"
               "  if let Some(__fenk_name) = __fenk_arg_matches.subcommand_name() {"
               "    match self {"
               "      #update_arms"
               "      s => {"
               "        #flatten_checks"
               "        *s = <Self as fenk::FromArgMatches>::from_arg_matches_mut(__fenk_arg_matches)?;"
               "      }"
               "    }"
               "  }"
               "  ::std::result::Result::Ok(())"
               "}",
               {{"allow_deprecated", allow_deprecated_inner()},
                {"update_arms", std::move(update_arms)},
                {"flatten_checks", std::move(flatten_checks)}});
}

}  // namespace fenk::derive
