// Reading fields back from `__fenk_arg_matches`: initialisers and in-place updates.

#include <utility>
#include <vector>

#include "derives/args.h"
#include "derives/args_internal.h"
#include "syntax/quote.h"
#include "utils/messages.h"

namespace fenk::derive {

namespace {

using detail::class_of;
using detail::target_type;
using model::FieldTypeKind;
using model::ItemKind;
using model::Located;
using syntax::quote;
using syntax::TokenTree;

// The name is that of the parameter in the functions emit_struct_impls generates, also with the
// call-site span. Changing one without the other leaves the generated reads unresolved.
TokenTree matches_ident() {
  return syntax::ident("__fenk_arg_matches", call_site);
}

const TokenTree& field_ident(const ModelledField& field) {
  // Tuple fields have no identifier, and generate_args turns them away with a proper message.
  // Getting here without one is therefore an internal error and not a user's mistake.
  if (!field.field->ident) throw InternalError("reading fields: a field without an identifier");
  return *field.field->ident;
}

SpannedError kind_error(const Located<ItemKind>& kind) {
  return SpannedError::at(kind.span, model::message_text(model::Message::KindCannotBeUsedWith,
                                                         {model::kind_text(kind.value), "arg"}));
}

// The expression that takes the field's value out of the matches, by class.
TokenStream read_expression(const ItemModel& item, const Located<FieldTypeKind>& cls,
                            const syntax::DeclaredType& ty) {
  // The generated tokens carry the span of the field's class, so a Rust type error in the read is
  // reported there.
  const SpanId span = cls.span;
  const TokenTree matches = matches_ident();
  const TokenStream id = model::name_tokens(model::id_name(item));
  // The type of a single value, as the templates ask the matches for it: `String` for a field
  // declared `Option<Vec<String>>`. The surrounding containers are rebuilt by the code of each
  // case.
  const TokenStream& elem = model::inner_value_type(ty).tokens;
  switch (cls.value) {
    // Takes nothing out of the matches; the field's value is always `()`.
    case FieldTypeKind::Unit:
      return quote(span, "()");
    // Absence and an empty list look the same to the user: both give an empty Vec.
    case FieldTypeKind::Vec:
      return quote(span,
                   "#m.remove_many::<#elem>(#id).map(|v| v.collect::<Vec<_>>()).unwrap_or_else(Vec::new)",
                   {{"m", matches}, {"elem", elem}, {"id", id}});
    // The outer Vec has one element per occurrence of the argument. `--p 1 2 --p 3` reads as `[[1,
    // 2], [3]]`, where the plain Vec case would give `[1, 2, 3]`.
    case FieldTypeKind::VecVec:
      return quote(span,
                   "#m.remove_occurrences::<#elem>(#id)"
                   ".map(|g| g.map(::std::iter::Iterator::collect).collect::<Vec<Vec<_>>>())"
                   ".unwrap_or_else(Vec::new)",
                   {{"m", matches}, {"elem", elem}, {"id", id}});
    case FieldTypeKind::Option:
      return quote(span, "#m.remove_one::<#elem>(#id)", {{"m", matches}, {"elem", elem}, {"id", id}});
    // Keeps three states apart: argument absent gives `None`, present without a value gives
    // `Some(None)`, and present with one gives `Some(Some(v))`. The presence test comes first
    // because remove_one alone returns `None` for both of the first two.
    case FieldTypeKind::OptionOption:
      return quote(span, "if #m.contains_id(#id) { Some(#m.remove_one::<#elem>(#id)) } else { None }",
                   {{"m", matches}, {"elem", elem}, {"id", id}});
    // The presence test separates an absent argument, `None`, from one given without values,
    // `Some` of an empty Vec.
    case FieldTypeKind::OptionVec:
      return quote(
          span,
          "if #m.contains_id(#id) {"
          "  Some(#m.remove_many::<#elem>(#id).map(|v| v.collect::<Vec<_>>()).unwrap_or_else(Vec::new))"
          "} else { None }",
          {{"m", matches}, {"elem", elem}, {"id", id}});
    case FieldTypeKind::OptionVecVec:
      // No `contains_id` test: absent occurrences already read as `None`.
      return quote(span,
                   "#m.remove_occurrences::<#elem>(#id)"
                   ".map(|g| g.map(::std::iter::Iterator::collect).collect::<Vec<Vec<_>>>())",
                   {{"m", matches}, {"elem", elem}, {"id", id}});
    // A plain type has no way to express absence, so a missing value becomes an error and the `?`
    // returns it from the enclosing generated function.
    case FieldTypeKind::Other: {
      // A derived id is a literal, joined at compile time; an explicit id may be any expression.
      const bool derived = model::id_name(item).is_derived();
      // The two texts differ at the end. The derived one stops after the colon and space, so
      // concat! can join the id to it; the other keeps its `{}` mark for format! to fill when the
      // generated code runs.
      const TokenTree text = syntax::string_literal(
          args_message_text(derived ? ArgsMessage::MissingRequired : ArgsMessage::MissingRequiredFormat),
          span);
      const TokenStream message = derived ? quote(span, "concat!(#text, #id)", {{"text", text}, {"id", id}})
                                          : quote(span, "format!(#text, #id)", {{"text", text}, {"id", id}});
      return quote(
          span,
          "#m.remove_one::<#elem>(#id)"
          ".ok_or_else(|| fenk::Error::raw(fenk::error::ErrorKind::MissingRequiredArgument, #message))?",
          {{"m", matches}, {"elem", elem}, {"id", id}, {"message", message}});
    }
  }
  throw InternalError("reading fields: unknown field class");
}

// Whether the matches hold what an optional subcommand or flattened field reads: the
// subcommand's name, or any argument of the flattened group. An update fills a `None` field
// only then, as building it does; otherwise a line without them would fail (a subcommand is
// required to build one) or turn `None` into defaults.
TokenStream given_test(ItemKind::Tag tag, const TokenStream& ty, SpanId kind_span) {
  // No subcommand on the line gives false, and so does one that the type does not recognise, which
  // may belong to someone else.
  if (tag == ItemKind::Tag::Subcommand) {
    return quote(kind_span,
                 "#m.subcommand_name().map(<#ty as fenk::Subcommand>::has_subcommand).unwrap_or(false)",
                 {{"m", matches_ident()}, {"ty", ty}});
  }
  // The generated expect panics with this text when the type's group_id() is None, as it is for a
  // struct whose group is skipped.
  const TokenTree note =
      syntax::string_literal(args_message_text(ArgsMessage::FlattenGroupIdAsserted), kind_span);
  return quote(kind_span, "#m.contains_id(<#ty as fenk::Args>::group_id().expect(#note).as_str())",
               {{"m", matches_ident()}, {"ty", ty}, {"note", note}});
}

// The hole of a field's read expression: moved from `value` on its `last_use`, else borrowing
// it (the struct literal and the update body read each field with the same expression).
syntax::Hole value_hole(TokenStream& value, bool last_use) {
  return last_use ? syntax::Hole("value", std::move(value)) : syntax::Hole("value", std::as_const(value));
}

TokenStream field_read(const ItemModel& item, const TokenTree& field, const syntax::DeclaredType& ty,
                       const std::optional<TokenStream>& access, TokenStream& value, bool last_use) {
  const SpanId type_span = first_span(ty.tokens);
  if (!access) return quote(type_span, "#field: #value", {{"field", field}, value_hole(value, last_use)});
  // Without a value under the id the field keeps what it had.
  return quote(type_span, "if #m.contains_id(#id) { #access *#field = #value }",
               {{"m", matches_ident()},
                {"id", model::name_tokens(model::id_name(item))},
                {"access", *access},
                {"field", field},
                value_hole(value, last_use)});
}

// The read expression of every field of kind arg or from_global (empty for the others), for
// both bodies that read the fields back.
std::vector<TokenStream> read_expressions(const std::vector<ModelledField>& fields) {
  std::vector<TokenStream> reads(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const ItemKind::Tag tag = fields[i].model.kind.value.tag;
    if (tag == ItemKind::Tag::Arg || tag == ItemKind::Tag::FromGlobal)
      reads[i] = read_expression(fields[i].model, class_of(fields[i]), fields[i].field->ty);
  }
  return reads;
}

Result<TokenStream> field_init(const ModelledField& field, TokenStream* read, bool last_use);

// `emit_struct_literal`, the fields' read expressions taken from `reads` when given.
Result<TokenStream> struct_literal(const std::vector<ModelledField>& fields, std::vector<TokenStream>* reads,
                                   bool last_use) {
  TokenStream inits;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    FENK_ASSIGN(TokenStream init, field_init(fields[i], reads != nullptr ? &(*reads)[i] : nullptr, last_use));
    if (i > 0) inits.push_back(TokenTree::punct(',', syntax::Spacing::Alone, call_site));
    append(inits, std::move(init));
  }
  return TokenStream{TokenTree::group(syntax::Delimiter::Brace, std::move(inits), call_site)};
}

Result<TokenStream> update_body(const std::vector<ModelledField>& fields, bool use_self,
                                std::vector<TokenStream>* reads, bool last_use);

}  // namespace

TokenStream emit_field_read(const ItemModel& item, const Located<FieldTypeKind>& cls, const TokenTree& field,
                            const syntax::DeclaredType& ty, const std::optional<TokenStream>& access) {
  TokenStream value = read_expression(item, cls, ty);
  return field_read(item, field, ty, access, value, /*last_use=*/true);
}

Result<TokenStream> emit_field_init(const ModelledField& field) {
  return field_init(field, nullptr, true);
}

namespace {

// `emit_field_init`, an argument's read expression taken from `read` when given.
Result<TokenStream> field_init(const ModelledField& field, TokenStream* read, bool last_use) {
  const ItemModel& item = field.model;
  const Located<ItemKind> kind = model::located_kind(item);
  const SpanId kind_span = kind.span;
  const TokenTree& name = field_ident(field);
  const TokenTree matches = matches_ident();
  switch (kind.value.tag) {
    case ItemKind::Tag::Arg:
    case ItemKind::Tag::FromGlobal:
      if (read != nullptr) return field_read(item, name, field.field->ty, std::nullopt, *read, last_use);
      return emit_field_read(item, class_of(field), name, field.field->ty, std::nullopt);
    case ItemKind::Tag::Subcommand: {
      const Located<FieldTypeKind>& cls = class_of(field);
      const TokenStream& ty = target_type(field, cls.value).tokens;
      if (cls.value == FieldTypeKind::Option) {
        return quote(kind_span, R"(
          #field: {
            if #m.subcommand_name().map(<#ty as fenk::Subcommand>::has_subcommand).unwrap_or(false) {
              Some(<#ty as fenk::FromArgMatches>::from_arg_matches_mut(#m)?)
            } else {
              None
            }
          })",
                     {{"field", name}, {"m", matches}, {"ty", ty}});
      }
      if (cls.value == FieldTypeKind::Other) {
        return quote(kind_span, "#field: { <#ty as fenk::FromArgMatches>::from_arg_matches_mut(#m)? }",
                     {{"field", name}, {"m", matches}, {"ty", ty}});
      }
      return SpannedError::at(cls.span, model::fill_template(args_message_text(ArgsMessage::SubcommandClass),
                                                             {model::field_type_kind_text(cls.value)}));
    }
    case ItemKind::Tag::Flatten: {
      const Located<FieldTypeKind>& cls = class_of(field);
      const TokenStream& ty = target_type(field, cls.value).tokens;
      if (cls.value == FieldTypeKind::Option) {
        // The group's id tells whether any of the flattened arguments was given.
        const TokenTree note =
            syntax::string_literal(args_message_text(ArgsMessage::FlattenGroupIdAsserted), kind_span);
        return quote(kind_span, R"(
          #field: {
            let group_id = <#ty as fenk::Args>::group_id().expect(#note);
            if #m.contains_id(group_id.as_str()) {
              Some(<#ty as fenk::FromArgMatches>::from_arg_matches_mut(#m)?)
            } else {
              None
            }
          })",
                     {{"field", name}, {"m", matches}, {"ty", ty}, {"note", note}});
      }
      if (cls.value == FieldTypeKind::Other) {
        return quote(kind_span, "#field: <#ty as fenk::FromArgMatches>::from_arg_matches_mut(#m)?",
                     {{"field", name}, {"m", matches}, {"ty", ty}});
      }
      return SpannedError::at(cls.span, model::fill_template(args_message_text(ArgsMessage::FlattenClass),
                                                             {model::field_type_kind_text(cls.value)}));
    }
    case ItemKind::Tag::Skip: {
      // #[arg(skip)] / #[arg(skip = value)]
      if (!kind.value.skip_value) return quote(kind_span, "#field: Default::default()", {{"field", name}});
      TokenStream value;
      model::entry_value_tokens(*kind.value.skip_value, value);
      return quote(kind_span, "#field: (#value).into()", {{"field", name}, {"value", value}});
    }
    case ItemKind::Tag::Command:
    case ItemKind::Tag::Value:
    case ItemKind::Tag::ExternalSubcommand:
      return kind_error(kind);
  }
  throw InternalError("reading fields: unknown item kind");
}

// `emit_update_body`, the arguments' read expressions taken from `reads` when given.
Result<TokenStream> update_body(const std::vector<ModelledField>& fields, bool use_self,
                                std::vector<TokenStream>* reads, bool last_use) {
  TokenStream out;
  const TokenTree matches = matches_ident();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const ModelledField& field = fields[i];
    const ItemModel& item = field.model;
    const Located<ItemKind> kind = model::located_kind(item);
    const TokenTree& name = field_ident(field);
    switch (kind.value.tag) {
      case ItemKind::Tag::Arg:
      case ItemKind::Tag::FromGlobal:
      case ItemKind::Tag::Subcommand:
      case ItemKind::Tag::Flatten:
        break;
      case ItemKind::Tag::Skip:
        // An update leaves a skipped field as it is.
        continue;
      case ItemKind::Tag::Command:
      case ItemKind::Tag::Value:
      case ItemKind::Tag::ExternalSubcommand:
        return kind_error(kind);
    }
    TokenStream access =
        use_self
            ? quote(call_site, "#[allow(non_snake_case)] let #field = &mut self.#field;", {{"field", name}})
            : TokenStream{};
    const Located<FieldTypeKind>& cls = class_of(field);
    if (kind.value.tag == ItemKind::Tag::Arg || kind.value.tag == ItemKind::Tag::FromGlobal) {
      if (reads != nullptr) {
        append(out, field_read(item, name, field.field->ty, access, (*reads)[i], last_use));
      } else {
        append(out, emit_field_read(item, cls, name, field.field->ty, access));
      }
      continue;
    }
    const TokenStream& ty = target_type(field, cls.value).tokens;
    TokenStream update =
        quote(cls.span, "<#ty as fenk::FromArgMatches>::update_from_arg_matches_mut(#field, #m)?;",
              {{"ty", ty}, {"field", name}, {"m", matches}});
    TokenStream statement = cls.value != FieldTypeKind::Option
                                ? std::move(update)
                                : quote(kind.span, R"(
                if let Some(#field) = #field.as_mut() {
                  #update
                } else if #given {
                  *#field = Some(<#ty as fenk::FromArgMatches>::from_arg_matches_mut(#m)?);
                })",
                                        {{"field", name},
                                         {"update", std::move(update)},
                                         {"given", given_test(kind.value.tag, ty, kind.span)},
                                         {"ty", ty},
                                         {"m", matches}});
    append(out, quote(kind.span, "{ #access #statement }",
                      {{"access", std::move(access)}, {"statement", std::move(statement)}}));
  }
  return out;
}

}  // namespace

Result<TokenStream> emit_struct_literal(const std::vector<ModelledField>& fields) {
  return struct_literal(fields, nullptr, true);
}

Result<TokenStream> emit_update_body(const std::vector<ModelledField>& fields, bool use_self) {
  return update_body(fields, use_self, nullptr, true);
}

Result<ReadBodies> emit_read_bodies(const std::vector<ModelledField>& fields, bool use_self) {
  std::vector<TokenStream> reads = read_expressions(fields);
  ReadBodies bodies;
  FENK_ASSIGN(bodies.struct_literal, struct_literal(fields, &reads, /*last_use=*/false));
  FENK_ASSIGN(bodies.update_body, update_body(fields, use_self, &reads, /*last_use=*/true));
  return bodies;
}

}  // namespace fenk::derive
