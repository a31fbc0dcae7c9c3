// The Subcommand generator: which error wins, and where the generated tokens point.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "derives/generators.h"
#include "derives/subcommand.h"
#include "model_fixture.h"

namespace {

using fenk::SpanId;
using fenk::derive::generate_subcommand;
using fenk::syntax::MapEnv;
using fenk::syntax::TokenStream;
using fenk::syntax::TokenTree;

// One failing input. The expected string holds the start and end of the range and then the full
// message. A group counts by its opening bracket: in `#[command(external_subcommand)]
// A(Vec<String>, u8)`, indented by two, the range 2:3-2:36 runs from the hash sign to the opening
// parenthesis.
struct ErrorCase {
  const char* what;
  const char* source;
  std::string error;  // error_range_text
};

// One row per way the derive can fail, grouped by the stage that raises it.
const std::vector<ErrorCase> error_cases = {
    // Shape: nothing but the shape is looked at.
    {"named struct", "#[command(bogus)] struct S { a: u8 }",
     "call_site-call_site: `#[derive(Subcommand)]` only supports enums"},
    {"tuple struct", "struct S(u8);", "call_site-call_site: `#[derive(Subcommand)]` only supports enums"},
    {"unit struct", "struct S;", "call_site-call_site: `#[derive(Subcommand)]` only supports enums"},
    {"union", "union U { a: u8 }", "call_site-call_site: `#[derive(Subcommand)]` only supports enums"},

    // The enum's model comes before every variant.
    {"enum model before variants",
     "#[command(rename_all = \"nope\")]\n"
     "enum E { #[command(rename_all = \"x\")] A }",
     "1:24-1:24: unsupported casing: `nope`"},
    // The first failing variant in declaration order; later ones are not modelled.
    {"first variant model",
     "enum E {\n"
     "  #[command(rename_all = \"x\")] A,\n"
     "  #[command(rename_all = \"y\")] B,\n"
     "}",
     "2:26-2:26: unsupported casing: `x`"},
    {"variant models before the kind check",
     "#[command(skip)]\n"
     "enum E { #[command(flatten, flatten)] A(B) }",
     "2:29-2:29: `flatten` cannot be used with `flatten`"},

    // Kind check of the enum, at the key that set the kind.
    {"flatten on the enum", "#[command(flatten)] enum E { A }",
     "1:11-1:11: `flatten` cannot be used with `command`"},
    {"subcommand on the enum", "#[command(subcommand)] enum E { A }",
     "1:11-1:11: `subcommand` cannot be used with `command`"},
    {"external_subcommand on the enum", "#[command(external_subcommand)] enum E { A }",
     "1:11-1:11: `external_subcommand` cannot be used with `command`"},
    {"skip on the enum", "#[command(skip)] enum E { A }", "1:11-1:11: `skip` cannot be used with `command`"},
    {"kind check before the bodies", "#[command(skip)] enum E { A(u8, u8) }",
     "1:11-1:11: `skip` cannot be used with `command`"},

    // Reading back: external-subcommand variants are checked in the sorting pass.
    {"second external subcommand",
     "enum E {\n"
     "  #[command(external_subcommand)] A(Vec<String>),\n"
     "  #[command(external_subcommand)] B,\n"
     "}",
     "3:13-3:13: Only one variant can be marked with `external_subcommand`, this is the second"},
    {"external subcommand unit",
     "enum E {\n"
     "  #[command(external_subcommand)] A,\n"
     "}",
     "2:3-2:35: The enum variant marked with `external_subcommand` must be a single-typed tuple, and the "
     "type must be either `Vec<String>` or `Vec<OsString>`."},
    {"external subcommand named",
     "enum E {\n"
     "  #[command(external_subcommand)] A { v: Vec<String> },\n"
     "}",
     "2:3-2:37: The enum variant marked with `external_subcommand` must be a single-typed tuple, and the "
     "type must be either `Vec<String>` or `Vec<OsString>`."},
    {"external subcommand two fields",
     "enum E {\n"
     "  #[command(external_subcommand)] A(Vec<String>, u8),\n"
     "}",
     "2:3-2:36: The enum variant marked with `external_subcommand` must be a single-typed tuple, and the "
     "type must be either `Vec<String>` or `Vec<OsString>`."},
    {"external subcommand Vec<i32>",
     "enum E {\n"
     "  #[command(external_subcommand)] A(Vec<i32>),\n"
     "}",
     "2:37-2:37: The type must be either `Vec<String>` or `Vec<OsString>` to be used with "
     "`external_subcommand`."},
    {"external subcommand qualified element",
     "enum E {\n"
     "  #[command(external_subcommand)] A(Vec<std::string::String>),\n"
     "}",
     "2:37-2:37: The type must be either `Vec<String>` or `Vec<OsString>` to be used with "
     "`external_subcommand`."},
    {"external subcommand qualified Vec",
     "enum E {\n"
     "  #[command(external_subcommand)] A(std::vec::Vec<String>),\n"
     "}",
     "2:37-2:37: The type must be either `Vec<String>` or `Vec<OsString>` to be used with "
     "`external_subcommand`."},
    {"external subcommand String",
     "enum E {\n"
     "  #[command(external_subcommand)] A(String),\n"
     "}",
     "2:37-2:37: The type must be either `Vec<String>` or `Vec<OsString>` to be used with "
     "`external_subcommand`."},
    {"external error on the last variant beats tuple arity on the first",
     "enum E {\n"
     "  A(u8, u8),\n"
     "  #[command(external_subcommand)] B(Vec<u8>),\n"
     "}",
     "3:37-3:37: The type must be either `Vec<String>` or `Vec<OsString>` to be used with "
     "`external_subcommand`."},
    {"second external reported even when malformed",
     "enum E {\n"
     "  #[command(external_subcommand)] A(Vec<String>),\n"
     "  #[command(external_subcommand)] B(u8, u8),\n"
     "}",
     "3:13-3:13: Only one variant can be marked with `external_subcommand`, this is the second"},

    // Reading back: subcommand arms, then flatten arms.
    {"tuple of two", "enum E { Pair(u8, u8) }", "call_site-call_site: Pair: tuple enums are not supported"},
    {"empty tuple", "enum E { Empty() }", "call_site-call_site: Empty: tuple enums are not supported"},
    {"tuple of two marked subcommand", "enum E { #[command(subcommand)] Pair(A, B) }",
     "call_site-call_site: Pair: tuple enums are not supported"},
    {"raw identifier as written", "enum E { r#type(u8, u8) }",
     "call_site-call_site: r#type: tuple enums are not supported"},
    {"tuple arity beats an earlier flatten",
     "enum E {\n"
     "  #[command(flatten)] A,\n"
     "  B(u8, u8),\n"
     "}",
     "call_site-call_site: B: tuple enums are not supported"},
    {"flatten unit",
     "enum E {\n"
     "  #[command(flatten)] A,\n"
     "}",
     "2:3-2:23: `flatten` is usable only with single-typed tuple variants"},
    {"flatten named",
     "enum E {\n"
     "  #[command(flatten)] A { b: B },\n"
     "}",
     "2:3-2:25: `flatten` is usable only with single-typed tuple variants"},
    {"flatten two fields",
     "enum E {\n"
     "  #[command(flatten)] A(B, C),\n"
     "}",
     "2:3-2:24: `flatten` is usable only with single-typed tuple variants"},
    {"named field errors pass through",
     "enum E {\n"
     "  A { #[command(subcommand)] cmd: Vec<Sub> },\n"
     "}",
     "2:35-2:35: Vec<T> types are not supported for subcommand"},
    {"named field model errors pass through",
     "enum E {\n"
     "  A { #[arg(rename_all = \"x\")] a: u8 },\n"
     "}",
     "2:26-2:26: unsupported casing: `x`"},

    // Registration.
    {"subcommand variant with named fields",
     "enum E {\n"
     "  /// Doc.\n"
     "  #[command(subcommand)]\n"
     "  A { b: u8 },\n"
     "}",
     "2:3-4:5: non single-typed tuple enums are not supported"},
    {"second subcommand field of a command variant",
     "enum E {\n"
     "  A {\n"
     "    #[command(subcommand)] a: S,\n"
     "    #[command(subcommand)] b: T,\n"
     "  },\n"
     "}",
     "4:5-4:31: `#[command(subcommand)]` can only be used once per container"},
};

// Runs during static initialisation. Variables in one file are initialised in the order of their
// definitions, so this has to stay below error_cases, or it would read a vector that is not built
// yet.
const int recorded = record_expected_errors(error_cases);

// Several rows hold two mistakes to pin down which pass comes first. With a flattened unit variant
// A followed by B(u8, u8), the error is about B, because the subcommand arms are read before the
// flatten arms. With A(u8, u8) followed by an external B(Vec<u8>), the error is about B again,
// because external variants are checked earlier still.
TEST(SubcommandGenerator, ReportsTheFirstErrorInItsOrder) {
  (void)recorded;
  // The environment stays empty: the expected errors do not depend on a package variable.
  const MapEnv env;
  for (const ErrorCase& c : error_cases) {
    // Names the row in a failure, since the assertions sit on the same lines for the whole table.
    SCOPED_TRACE(c.what);
    ParsedSource source = parse_source(c.source);
    auto result = generate_subcommand(source.input, env);
    // A row that unexpectedly succeeds ends the test here, before error() is read from a result
    // that has none.
    ASSERT_FALSE(result.ok());
    // Compares range and message as one string, so the right text at the wrong place fails too.
    EXPECT_EQ(error_range_text(result.error(), source.lexed.map), c.error);
  }
}

TEST(SubcommandGenerator, EveryMessageIsProducedByACase) {
  // Walks the enumeration by number from 0. It relies on the values being consecutive and on an
  // empty text past the last one; an empty text in the middle would end the walk early.
  for (int m = 0;; ++m) {
    const auto message = static_cast<fenk::derive::EnumMessage>(m);
    const std::string_view text = fenk::derive::enum_message_text(message);
    if (text.empty()) break;
    bool seen = false;
    // A substring search is needed because a row puts the range, and sometimes the variant's name,
    // before the message, as in `Pair: tuple enums are not supported`.
    for (const ErrorCase& c : error_cases) seen = seen || c.error.find(text) != std::string::npos;
    // A message added to the generator fails here until a row that triggers it is added to the
    // table.
    EXPECT_TRUE(seen) << "no case produces: " << text;
  }
}

// ---- Spans of generated tokens.

// Every token (groups recursively) for which `pred` holds, in order.
void collect(const TokenStream& tokens, const std::function<bool(const TokenTree&)>& pred,
             std::vector<const TokenTree*>& out) {
  for (const TokenTree& t : tokens) {
    // Stores pointers into the stream, so the stream must outlive the result and stay unmodified.
    // A matching group is stored before its contents, which keeps the order of the written tokens.
    if (pred(t)) out.push_back(&t);
    // Groups are entered whether or not they match themselves, so a name is found at whatever
    // depth it is nested.
    if (t.kind == fenk::syntax::TokenKind::Group) collect(t.stream, pred, out);
  }
}

// Gives one entry per occurrence in output order and keeps duplicates, so an expected list fixes
// how often a name is emitted as well as where it points.
std::vector<std::string> spans_of_ident(const TokenStream& tokens, std::string_view text,
                                        const fenk::syntax::SourceMap& map) {
  std::vector<const TokenTree*> found;
  // The found pointers refer to the caller's stream and are turned into text before this function
  // returns.
  collect(
      tokens, [&](const TokenTree& t) { return t.is_ident(text); }, found);
  std::vector<std::string> out;
  for (const TokenTree* t : found) out.push_back(span_text(t->span, map));
  return out;
}

TokenStream generate(const ParsedSource& source) {
  const MapEnv env;
  auto result = generate_subcommand(source.input, env);
  if (!result.ok()) {
    // Records the failure without ending the test; the empty stream makes the expected span lists
    // below fail as well.
    ADD_FAILURE() << error_range_text(result.error(), source.lexed.map);
    return {};
  }
  return result.take();
}

using Spans = std::vector<std::string>;

// In the source, `  #[command(` fills 12 columns, so the key starts at 2:13. The variant name
// follows at 2:35, and OsString, after `Vec<`, starts at 2:45.
TEST(SubcommandGenerator, ExternalFallbackPointsAtTheElementType) {
  ParsedSource source = parse_source(
      "enum E {\n"
      "  #[command(external_subcommand)] Other(Vec<OsString>),\n"
      "}");
  TokenStream out = generate(source);
  // The fallback's own tokens carry the element type's span; the names it splices keep theirs.
  EXPECT_EQ(spans_of_ident(out, "once", source.lexed.map), Spans{"2:45"});
  EXPECT_EQ(spans_of_ident(out, "remove_many", source.lexed.map), Spans{"2:45"});
  EXPECT_EQ(spans_of_ident(out, "collect", source.lexed.map), Spans{"2:45"});
  // The list is in output order: the first three occurrences are at the call site and the last two
  // at the element type. Dropping or moving one of them changes the list.
  EXPECT_EQ(spans_of_ident(out, "OsString", source.lexed.map),
            (Spans{"call_site", "call_site", "call_site", "2:45", "2:45"}));
  // The registration statement points at the key.
  EXPECT_EQ(spans_of_ident(out, "external_subcommand_value_parser", source.lexed.map),
            (Spans{"2:13", "2:13"}));
  // The whole identifier is compared, so external_subcommand_value_parser does not count here;
  // otherwise there would be more than two entries.
  EXPECT_EQ(spans_of_ident(out, "value_parser", source.lexed.map), (Spans{"2:13", "2:13"}));
  // `Other` appears as the fallback's variant with its own span.
  EXPECT_EQ(spans_of_ident(out, "Other", source.lexed.map), Spans{"2:35"});
}

// Add is a plain variant, so its field type is asked for arguments; Remote is marked subcommand,
// so its type is asked for subcommands. The spans sit on the types at 2:7 and 3:33, which lets a
// compiler error about a missing trait point at the type the user wrote.
TEST(SubcommandGenerator, TraitCallsOfOneFieldVariantsPointAtTheType) {
  ParsedSource source = parse_source(
      "enum E {\n"
      "  Add(AddArgs),\n"
      "  #[command(subcommand)] Remote(RemoteCmd),\n"
      "}");
  TokenStream out = generate(source);
  // A single entry shows that the method is named once in the whole output, for Add alone.
  EXPECT_EQ(spans_of_ident(out, "augment_args", source.lexed.map), Spans{"2:7"});
  EXPECT_EQ(spans_of_ident(out, "augment_args_for_update", source.lexed.map), Spans{"2:7"});
  // The name occurs once more at the call site, ahead of the call that points at RemoteCmd.
  EXPECT_EQ(spans_of_ident(out, "augment_subcommands", source.lexed.map), (Spans{"call_site", "3:33"}));
  EXPECT_EQ(spans_of_ident(out, "augment_subcommands_for_update", source.lexed.map),
            (Spans{"call_site", "3:33"}));
  // The builder variable stays at the call site inside the braced call.
  for (const std::string& span : spans_of_ident(out, "__fenk_subcommand", source.lexed.map))
    EXPECT_EQ(span, "call_site");
}

// An update works on a value that already exists, so the update body turns the two requirements
// off again.
TEST(SubcommandGenerator, UpdateUnsetsRequiredSubcommandAtTheKey) {
  ParsedSource source = parse_source(
      "enum E {\n"
      "  #[command(subcommand)] Remote(RemoteCmd),\n"
      "}");
  TokenStream out = generate(source);
  // `true` pairs (both bodies) at the call site, the update body's `false` pair at the key.
  EXPECT_EQ(spans_of_ident(out, "subcommand_required", source.lexed.map),
            (Spans{"call_site", "call_site", "2:13"}));
  // The order counts too: the entry at the key comes last, so the false call follows the true
  // calls and is not undone by them.
  EXPECT_EQ(spans_of_ident(out, "arg_required_else_help", source.lexed.map),
            (Spans{"call_site", "call_site", "2:13"}));
}

}  // namespace
