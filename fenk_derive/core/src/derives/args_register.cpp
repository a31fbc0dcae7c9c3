// Argument registration: the body of `augment_args` and `augment_args_for_update`.

#include <cstdint>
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

// The calls every argument gets from its type: value name, arity, requiredness, value parser
// and action.
TokenStream implicit_calls(const ModelledField& field, const Located<FieldTypeKind>& cls) {
  // The value name and the action are built up front because every class needs them, while the
  // arity and the value parser depend on the case. `action_call` is kept beside its tokens since
  // the `Other` case refers to the action a second time.
  const ItemModel& item = field.model;
  TokenStream value_name =
      quote(cls.span, ".value_name(#value_name)", {{"value_name", model::value_name_literal(item)}});
  const model::BuilderCall action_call = model::resolved_action(item, field.field->ty);
  TokenStream action = model::call_tokens(action_call);
  // Writes the calls in a fixed order: value name, arity, value parser, action. It moves
  // `value_name` and `action` out of the enclosing function, so it may run once per call of
  // `implicit_calls`; each case that uses it returns at once. An empty `arity` adds nothing.
  auto with_parser = [&](TokenStream arity) {
    TokenStream out = std::move(value_name);
    append(out, std::move(arity));
    append(out, model::call_tokens(model::resolved_value_parser(item, field.field->ty)));
    append(out, std::move(action));
    return out;
  };
  switch (cls.value) {
    case FieldTypeKind::Unit: {
      // `()` takes no value, so it gets no value parser.
      TokenStream out = std::move(value_name);
      append(out, std::move(action));
      return out;
    }
    case FieldTypeKind::Vec:
    case FieldTypeKind::OptionVec:
      // A positional list accepts one or more values in a row, hence `1..`. A list that is not
      // positional gets no arity call here, so its arity is left to the builder and to the
      // explicit calls.
      return with_parser(model::positional(item) ? quote(cls.span, ".num_args(1..)") : TokenStream{});
    case FieldTypeKind::VecVec:
    case FieldTypeKind::Option:
    case FieldTypeKind::OptionVecVec:
      // No arity and no `.required` call: an absent `Option<T>` field is legal, so nothing is
      // demanded of the user here.
      return with_parser({});
    case FieldTypeKind::OptionOption:
      // Zero values must be accepted so that the argument can be given bare. That keeps three
      // inputs apart: absent, present without a value, and present with one.
      return with_parser(quote(cls.span, ".num_args(0..=1)"));
    // A plain type has no way to express absence, so the argument is required unless a default
    // value call exists. A `u16` without a default yields `.required(true &&
    // <action>.takes_values())`, and with one `.required(false && ...)`. The second half is
    // evaluated in the generated code, so an action that takes no value makes the argument
    // optional.
    case FieldTypeKind::Other: {
      const TokenStream required =
          quote(call_site, model::default_value_call(item) == nullptr ? "true" : "false");
      return with_parser(quote(cls.span, ".required(#required && #action_args.takes_values())",
                               {{"required", required}, {"action_args", model::same_ref(action_call)}}));
    }
  }
  // Each case above returns, so this is reached only by a class the switch doesn't list. A new
  // field class needs its own case, or generation stops here.
  throw InternalError("argument registration: unknown field class");
}

// What the registration of an argument field holds whichever the flavour: built once for
// both, borrowed by the first and handed over to the second (`last_use`).
struct ArgPieces {
  TokenStream id;
  TokenStream implicit_calls;
  TokenStream explicit_calls;
};

ArgPieces arg_pieces(const ModelledField& field) {
  return ArgPieces{model::name_tokens(model::id_name(field.model)), implicit_calls(field, class_of(field)),
                   model::field_call_tokens(field.model)};
}

// A hole of `tokens`, moved from them on their `last_use`, else borrowing them.
syntax::Hole piece_hole(std::string_view name, TokenStream& tokens, bool last_use) {
  return last_use ? syntax::Hole(name, std::move(tokens)) : syntax::Hole(name, std::as_const(tokens));
}

// let app = app.arg({ ... let arg = fenk::Arg::new("id") ...; arg });
TokenStream arg_statement(const ModelledField& field, ArgPieces& pieces, const TokenTree& app,
                          bool override_required, bool last_use) {
  const ItemModel& item = field.model;
  const SpanId field_span = field.field->span.first;
  const TokenStream update_calls =
      override_required ? quote(model::located_span(model::located_kind(item)), ".required(false)")
                        : TokenStream{};
  return quote(field_span, R"(
    let #app = #app.arg({
      #field_deprecations
      #[allow(deprecated)]
      let arg = fenk::Arg::new(#id) #implicit_calls;
      let arg = arg #explicit_calls;
      let arg = arg #update_calls;
      arg
    });)",
               {{"app", app},
                {"field_deprecations", override_required ? TokenStream{} : model::deprecation_tokens(item)},
                piece_hole("id", pieces.id, last_use),
                piece_hole("implicit_calls", pieces.implicit_calls, last_use),
                piece_hole("explicit_calls", pieces.explicit_calls, last_use),
                {"update_calls", update_calls}});
}

TokenStream subcommand_statements(const ModelledField& field, const TokenTree& app, bool override_required) {
  const Located<FieldTypeKind>& cls = class_of(field);
  const SpanId kind_span = model::located_span(model::located_kind(field.model));
  TokenStream settings;
  // An `Option` field may stay empty when no subcommand is given, so it gets no settings. Other
  // classes have nothing to hold in that case and demand one.
  if (cls.value != FieldTypeKind::Option) {
    settings = quote(kind_span, ".subcommand_required(true).arg_required_else_help(true)");
  }
  // Appended rather than substituted: a non-`Option` field gets the `true` pair followed by the
  // `false` pair, and an `Option` field gets the `false` pair alone. The settings are applied
  // after `augment_subcommands`, so they follow whatever that call sets.
  if (override_required) {
    append(settings, quote(kind_span, ".subcommand_required(false).arg_required_else_help(false)"));
  }
  // The update flavour registers with `augment_subcommands` too.
  return quote(call_site, R"(
    let #app = <#ty as fenk::Subcommand>::augment_subcommands(#app);
    let #app = #app #settings;)",
               {{"app", app}, {"ty", target_type(field, cls.value).tokens}, {"settings", settings}});
}

TokenStream flatten_statements(const ModelledField& field, const TokenTree& app, bool override_required) {
  const Located<FieldTypeKind>& cls = class_of(field);
  const SpanId kind_span = model::located_span(model::located_kind(field.model));
  const TokenStream& ty = target_type(field, cls.value).tokens;
  TokenStream expect;
  // An optional flattened struct needs the flattened type to have a group id. The generated
  // statement discards the id and only checks that it exists: without one, `expect` panics while
  // the command is being built, before the arguments of that type are added.
  if (cls.value == FieldTypeKind::Option) {
    const TokenTree message =
        syntax::string_literal(args_message_text(ArgsMessage::FlattenOptionGroupSkipped), kind_span);
    expect = quote(kind_span, "<#ty as fenk::Args>::group_id().expect(#message);",
                   {{"ty", ty}, {"message", message}});
  }
  // Help heading and display order are set on the command before the nested `augment` call, so
  // they are in place when the flattened arguments are registered. Moving them below it would
  // leave those arguments without them.
  return quote(kind_span, R"(
    #expect
    let #app = #app #help_heading #display_order;
    let #app = <#ty as fenk::Args>::#augment(#app);)",
               {{"expect", expect},
                {"app", app},
                {"help_heading", model::help_heading_tokens(field.model)},
                {"display_order", model::display_order_tokens(field.model)},
                {"ty", ty},
                {"augment",
                 syntax::ident(override_required ? "augment_args_for_update" : "augment_args", kind_span)}});
}

// .group(fenk::ArgGroup::new("Opts").multiple(true) ... .args({ let members: [...] = [...]; members }))
TokenStream group_registration(const std::vector<ModelledField>& fields, const ItemModel& parent) {
  bool any_flatten = false;
  for (const ModelledField& field : fields) {
    if (field.model.kind.value.tag == ItemKind::Tag::Flatten) any_flatten = true;
  }
  TokenStream members;
  if (any_flatten) {
    // A flattened group's arguments cannot be listed here, so the group claims none.
    members = quote(call_site, "{ let members: [fenk::Id; 0] = []; members }");
  } else {
    TokenStream member_list;
    std::uint64_t count = 0;
    for (const ModelledField& field : fields) {
      if (field.model.kind.value.tag != ItemKind::Tag::Arg) continue;
      if (count++ > 0) member_list.push_back(TokenTree::punct(',', syntax::Spacing::Alone, call_site));
      append(member_list, quote(call_site, "fenk::Id::from(#id)",
                                {{"id", model::name_tokens(model::id_name(field.model))}}));
    }
    members = quote(call_site, "{ let members: [fenk::Id; #count] = [#member_list]; members }",
                    {{"count", syntax::integer_literal(count, "usize", call_site)},
                     {"member_list", std::move(member_list)}});
  }
  return quote(call_site, ".group(fenk::ArgGroup::new(#group_id).multiple(true) #group_calls.args(#members))",
               {{"group_id", model::name_tokens(model::group_id_name(parent))},
                {"group_calls", model::group_call_tokens(parent)},
                {"members", std::move(members)}});
}

// What both flavours of the body share: each argument field's pieces (in field order), the
// parent's group registration and its initial and final calls.
struct BodyPieces {
  std::vector<ArgPieces> args;
  TokenStream group;
  TokenStream initial_calls;
  TokenStream final_calls;
};

BodyPieces body_pieces(const std::vector<ModelledField>& fields, const ItemModel& parent) {
  BodyPieces pieces;
  for (const ModelledField& field : fields) {
    if (field.model.kind.value.tag == ItemKind::Tag::Arg) pieces.args.push_back(arg_pieces(field));
  }
  if (!model::group_skipped(parent)) pieces.group = group_registration(fields, parent);
  pieces.initial_calls = model::initial_call_tokens(parent);
  pieces.final_calls = model::final_call_tokens(parent);
  return pieces;
}

// One flavour of the body from `pieces`, which its `last_use` hands over.
Result<TokenStream> augment_args_body(const std::vector<ModelledField>& fields, const TokenTree& builder,
                                      const ItemModel& parent, bool override_required, BodyPieces& pieces,
                                      bool last_use) {
  TokenStream field_statements;
  bool seen_subcommand = false;
  std::size_t arg = 0;
  for (const ModelledField& field : fields) {
    switch (field.model.kind.value.tag) {
      case ItemKind::Tag::Arg:
        append(field_statements,
               arg_statement(field, pieces.args[arg++], builder, override_required, last_use));
        break;
      case ItemKind::Tag::Subcommand:
        if (seen_subcommand) {
          return SpannedError::over(field.field->span.first, field.field->span.last,
                                    std::string(args_message_text(ArgsMessage::SubcommandOnce)));
        }
        seen_subcommand = true;
        append(field_statements, subcommand_statements(field, builder, override_required));
        break;
      case ItemKind::Tag::Flatten:
        append(field_statements, flatten_statements(field, builder, override_required));
        break;
      case ItemKind::Tag::Command:
      case ItemKind::Tag::Value:
      case ItemKind::Tag::FromGlobal:
      case ItemKind::Tag::Skip:
      case ItemKind::Tag::ExternalSubcommand:
        // Neither registered nor a group member.
        break;
    }
  }
  return quote(
      call_site, R"({
      #parent_deprecations
      let #app = #app #initial_calls #group;
      #field_statements
      #app #final_calls
    })",
      {{"parent_deprecations", override_required ? TokenStream{} : model::deprecation_tokens(parent)},
       {"app", builder},
       piece_hole("initial_calls", pieces.initial_calls, last_use),
       piece_hole("group", pieces.group, last_use),
       {"field_statements", std::move(field_statements)},
       piece_hole("final_calls", pieces.final_calls, last_use)});
}

}  // namespace

Result<TokenStream> emit_augment_args_body(const std::vector<ModelledField>& fields, const TokenTree& builder,
                                           const ItemModel& parent, bool override_required) {
  BodyPieces pieces = body_pieces(fields, parent);
  return augment_args_body(fields, builder, parent, override_required, pieces, /*last_use=*/true);
}

Result<AugmentBodies> emit_augment_args_bodies(const std::vector<ModelledField>& fields,
                                               const TokenTree& builder, const ItemModel& parent) {
  BodyPieces pieces = body_pieces(fields, parent);
  AugmentBodies bodies;
  FENK_ASSIGN(bodies.plain, augment_args_body(fields, builder, parent, /*override_required=*/false, pieces,
                                              /*last_use=*/false));
  FENK_ASSIGN(bodies.for_update, augment_args_body(fields, builder, parent, /*override_required=*/true,
                                                   pieces, /*last_use=*/true));
  return bodies;
}

}  // namespace fenk::derive
