// The struct generators (Args, and Parser on structs): which error wins, the read-back and
// registration pieces token for token, and where the generated tokens point.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "derives/args.h"
#include "derives/generators.h"
#include "model_fixture.h"

namespace {

using fenk::derive::ArgsMessage;
using fenk::derive::generate_args;
using fenk::derive::generate_parser;
using fenk::derive::ModelledField;
using fenk::syntax::MapEnv;
using fenk::syntax::TokenStream;
using fenk::syntax::TokenTree;

// Checks the code generated for derives on structs at three levels. A table of bad sources goes
// through the public generators and pins the exact message and position of the error that wins.
// Tables of single fields and whole structs are modelled first and handed to the emit functions,
// whose output is compared with hand-written Rust after both sides pass through the same token
// printing. The last tests run a generator on a full source and check where tokens point and how
// the command is named. Sources stay alive beside their results, because positions are printed
// through the source map.
enum class Derive { Args, Parser };

// A row is a whole item that must fail, with the one error expected from it. The text starts with
// the first and last position of the range, so `2:22-2:22` is a single token, while
// `call_site-call_site` is an error tied to no place in the source. Many sources hold two mistakes
// on purpose: the expected text then proves which stage is checked first.
struct ErrorCase {
  const char* what;
  Derive derive;
  // Positions count from 1 and name the start of a token, so re-indenting a source or moving a
  // line break inside it changes the expected text.
  const char* source;
  std::string error;  // error_range_text
};

// One row per way the derive can fail, grouped by the stage that raises it.
const std::vector<ErrorCase> error_cases = {
    // Shape: checked before any attribute is read.
    {"tuple struct", Derive::Args, "#[command(bogus = )] struct S(u8);",
     "call_site-call_site: `#[derive(Args)]` only supports non-tuple structs"},
    {"enum", Derive::Args, "#[arg(rename_all = \"x\")] enum E { A }",
     "call_site-call_site: `#[derive(Args)]` only supports non-tuple structs"},
    {"union", Derive::Args, "union U { a: u8 }",
     "call_site-call_site: `#[derive(Args)]` only supports non-tuple structs"},
    {"parser tuple struct", Derive::Parser, "#[command(rename_all = \"nope\")] struct S(u8);",
     "call_site-call_site: `#[derive(Parser)]` only supports non-tuple structs and enums"},
    {"parser union", Derive::Parser, "union U { a: u8 }",
     "call_site-call_site: `#[derive(Parser)]` only supports non-tuple structs and enums"},

    // The container's model comes before every field.
    {"container model", Derive::Args,
     "#[command(rename_all = \"nope\")]\n"
     "struct S { #[arg(rename_all = \"x\")] a: u8 }",
     "1:24-1:24: unsupported casing: `nope`"},
    {"parser container model", Derive::Parser, "#[command(rename_all = \"nope\")] struct S { a: u8 }",
     "1:24-1:24: unsupported casing: `nope`"},
    // The first failing field in declaration order; later ones are not modelled.
    {"first field model", Derive::Args,
     "struct S {\n"
     "  #[arg(rename_all = \"x\")] a: u8,\n"
     "  #[arg(rename_all = \"y\")] b: u8,\n"
     "}",
     "2:22-2:22: unsupported casing: `x`"},
    {"field models before the kind check", Derive::Args,
     "#[command(skip)]\n"
     "struct S { #[command(flatten, about = \"x\")] a: A }",
     "2:22-2:22: methods are not allowed for flattened entry"},
    {"parser variant model", Derive::Parser, "enum E { #[command(rename_all = \"x\")] A }",
     "1:33-1:33: unsupported casing: `x`"},

    // Kind check of the struct, at the key that changed the kind.
    {"skip on the struct", Derive::Args, "#[command(skip)] struct S { a: u8 }",
     "1:11-1:11: `skip` cannot be used with `command`"},
    {"flatten on the struct", Derive::Args, "#[command(flatten)] struct S;",
     "1:11-1:11: `flatten` cannot be used with `command`"},
    {"parser subcommand on the struct", Derive::Parser, "#[command(subcommand)] struct S { a: u8 }",
     "1:11-1:11: `subcommand` cannot be used with `command`"},
    {"kind check before the bodies", Derive::Args,
     "#[command(external_subcommand)] struct S { #[command(subcommand)] a: Vec<A> }",
     "1:11-1:11: `external_subcommand` cannot be used with `command`"},

    // Struct literal: class errors at the declared type.
    {"subcommand Vec", Derive::Args, "struct S { #[command(subcommand)] a: Vec<A> }",
     "1:38-1:38: Vec<T> types are not supported for subcommand"},
    {"subcommand unit", Derive::Args, "struct S { #[command(subcommand)] a: () }",
     "1:38-1:38: () types are not supported for subcommand"},
    {"subcommand Option<Option>", Derive::Args, "struct S { #[command(subcommand)] a: Option<Option<A>> }",
     "1:38-1:38: Option<Option<T>> types are not supported for subcommand"},
    {"subcommand Option<Vec>", Derive::Parser, "struct S { #[command(subcommand)] a: Option<Vec<A>> }",
     "1:38-1:38: Option<Vec<T>> types are not supported for subcommand"},
    {"flatten Vec", Derive::Args, "struct S { #[command(flatten)] a: Vec<A> }",
     "1:35-1:35: Vec<T> types are not supported for flatten"},
    {"flatten Option<Option>", Derive::Args, "struct S { #[command(flatten)] a: Option<Option<A>> }",
     "1:35-1:35: Option<Option<T>> types are not supported for flatten"},
    {"flatten Option<Vec>", Derive::Parser, "struct S { #[command(flatten)] a: Option<Vec<A>> }",
     "1:35-1:35: Option<Vec<T>> types are not supported for flatten"},
    {"first failing field of the literal", Derive::Args,
     "struct S {\n"
     "  #[command(flatten)] a: Vec<A>,\n"
     "  #[command(subcommand)] b: Vec<B>,\n"
     "}",
     "2:26-2:26: Vec<T> types are not supported for flatten"},
    {"literal errors before registration", Derive::Args,
     "struct S {\n"
     "  #[command(subcommand)] a: A,\n"
     "  #[command(subcommand)] b: Vec<B>,\n"
     "}",
     "3:29-3:29: Vec<T> types are not supported for subcommand"},

    // Registration: the second subcommand field, over the whole field.
    {"two subcommand fields", Derive::Args,
     "struct S {\n"
     "  #[command(subcommand)] a: A,\n"
     "  #[arg(long)] x: u8,\n"
     "  /// Doc.\n"
     "  #[command(subcommand)] b: Option<B>,\n"
     "  #[command(subcommand)] c: C,\n"
     "}",
     "4:3-5:37: `#[command(subcommand)]` can only be used once per container"},
    {"parser two subcommand fields", Derive::Parser,
     "struct S { #[command(subcommand)] a: A, #[command(subcommand)] b: B }",
     "1:41-1:67: `#[command(subcommand)]` can only be used once per container"},
};

// Runs during static initialisation. It must stay below `error_cases`, since globals of one source
// file are initialised in order of definition and the table has to be filled before it is passed
// on.
const int recorded = record_expected_errors(error_cases);

// Hands the result back unopened, so the error table can look at the failure while `generate`
// below unwraps the success. Anything other than `Args` goes to the parser generator.
fenk::Result<TokenStream> run(Derive derive, const ParsedSource& source, const fenk::syntax::Env& env) {
  return derive == Derive::Args ? generate_args(source.input, env) : generate_parser(source.input, env);
}

// The exact comparison makes the order of stages part of the contract: shape, container model,
// field models, kind of the struct, struct literal, then registration. Moving a check in the
// generators shows up here as a different winning message, even if both messages are still
// produced.
TEST(ArgsGenerator, ReportsTheFirstErrorInItsOrder) {
  (void)recorded;
  // Nothing is set in this environment, so no row depends on variables of the machine that runs
  // the tests.
  const MapEnv env;
  for (const ErrorCase& c : error_cases) {
    SCOPED_TRACE(c.what);
    ParsedSource source = parse_source(c.source);
    auto result = run(c.derive, source, env);
    // Stops the whole test at the first row that unexpectedly succeeds, because `result.error()`
    // below needs a failed result. A wrong text only marks its row as failed and the loop goes on.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(error_range_text(result.error(), source.lexed.map), c.error);
  }
}

// Guards the table against gaps by searching its rows for each listed message. The two lists of
// enumerators are written by hand, so a new `ArgsMessage` is checked only once it is added to the
// list that fits: fixed texts in the first loop, templates with a `{}` placeholder in the second.
TEST(ArgsGenerator, EveryCompileTimeMessageIsProducedByACase) {
  for (ArgsMessage message :
       {ArgsMessage::ArgsOnlyStructs, ArgsMessage::ParserShape, ArgsMessage::SubcommandOnce}) {
    const std::string text(fenk::derive::args_message_text(message));
    bool seen = false;
    // A substring search is needed because the rows carry a position in front of the message. Once
    // a row has matched, `seen` stays true.
    for (const ErrorCase& c : error_cases) seen = seen || c.error.find(text) != std::string::npos;
    EXPECT_TRUE(seen) << "no case produces: " << text;
  }
  for (ArgsMessage message : {ArgsMessage::SubcommandClass, ArgsMessage::FlattenClass}) {
    const std::string tmpl(fenk::derive::args_message_text(message));
    // The placeholder is filled with the type class, so the raw template never occurs in a row.
    // Only the part after `{}` is compared: for `Vec<T> types are not supported for flatten` that
    // is the text following `Vec<T>`. A template in this list must therefore contain `{}`, and the
    // text after it must tell it apart from the others.
    const std::string tail = tmpl.substr(tmpl.find("{}") + 2);
    bool seen = false;
    for (const ErrorCase& c : error_cases) seen = seen || c.error.find(tail) != std::string::npos;
    EXPECT_TRUE(seen) << "no case produces: " << tmpl;
  }
}

// The counterpart of the shape errors: unit, empty and named-field structs pass under both
// derives. The enum is tried only with the parser generator, as the other one rejects it in the
// error table.
TEST(ArgsGenerator, AcceptsEveryStructShapeAndEnumsUnderParser) {
  const MapEnv env;
  for (const char* src : {"struct S;", "struct S {}", "struct S { a: u8 }"}) {
    SCOPED_TRACE(src);
    ParsedSource source = parse_source(src);
    EXPECT_TRUE(generate_args(source.input, env).ok());
    EXPECT_TRUE(generate_parser(source.input, env).ok());
  }
  ParsedSource source = parse_source("enum E { A, B { x: u8 } }");
  EXPECT_TRUE(generate_parser(source.input, env).ok());
}

// ---- The pieces, token for token.

struct Modelled {
  // Kept together with the models because `text_of` needs its source map to print the position of
  // an error.
  ParsedSource source;
  // Empty until the source is in its final place, since the model is computed from the stored
  // `source` and not from a temporary.
  std::optional<fenk::model::ItemModel> item;
  std::vector<ModelledField> fields;
};

// `src` is a struct; its model and its fields' models (the test fails if any fails).
std::unique_ptr<Modelled> model_struct(std::string_view src) {
  // The object is allocated first and the models are then built from its own members. Returning
  // the pointer moves neither `source` nor `item`, so whatever the models refer to in them keeps
  // its address.
  auto out = std::make_unique<Modelled>(Modelled{parse_source(src), std::nullopt, {}});
  const MapEnv env;
  // The name is derived from the struct's identifier, which is why the expected group in the
  // registration rows is `S` unless the row gives its own id.
  auto item = fenk::model::model_args_struct(out->source.input,
                                             fenk::model::ItemName::derived(out->source.input.ident), env);
  // The ASSERT macros cannot be used in a function that returns a value. The failure is recorded
  // with its position first, and the exception then leaves the test before a caller can use a
  // half-built model.
  if (!item.ok()) {
    ADD_FAILURE() << error_range_text(item.error(), out->source.lexed.map);
    throw std::runtime_error("struct model failed");
  }
  out->item = item.take();
  // Needs the finished struct model, so this step has to follow the assignment to `out->item`. It
  // is the same order that the error table expects from the generators.
  auto fields = fenk::derive::pair_fields_with_models(out->source.input.fields.fields, *out->item, env);
  if (!fields.ok()) {
    ADD_FAILURE() << error_range_text(fields.error(), out->source.lexed.map);
    throw std::runtime_error("field models failed");
  }
  out->fields = fields.take();
  return out;
}

// Token text with every punctuation mark printed alone: how templates join punctuation is not
// what these cases check.
void set_alone(TokenStream& tokens) {
  for (TokenTree& t : tokens) {
    t.spacing = fenk::syntax::Spacing::Alone;
    // Descends without looking at the kind of token, so marks nested in parentheses, braces and
    // brackets are changed as well.
    set_alone(t.stream);
  }
}

// Takes the stream by value, because the change of spacing must not reach the caller's tokens.
std::string spaced(TokenStream tokens) {
  set_alone(tokens);
  return tokens_text(tokens);
}

// Expected text is lexed and printed exactly like generated tokens. Blanks and line breaks in the
// tables therefore make no difference, and splitting a long string over several literals is
// harmless as long as no token is joined to its neighbour.
std::string spaced(std::string_view rust_src) {
  return spaced(lex_source(rust_src).tokens);
}

// An error becomes ordinary text with an `error: ` prefix. The caller's comparison then fails and
// shows the message with its range, with no separate check for success.
std::string text_of(fenk::Result<TokenStream> result, const Modelled& m) {
  if (!result.ok()) return "error: " + error_range_text(result.error(), m.source.lexed.map);
  return spaced(result.take());
}

// A null `update` and an empty one mean different things. Null leaves the update unchecked for
// that row, while `""` demands that the field produces no update tokens at all, as for the skipped
// fields.
struct PieceCase {
  const char* field;   // one field of `struct S { ... }`
  const char* init;    // its initialiser
  const char* update;  // its update statements through bindings (no `self`)
};

// The rows pin how absence is told apart. A plain type raises a missing argument error,
// `Option<T>` takes the result of `remove_one` directly, and `Vec<T>` falls back to an empty
// vector. `Option<Option<T>>` and `Option<Vec<T>>` ask `contains_id` first, so an argument given
// without a value differs from one not given. The id is the field's name without `r#`, though the
// binding keeps it, and an explicit id switches the message from `concat!` to `format!`.
const std::vector<PieceCase> piece_cases = {
    {"name: String",
     "name: __fenk_arg_matches.remove_one::<String>(\"name\").ok_or_else(|| fenk::Error::raw("
     "fenk::error::ErrorKind::MissingRequiredArgument, concat!(\"the following required argument was not "
     "provided: \", "
     "\"name\")))?",
     "if __fenk_arg_matches.contains_id(\"name\") { *name = __fenk_arg_matches.remove_one::<String>(\"name\")"
     ".ok_or_else(|| fenk::Error::raw(fenk::error::ErrorKind::MissingRequiredArgument, concat!(\"the "
     "following "
     "required argument was not provided: \", \"name\")))? }"},
    {"#[arg(id = \"user\")] name: String",
     "name: __fenk_arg_matches.remove_one::<String>(\"user\").ok_or_else(|| fenk::Error::raw("
     "fenk::error::ErrorKind::MissingRequiredArgument, format!(\"the following required argument was not "
     "provided: {}\", "
     "\"user\")))?",
     "if __fenk_arg_matches.contains_id(\"user\") { *name = __fenk_arg_matches.remove_one::<String>(\"user\")"
     ".ok_or_else(|| fenk::Error::raw(fenk::error::ErrorKind::MissingRequiredArgument, format!(\"the "
     "following "
     "required argument was not provided: {}\", \"user\")))? }"},
    {"max_count: Option<u32>", "max_count: __fenk_arg_matches.remove_one::<u32>(\"max_count\")",
     "if __fenk_arg_matches.contains_id(\"max_count\") { *max_count = "
     "__fenk_arg_matches.remove_one::<u32>(\"max_count\") }"},
    {"r#type: Option<u32>", "r#type: __fenk_arg_matches.remove_one::<u32>(\"type\")",
     "if __fenk_arg_matches.contains_id(\"type\") { *r#type = __fenk_arg_matches.remove_one::<u32>(\"type\") "
     "}"},
    {"level: Option<Option<u64>>",
     "level: if __fenk_arg_matches.contains_id(\"level\") { "
     "Some(__fenk_arg_matches.remove_one::<u64>(\"level\")) } "
     "else { None }",
     "if __fenk_arg_matches.contains_id(\"level\") { *level = if __fenk_arg_matches.contains_id(\"level\") { "
     "Some(__fenk_arg_matches.remove_one::<u64>(\"level\")) } else { None } }"},
    {"files: Vec<String>",
     "files: __fenk_arg_matches.remove_many::<String>(\"files\").map(|v| v.collect::<Vec<_>>())"
     ".unwrap_or_else(Vec::new)",
     "if __fenk_arg_matches.contains_id(\"files\") { *files = "
     "__fenk_arg_matches.remove_many::<String>(\"files\")"
     ".map(|v| v.collect::<Vec<_>>()).unwrap_or_else(Vec::new) }"},
    {"files: Option<Vec<String>>",
     "files: if __fenk_arg_matches.contains_id(\"files\") { "
     "Some(__fenk_arg_matches.remove_many::<String>(\"files\")"
     ".map(|v| v.collect::<Vec<_>>()).unwrap_or_else(Vec::new)) } else { None }",
     nullptr},
    {"data: ()", "data: ()", "if __fenk_arg_matches.contains_id(\"data\") { *data = () }"},
    {"#[arg(from_global)] verbose: bool",
     "verbose: __fenk_arg_matches.remove_one::<bool>(\"verbose\").ok_or_else(|| fenk::Error::raw("
     "fenk::error::ErrorKind::MissingRequiredArgument, concat!(\"the following required argument was not "
     "provided: \", "
     "\"verbose\")))?",
     nullptr},
    {"#[command(subcommand)] cmd: Option<Sub>",
     "cmd: { if __fenk_arg_matches.subcommand_name().map(<Sub as "
     "fenk::Subcommand>::has_subcommand).unwrap_or(false) "
     "{ Some(<Sub as fenk::FromArgMatches>::from_arg_matches_mut(__fenk_arg_matches)?) } else { None } }",
     // A `None` field is built only when the line names one of the subcommands.
     "{ if let Some(cmd) = cmd.as_mut() { <Sub as fenk::FromArgMatches>::update_from_arg_matches_mut(cmd, "
     "__fenk_arg_matches)?; } else if __fenk_arg_matches.subcommand_name()"
     ".map(<Sub as fenk::Subcommand>::has_subcommand).unwrap_or(false) { "
     "*cmd = Some(<Sub as fenk::FromArgMatches>::from_arg_matches_mut(__fenk_arg_matches)?); } }"},
    {"#[command(subcommand)] cmd: Sub",
     "cmd: { <Sub as fenk::FromArgMatches>::from_arg_matches_mut(__fenk_arg_matches)? }",
     "{ <Sub as fenk::FromArgMatches>::update_from_arg_matches_mut(cmd, __fenk_arg_matches)?; }"},
    {"#[command(flatten)] opts: Option<Opt>",
     "opts: { let group_id = <Opt as fenk::Args>::group_id().expect(\"asserted during `Arg` creation\"); "
     "if __fenk_arg_matches.contains_id(group_id.as_str()) { "
     "Some(<Opt as fenk::FromArgMatches>::from_arg_matches_mut(__fenk_arg_matches)?) } else { None } }",
     // A `None` field is built only when the line gives one of the group's arguments.
     "{ if let Some(opts) = opts.as_mut() { <Opt as fenk::FromArgMatches>::update_from_arg_matches_mut(opts, "
     "__fenk_arg_matches)?; } else if __fenk_arg_matches.contains_id(<Opt as fenk::Args>::group_id()"
     ".expect(\"asserted during `Arg` creation\").as_str()) { "
     "*opts = Some(<Opt as fenk::FromArgMatches>::from_arg_matches_mut(__fenk_arg_matches)?); } }"},
    {"#[command(flatten)] opts: Opt",
     "opts: <Opt as fenk::FromArgMatches>::from_arg_matches_mut(__fenk_arg_matches)?",
     "{ <Opt as fenk::FromArgMatches>::update_from_arg_matches_mut(opts, __fenk_arg_matches)?; }"},
    {"#[arg(skip)] buf: Vec<u64>", "buf: Default::default()", ""},
    {"#[arg(skip = 5)] size: u64", "size: (5).into()", ""},
    {"#[arg(skip = \"a\")] name: String", "name: (\"a\").into()", ""},
};

// Each field is tested alone in a struct, so a difference points at one field class or kind.
TEST(ArgsGenerator, ReadsEachFieldClassAndKind) {
  for (const PieceCase& c : piece_cases) {
    SCOPED_TRACE(c.field);
    auto m = model_struct(std::string("struct S { ") + c.field + " }");
    // The emitted literal includes its own braces, hence the pair put around the expected
    // initialiser.
    EXPECT_EQ(text_of(fenk::derive::emit_struct_literal(m->fields), *m),
              spaced(std::string("{ ") + c.init + " }"));
    // Only null skips the check. An empty string still reaches the comparison and must match an
    // empty stream.
    if (c.update != nullptr) {
      // Without `self` the statements assign through names that are already bound as references,
      // which is why the expected text starts with `*name =` and has no `let`.
      EXPECT_EQ(text_of(fenk::derive::emit_update_body(m->fields, /*use_self=*/false), *m), spaced(c.update));
    }
  }
}

TEST(ArgsGenerator, StructLiteralJoinsFieldsAndUpdateThroughSelfRebindsEachField) {
  // The skipped field sits in the middle on purpose: it must appear in the literal as
  // `Default::default()`, yet leave no trace between the updates of `a` and `c`.
  auto m = model_struct("struct S { a: Option<u8>, #[arg(skip)] b: u8, c: () }");
  EXPECT_EQ(text_of(fenk::derive::emit_struct_literal(m->fields), *m),
            spaced("{ a: __fenk_arg_matches.remove_one::<u8>(\"a\"), b: Default::default(), c: () }"));
  // With `self`, each updated field gets its own `let` inside its guard, so the borrow of `self.a`
  // ends before `self.c` is borrowed. The assignment after the `let` is the same as without
  // `self`.
  EXPECT_EQ(text_of(fenk::derive::emit_update_body(m->fields, /*use_self=*/true), *m),
            spaced("if __fenk_arg_matches.contains_id(\"a\") { #[allow(non_snake_case)] let a = &mut self.a; "
                   "*a = __fenk_arg_matches.remove_one::<u8>(\"a\") }"
                   "if __fenk_arg_matches.contains_id(\"c\") { #[allow(non_snake_case)] let c = &mut self.c; "
                   "*c = () }"));
  // A flattened field that is not optional has no `contains_id` guard, so its block is always
  // entered. The `let` goes inside that block.
  auto flattened = model_struct("struct S { #[command(flatten)] o: O }");
  EXPECT_EQ(text_of(fenk::derive::emit_update_body(flattened->fields, /*use_self=*/true), *flattened),
            spaced("{ #[allow(non_snake_case)] let o = &mut self.o; "
                   "<O as fenk::FromArgMatches>::update_from_arg_matches_mut(o, __fenk_arg_matches)?; }"));
  // Without fields the literal is still a pair of braces, which is needed to build the value,
  // while the update has no tokens.
  auto empty = model_struct("struct S;");
  EXPECT_EQ(text_of(fenk::derive::emit_struct_literal(empty->fields), *empty), spaced("{}"));
  EXPECT_EQ(text_of(fenk::derive::emit_update_body(empty->fields, true), *empty), "");
}

// A row gives a whole struct, since the group, the list of members and the calls on `app` depend
// on the container and its fields together.
struct RegisterCase {
  const char* what;
  const char* source;
  // Selects the update flavour. In the rows below this puts `.required(false)` after the user's
  // own calls, so even an explicit `required = true` is followed by it, and a flattened field
  // calls `augment_args_for_update`.
  bool override_required;
  const char* body;
};

// What a row adds is often a small difference. A default value turns the implicit `required(true
// && ...)` into `required(false && ...)`. A positional `Vec` gets `num_args(1..)`, but not once it
// has a `short`; `Option<Option<T>>` gets `0..=1`; `()` has no value parser. A flattened field
// empties the member list although `a` is an argument, and its length is then written `0` instead
// of `0usize`. Display order and help heading go on the first `app`, the other container calls on
// the last.
const std::vector<RegisterCase> register_cases = {
    {"no fields", "struct S;", false,
     "{ let app = app .group(fenk::ArgGroup::new(\"S\").multiple(true).args({ let members: [fenk::Id; "
     "0usize] = []; "
     "members })); app }"},
    {"plain field with a default", "struct S { #[arg(long, default_value = \"1\")] n: u8 }", false,
     "{ let app = app .group(fenk::ArgGroup::new(\"S\").multiple(true).args({ let members: [fenk::Id; "
     "1usize] = "
     "[fenk::Id::from(\"n\")]; members })); "
     "let app = app.arg({ #[allow(deprecated)] let arg = fenk::Arg::new(\"n\").value_name(\"N\")"
     ".required(false && fenk::ArgAction::Set.takes_values()).value_parser(fenk::value_parser!(u8))"
     ".action(fenk::ArgAction::Set); let arg = arg.long(\"n\").default_value(\"1\"); let arg = arg; arg }); "
     "app }"},
    {"update flavour", "struct S { #[arg(required = true)] n: u8 }", true,
     "{ let app = app .group(fenk::ArgGroup::new(\"S\").multiple(true).args({ let members: [fenk::Id; "
     "1usize] = "
     "[fenk::Id::from(\"n\")]; members })); "
     "let app = app.arg({ #[allow(deprecated)] let arg = fenk::Arg::new(\"n\").value_name(\"N\")"
     ".required(true && fenk::ArgAction::Set.takes_values()).value_parser(fenk::value_parser!(u8))"
     ".action(fenk::ArgAction::Set); let arg = arg.required(true); let arg = arg.required(false); arg }); "
     "app }"},
    {"arity by class",
     "#[group(skip)] struct S { v: Vec<u8>, #[arg(short)] w: Vec<u8>, o: Option<Option<u8>>, u: () }", false,
     "{ let app = app; "
     "let app = app.arg({ #[allow(deprecated)] let arg = "
     "fenk::Arg::new(\"v\").value_name(\"V\").num_args(1..)"
     ".value_parser(fenk::value_parser!(u8)).action(fenk::ArgAction::Append); let arg = arg; let arg = arg; "
     "arg }); "
     "let app = app.arg({ #[allow(deprecated)] let arg = fenk::Arg::new(\"w\").value_name(\"W\")"
     ".value_parser(fenk::value_parser!(u8)).action(fenk::ArgAction::Append); let arg = arg.short('w'); "
     "let arg = arg; arg }); "
     "let app = app.arg({ #[allow(deprecated)] let arg = "
     "fenk::Arg::new(\"o\").value_name(\"O\").num_args(0..=1)"
     ".value_parser(fenk::value_parser!(u8)).action(fenk::ArgAction::Set); let arg = arg; let arg = arg; arg "
     "}); "
     "let app = app.arg({ #[allow(deprecated)] let arg = fenk::Arg::new(\"u\").value_name(\"U\")"
     ".action(fenk::ArgAction::Set); let arg = arg; let arg = arg; arg }); app }"},
    {"flatten empties the members and from_global is not one",
     "struct S { a: u8, #[arg(from_global)] g: u8, "
     "#[command(flatten, next_help_heading = \"H\")] f: Option<F> }",
     true,
     "{ let app = app .group(fenk::ArgGroup::new(\"S\").multiple(true).args({ let members: [fenk::Id; 0] = "
     "[]; "
     "members })); "
     "let app = app.arg({ #[allow(deprecated)] let arg = fenk::Arg::new(\"a\").value_name(\"A\")"
     ".required(true && fenk::ArgAction::Set.takes_values()).value_parser(fenk::value_parser!(u8))"
     ".action(fenk::ArgAction::Set); let arg = arg; let arg = arg.required(false); arg }); "
     "<F as fenk::Args>::group_id().expect(\"cannot `#[flatten]` an `Option<Args>` with `#[group(skip)]`\"); "
     "let app = app.next_help_heading(\"H\"); let app = <F as fenk::Args>::augment_args_for_update(app); app "
     "}"},
    {"subcommand update", "#[group(id = \"g\", required = true)] struct S { #[command(subcommand)] c: C }",
     true,
     "{ let app = app .group(fenk::ArgGroup::new(\"g\").multiple(true).required(true).args({ let members: "
     "[fenk::Id; 0usize] = []; members })); "
     "let app = <C as fenk::Subcommand>::augment_subcommands(app); let app = app "
     ".subcommand_required(true).arg_required_else_help(true).subcommand_required(false)"
     ".arg_required_else_help(false); app }"},
    {"optional subcommand", "#[group(skip)] struct S { #[command(subcommand)] c: Option<C> }", false,
     "{ let app = app; let app = <C as fenk::Subcommand>::augment_subcommands(app); let app = app; app }"},
    {"parent calls",
     "/// About.\n#[command(next_display_order = 2, next_help_heading = \"H\", alias = \"x\")]"
     "#[group(skip)] struct S;",
     false,
     "{ let app = app.next_display_order(2).next_help_heading(\"H\"); app .about(\"About\").long_about(None)"
     ".alias(\"x\") }"},
};

// Compares the complete body, so the order of statements is checked too: the group first, the
// fields as declared, and `app` as the final value.
TEST(ArgsGenerator, RegistersTheGroupAndEachField) {
  for (const RegisterCase& c : register_cases) {
    SCOPED_TRACE(c.what);
    auto m = model_struct(c.source);
    // The body neither declares nor receives `app` itself. The caller supplies the identifier, and
    // each statement rebinds that same name to the result of its call.
    const TokenTree app = fenk::syntax::TokenTree::ident("app");
    // Both models are needed here: the item gives the group and the container's calls, the fields
    // give the members and their statements.
    EXPECT_EQ(
        text_of(fenk::derive::emit_augment_args_body(m->fields, app, *m->item, c.override_required), *m),
        spaced(c.body));
  }
}

// ---- Spans of generated tokens.

void collect(const TokenStream& tokens, const std::function<bool(const TokenTree&)>& pred,
             std::vector<const TokenTree*>& out) {
  // Visits a token before its contents, so matches come out in the order in which they are
  // written. The collected pointers lead into `tokens`, which must stay alive and unchanged while
  // they are used.
  for (const TokenTree& t : tokens) {
    if (pred(t)) out.push_back(&t);
    if (t.kind == fenk::syntax::TokenKind::Group) collect(t.stream, pred, out);
  }
}

using Spans = std::vector<std::string>;

// Keeps repeated positions. The expected lists thus also count the occurrences: a token emitted
// once too often fails even if it points at the right place.
Spans spans_of(const TokenStream& tokens, const std::function<bool(const TokenTree&)>& pred,
               const fenk::syntax::SourceMap& map) {
  std::vector<const TokenTree*> found;
  collect(tokens, pred, found);
  Spans out;
  for (const TokenTree* t : found) out.push_back(span_text(t->span, map));
  return out;
}

// Whole identifiers are matched, not parts of them. This lets the tests below count `augment_args`
// separately from `augment_args_for_update`.
Spans spans_of_ident(const TokenStream& tokens, std::string_view text, const fenk::syntax::SourceMap& map) {
  return spans_of(
      tokens, [&](const TokenTree& t) { return t.is_ident(text); }, map);
}

// After a failure the stream is empty, so the caller's comparisons fail as well instead of reading
// an error as a value.
TokenStream generate(Derive derive, const ParsedSource& source) {
  const MapEnv env;
  auto result = run(derive, source, env);
  if (!result.ok()) {
    ADD_FAILURE() << error_range_text(result.error(), source.lexed.map);
    return {};
  }
  return result.take();
}

TEST(ArgsGenerator, ArgumentStatementPointsAtTheFieldAndItsType) {
  // The layout fixes the expected positions: the attribute starts at `2:3` and the type `String`
  // at `3:9`. The compiler reports an error in generated code at these positions, so they decide
  // what the user sees underlined.
  ParsedSource source = parse_source(
      "struct S {\n"
      "  #[arg(long)]\n"
      "  name: String,\n"
      "}");
  TokenStream out = generate(Derive::Args, source);
  const auto& map = source.lexed.map;
  // Statement template at the field's first token (its attribute), in both bodies.
  EXPECT_EQ(spans_of_ident(out, "Arg", map), (Spans{"2:3", "2:3"}));
  // Implicit calls at the type; the update's `.required(false)` at the kind (the field).
  EXPECT_EQ(spans_of_ident(out, "value_name", map), (Spans{"3:9", "3:9"}));
  EXPECT_EQ(spans_of_ident(out, "takes_values", map), (Spans{"3:9", "3:9"}));
  // The first two come from the implicit call in the normal and the update body. The third is the
  // call added only for updates, and it points at the field instead of the type.
  EXPECT_EQ(spans_of_ident(out, "required", map), (Spans{"3:9", "3:9", "2:3"}));
  // `.required(true && ...)` twice, `.multiple(true)` of the group twice.
  EXPECT_EQ(spans_of_ident(out, "true", map), (Spans{"call_site", "call_site", "call_site", "call_site"}));
  // Reads at the type; the update's guard at the type; the matches at the call site.
  EXPECT_EQ(spans_of_ident(out, "remove_one", map), (Spans{"3:9", "3:9"}));
  // Found once, because reading a required field raises an error without testing for presence;
  // only the update has a guard.
  EXPECT_EQ(spans_of_ident(out, "contains_id", map), (Spans{"3:9"}));
  EXPECT_EQ(spans_of_ident(out, "concat", map), (Spans{"3:9", "3:9"}));
  for (const std::string& span : spans_of_ident(out, "__fenk_arg_matches", map)) EXPECT_EQ(span, "call_site");
  // The user's names keep their spans.
  EXPECT_EQ(spans_of_ident(out, "S", map), (Spans{"1:8", "1:8", "1:8"}));
  // Two are the arguments of `value_parser!` in the two registration bodies, and two the type
  // arguments of `remove_one` in the read and the update.
  EXPECT_EQ(spans_of_ident(out, "String", map), (Spans{"3:9", "3:9", "3:9", "3:9"}));
}

TEST(ArgsGenerator, SubcommandAndFlattenStatementsPointAtTheirKeys) {
  ParsedSource source = parse_source(
      "struct S {\n"
      "  #[command(subcommand)] cmd: Sub,\n"
      "  #[command(flatten)] opts: Option<Opts>,\n"
      "}");
  TokenStream out = generate(Derive::Args, source);
  const auto& map = source.lexed.map;
  EXPECT_EQ(spans_of_ident(out, "augment_subcommands", map), (Spans{"call_site", "call_site"}));
  EXPECT_EQ(spans_of_ident(out, "subcommand_required", map), (Spans{"2:13", "2:13", "2:13"}));
  // The trait's function names at the call site, the flattened call inside at the key.
  EXPECT_EQ(spans_of_ident(out, "augment_args", map), (Spans{"call_site", "3:13"}));
  EXPECT_EQ(spans_of_ident(out, "augment_args_for_update", map), (Spans{"call_site", "3:13"}));
  EXPECT_EQ(spans_of(
                out,
                [](const TokenTree& t) {
                  return t.is_literal() && t.text.view().find("flatten") != std::string::npos;
                },
                map),
            (Spans{"3:13", "3:13"}));
  // The initialiser's three, the update's test, `fn group_id`, the two registration checks.
  EXPECT_EQ(spans_of_ident(out, "group_id", map),
            (Spans{"3:13", "3:13", "3:13", "3:13", "call_site", "3:13", "3:13"}));
  // The trait's function names, then each field's update call at its declared type.
  EXPECT_EQ(spans_of_ident(out, "update_from_arg_matches_mut", map),
            (Spans{"call_site", "call_site", "2:31", "3:29"}));
}

TEST(ArgsGenerator, ParserNamesTheCommandAfterThePackage) {
  ParsedSource source =
      parse_source("#[command(rename_all = \"snake\")] struct Cli<T> where T: Clone { a: T }");
  MapEnv env;
  // The command name has to come from this variable and not from the struct, which is called `Cli`
  // so that the two cannot be confused.
  env.set("CARGO_PKG_NAME", "my-tool");
  auto result = generate_parser(source.input, env);
  ASSERT_TRUE(result.ok());
  const std::string text = tokens_text(result.value());
  // Looks for one fragment, so the rest of the output may change freely. The type parameter and
  // the `where` clause must both be carried over, or the generated impl would not compile for a
  // generic struct.
  EXPECT_NE(text.find(normalised(
                "#[automatically_derived] #[allow(unused_qualifications, clippy::redundant_locals,)] "
                "impl<T> fenk::Parser for Cli<T> where T: Clone {}")),
            std::string::npos);
  EXPECT_NE(text.find(normalised("let __fenk_app = fenk::Command::new(\"my-tool\");")), std::string::npos);
  // Unset: the empty name.
  auto unnamed = generate_parser(source.input, MapEnv{});
  ASSERT_TRUE(unnamed.ok());
  EXPECT_NE(tokens_text(unnamed.value()).find(normalised("fenk::Command::new(\"\")")), std::string::npos);
}

}  // namespace
