// The six constructors: initial kinds and their spans, doc calls by kind, sort checks, and the
// order in which their errors are reported. Whole models are compared as printed text.

#include <gtest/gtest.h>

#include "item_printer.h"
#include "model_fixture.h"
#include "syntax/quote.h"

using namespace fenk::model;

namespace {

// A row expects either a model or an error. When error is non-empty the test compares only that
// and never looks at printed, which the failing rows leave as "". A new row should therefore fill
// exactly one of the two.
struct CtorCase {
  // Becomes the last part of the test's name through the lambda in the instantiation, so it must
  // be unique in the table and use only ASCII letters, digits and underscores, as GoogleTest
  // demands of parameter names.
  std::string name;
  // Selects the constructor that build_model runs. The choice matters even for like attributes: a
  // doc comment on a nested subcommand is dropped for a struct field but becomes about(...) for an
  // enum variant.
  Ctor ctor;
  // Line breaks are part of the test, because spans are checked as line:column, both counted from
  // 1. In "struct S {\nlevel: u8 }" the break puts level at 2:1 and its type at 2:8, the two
  // positions in that row's kind line. Reflowing a source changes its expected text.
  std::string src;
  // Kind, name, cases and group id open the text of each successful row, in that order. Doc,
  // calls, flags and notes follow only when the model has them. The final newline belongs to the
  // text.
  std::string printed;  // print_item of the model
  std::string error;
};

// Generated values use the name in force when their attribute is reached. In field_with_everything
// the first long sees max_count and gives long("max-count"); id = "m" then changes the name, so
// the later long gives long("m"), and both calls stay. Docs depend on the kind: flattened,
// from_global and skipped fields get none, while a container struct keeps its doc even when its
// kind is skip.
const std::vector<CtorCase> kCtorCases = {
    // Struct fields.
    {"field_without_attributes", Ctor::Field, "struct S {\nlevel: u8 }",
     "kind: arg [...other... @2:8] @2:1\n"
     "name: level\n"
     "cases: kebab, screaming_snake\n"
     "group id: level\n",
     ""},
    {"field_with_a_doc_comment", Ctor::Field, "struct S {\n/// Sets the level.\nlevel: u8 }",
     "kind: arg [...other... @3:8] @2:1\n"
     "name: level\n"
     "cases: kebab, screaming_snake\n"
     "group id: level\n"
     "doc: help(\"Sets the level\") long_help(None)\n",
     ""},
    {"field_with_everything", Ctor::Field,
     "struct S {\n/// Max.\n///\n/// More.\n#[arg(short, long, env, value_parser, action = a, group(x))]\n"
     "#[fenk(id = \"m\", long)]\nmax_count: Option<u32> }",
     "kind: arg [Option<T> @7:12] @2:1\n"
     "name: `\"m\"`\n"
     "cases: kebab, screaming_snake\n"
     "group id: max_count\n"
     "doc: help(\"Max\") long_help(\"Max.\\n\\nMore.\")\n"
     "calls: short('m') long(\"max-count\") env(\"MAX_COUNT\") group(x) long(\"m\")\n"
     "value parser: implied @5:25\n"
     "action: explicit action(a)\n"
     "flags: not_positional\n"
     "note: bare_value_parser 4.0.0 @5:25 `#[arg(value_parser)]` is now the default and is no longer "
     "needed`\n"
     "note: old_attribute 4.0.0 @6:3 Attribute `#[fenk(...)]` has been deprecated in favor of `#[arg(...)]`\n"
     "note: old_attribute 4.0.0 @6:3 Attribute `#[fenk(...)]` has been deprecated in favor of "
     "`#[arg(...)]`\n",
     ""},
    {"forced_long_help", Ctor::Field, "struct S {\n/// Sets the level.\n#[arg(long_help)]\nlevel: u8 }",
     "kind: arg [...other... @4:8] @2:1\n"
     "name: level\n"
     "cases: kebab, screaming_snake\n"
     "group id: level\n"
     "doc: help(\"Sets the level\") long_help(\"Sets the level.\")\n"
     "flags: force_long_help\n",
     ""},
    {"verbatim_field_doc", Ctor::Field,
     "struct S {\n/// a.\n///   b\n#[arg(verbatim_doc_comment)]\nlevel: u8 }",
     "kind: arg [...other... @5:8] @2:1\n"
     "name: level\n"
     "cases: kebab, screaming_snake\n"
     "group id: level\n"
     "doc: help(\"a.\\n  b\") long_help(None)\n"
     "flags: verbatim_doc\n",
     ""},
    {"flattened_field_gets_no_doc", Ctor::Field, "struct S {\n/// Doc.\n#[command(flatten)]\nopts: Opts }",
     "kind: flatten [...other... @4:7] @3:11\n"
     "name: opts\n"
     "cases: kebab, screaming_snake\n"
     "group id: opts\n",
     ""},
    {"flatten_with_help_is_allowed", Ctor::Field,
     "struct S {\n#[command(flatten, help = \"x\")]\nopts: Opts }",
     "kind: flatten [...other... @3:7] @2:11\n"
     "name: opts\n"
     "cases: kebab, screaming_snake\n"
     "group id: opts\n"
     "calls: help(\"x\")\n",
     ""},
    {"flatten_with_help_heading_is_allowed", Ctor::Field,
     "struct S {\n#[command(flatten, next_help_heading = \"H\")]\nopts: Opts }",
     "kind: flatten [...other... @3:7] @2:11\n"
     "name: opts\n"
     "cases: kebab, screaming_snake\n"
     "group id: opts\n"
     "help heading: next_help_heading(\"H\")\n",
     ""},
    {"flatten_with_a_method", Ctor::Field, "struct S {\n#[command(flatten, about = \"x\")]\nopts: Opts }", "",
     "2:11: methods are not allowed for flattened entry"},
    {"subcommand_with_name", Ctor::Field,
     "struct S {\n/// Doc.\n#[command(subcommand, name = \"x\")]\ncmd: Cmd }",
     "kind: subcommand [...other... @4:6] @3:11\n"
     "name: `\"x\"`\n"
     "cases: kebab, screaming_snake\n"
     "group id: cmd\n",
     ""},
    {"subcommand_with_a_method", Ctor::Field, "struct S {\n#[command(subcommand, alias = \"x\")]\ncmd: Cmd }",
     "", "2:11: methods in attributes are not allowed for subcommand"},
    {"from_global_gets_no_doc", Ctor::Field, "struct S {\n/// Doc.\n#[arg(from_global)]\nx: u8 }",
     "kind: from_global [...other... @4:4] @3:7\n"
     "name: x\n"
     "cases: kebab, screaming_snake\n"
     "group id: x\n",
     ""},
    {"skip_gets_no_doc", Ctor::Field, "struct S {\n/// Doc.\n#[arg(skip)]\nx: u8 }",
     "kind: skip [in arg] @3:7\n"
     "name: x\n"
     "cases: kebab, screaming_snake\n"
     "group id: x\n",
     ""},
    {"attribute_error_first", Ctor::Field,
     "struct S {\n/// Doc\n#[command(subcommand, alias = \"x\")]\n#[arg(a b)]\nx: u8 }", "",
     "4:9: expected `,`"},
    {"kind_error_before_sort_check", Ctor::Field,
     "struct S {\n#[command(subcommand, alias = \"x\", flatten)]\nx: u8 }", "",
     "2:36: `flatten` cannot be used with `subcommand`"},
    // Containers.
    {"args_struct", Ctor::ArgsStruct,
     "/// A tool.\n///\n/// Long text.\n#[command(name = \"t\", version)]\nstruct Opts;",
     "kind: command [...other... @5:8] @5:8\n"
     "name: `\"t\"`\n"
     "cases: kebab, screaming_snake\n"
     "group id: Opts\n"
     "doc: about(\"A tool\") long_about(\"A tool.\\n\\nLong text.\")\n"
     "calls: version(\"1.2.0\")\n",
     ""},
    {"args_struct_doc_whatever_its_kind", Ctor::ArgsStruct, "/// Doc.\n#[command(skip)]\nstruct S;",
     "kind: skip [in command] @2:11\n"
     "name: S\n"
     "cases: kebab, screaming_snake\n"
     "group id: S\n"
     "doc: about(\"Doc\") long_about(None)\n",
     ""},
    {"args_struct_group", Ctor::ArgsStruct, "#[group(id = \"g\", skip, multiple = true)]\nstruct S { x: u8 }",
     "kind: command [...other... @2:8] @2:8\n"
     "name: S\n"
     "cases: kebab, screaming_snake\n"
     "group id: `\"g\"`\n"
     "group calls: multiple(true)\n"
     "flags: group_skipped\n",
     ""},
    {"subcommand_enum", Ctor::SubcommandEnum,
     "/// Doc\n#[command(rename_all = \"snake\", rename_all_env = \"kebab\")]\nenum E { A }",
     "kind: command [...other... @3:6] @3:6\n"
     "name: E\n"
     "cases: snake, kebab\n"
     "group id: E\n"
     "doc: about(\"Doc\") long_about(None)\n",
     ""},
    {"value_enum_ignores_its_doc", Ctor::ValueEnum,
     "/// Doc\n#[value(rename_all = \"pascal\", help = \"x\")]\nenum E { A }",
     "kind: value @3:6\n"
     "name: E\n"
     "cases: pascal, screaming_snake\n"
     "group id: E\n"
     "calls: help(\"x\")\n",
     ""},
    {"value_enum_with_a_method", Ctor::ValueEnum, "#[value(alias = \"x\")]\nenum E { A }", "",
     "1:9: alias doesn't exist for `ValueEnum` enums"},
    {"value_enum_names_the_first_explicit_call", Ctor::ValueEnum,
     "#[value(help = \"x\", alias = \"y\")]\nenum E { A }", "",
     "1:21: alias doesn't exist for `ValueEnum` enums"},
    // Subcommand variants.
    {"variant_with_one_unnamed_field", Ctor::SubcommandVariant, "enum E {\n/// Run it.\nRun(Option<Args>) }",
     "kind: command [Option<T> @3:5] @2:1\n"
     "name: Run\n"
     "cases: kebab, screaming_snake\n"
     "group id: Run\n"
     "doc: about(\"Run it\") long_about(None)\n",
     ""},
    {"unit_variant", Ctor::SubcommandVariant, "enum E {\nStop }",
     "kind: command [...other... @2:1] @2:1\n"
     "name: Stop\n"
     "cases: kebab, screaming_snake\n"
     "group id: Stop\n",
     ""},
    {"variant_with_named_fields", Ctor::SubcommandVariant, "enum E {\nMove { x: u8 } }",
     "kind: command [...other... @2:1] @2:1\n"
     "name: Move\n"
     "cases: kebab, screaming_snake\n"
     "group id: Move\n",
     ""},
    {"variant_with_two_unnamed_fields", Ctor::SubcommandVariant, "enum E {\nPair(A, B) }",
     "kind: command [...other... @2:1] @2:1\n"
     "name: Pair\n"
     "cases: kebab, screaming_snake\n"
     "group id: Pair\n",
     ""},
    {"external_subcommand_variant_gets_no_doc", Ctor::SubcommandVariant,
     "enum E {\n/// Doc\n#[command(external_subcommand)]\nOther(Vec<String>) }",
     "kind: external_subcommand @3:11\n"
     "name: Other\n"
     "cases: kebab, screaming_snake\n"
     "group id: Other\n",
     ""},
    {"nested_subcommand_variant_gets_doc", Ctor::SubcommandVariant,
     "enum E {\n/// Doc\n#[command(subcommand)]\nNested(Sub) }",
     "kind: subcommand [...other... @4:8] @3:11\n"
     "name: Nested\n"
     "cases: kebab, screaming_snake\n"
     "group id: Nested\n"
     "doc: about(\"Doc\") long_about(None)\n",
     ""},
    {"flattened_variant_with_a_method", Ctor::SubcommandVariant,
     "enum E {\n/// Doc\n#[command(flatten, alias = \"x\")]\nMore(Other) }", "",
     "3:11: methods are not allowed for flattened entry"},
    {"flattened_variant_gets_no_doc", Ctor::SubcommandVariant,
     "enum E {\n/// Doc\n#[command(flatten)]\nMore(Other) }",
     "kind: flatten [...other... @4:6] @3:11\n"
     "name: More\n"
     "cases: kebab, screaming_snake\n"
     "group id: More\n",
     ""},
    {"variant_names_with_id", Ctor::SubcommandVariant, "enum E {\n#[command(id = \"r\")]\nRun }",
     "kind: command [...other... @2:1] @2:1\n"
     "name: `\"r\"`\n"
     "cases: kebab, screaming_snake\n"
     "group id: Run\n"
     "note: id_is_only_for_arg 4.0.0 @2:11 `#[command(id)] was allowed by mistake, instead use "
     "`#[command(name)]`\n",
     ""},
    // Value-enum variants.
    {"value_variant_gets_the_first_paragraph_only", Ctor::ValueEnumVariant,
     "enum E {\n/// First.\n///\n/// Second.\nFast }",
     "kind: value @2:1\n"
     "name: Fast\n"
     "cases: kebab, screaming_snake\n"
     "group id: Fast\n"
     "doc: help(\"First\")\n",
     ""},
    {"skipped_value_variant_gets_no_doc", Ctor::ValueEnumVariant, "enum E {\n/// Doc\n#[value(skip)]\nFast }",
     "kind: skip [in value] @3:9\n"
     "name: Fast\n"
     "cases: kebab, screaming_snake\n"
     "group id: Fast\n",
     ""},
    {"value_variant_with_calls", Ctor::ValueEnumVariant,
     "enum E {\n#[value(name = \"f\", alias = \"x\")]\nFast }",
     "kind: value @2:1\n"
     "name: `\"f\"`\n"
     "cases: kebab, screaming_snake\n"
     "group id: Fast\n"
     "calls: alias(\"x\")\n",
     ""},
};
// Runs during static initialisation, for the effect of the call; nothing reads the int. It has to
// stay below kCtorCases, since globals of one translation unit are initialised in the order of
// their definitions and the call would otherwise see an unbuilt vector.
[[maybe_unused]] const int kCtorRecorded = record_expected_errors(kCtorCases);

// Test names, not object bytes, in CTest's listing.
void PrintTo(const CtorCase& c, std::ostream* os) {
  *os << c.name;
}

// Adds no state of its own; it only gives the tests access to their row through GetParam.
class Constructors : public testing::TestWithParam<CtorCase> {};

TEST_P(Constructors, BuildTheWholeModel) {
  const CtorCase& c = GetParam();
  // Kept in a local for the whole test because its source map is needed again after the build, to
  // turn spans into line and column numbers.
  const ParsedSource source = parse_source(c.src);
  const auto item = build_model(c.ctor, source, package_env());
  // A non-empty error marks a row whose build has to fail.
  if (!c.error.empty()) {
    // The whole result goes to outcome_text, not item.error(), so no check of ok() has to come
    // first.
    EXPECT_EQ(outcome_text(item, source.lexed.map), c.error);
    // Without this return a correctly failing row would run on into the success assertion below.
    return;
  }
  // ASSERT rather than EXPECT, because the next line reads item.value(). The error text is
  // evaluated only when the assertion fails, so item.error() is not touched on a good result.
  ASSERT_TRUE(item.ok()) << error_text(item.error(), source.lexed.map);
  // Comparing the full text means that an unexpected extra line, such as a new note, fails the row
  // just as a missing one does.
  EXPECT_EQ(print_item(item.value(), source.lexed.map), c.printed);
}

// The first argument is only a prefix, so a row runs as
// Constructors/Constructors.BuildTheWholeModel/unit_variant and can be picked by that name in a
// filter.
INSTANTIATE_TEST_SUITE_P(Constructors, Constructors, testing::ValuesIn(kCtorCases),
                         [](const auto& info) { return info.param.name; });

// Of the constructors tried here, only the one for struct fields fills declared_type; the
// container and both kinds of variant leave it empty.
TEST(ConstructorsRecord, DeclaredTypeOnlyForFields) {
  const ParsedSource field = parse_source("struct S { x: Vec<u8> }");
  const auto field_item = build_model(Ctor::Field, field, package_env());
  ASSERT_TRUE(field_item.ok());
  // Guards the arrow access below, which is undefined on an empty optional.
  ASSERT_TRUE(field_item.value().declared_type.has_value());
  // The expected type goes through normalised so that it can be written as ordinary source and
  // still match the spacing of the token text.
  EXPECT_EQ(tokens_text(field_item.value().declared_type->tokens), normalised("Vec<u8>"));

  // The struct does contain a typed field, so an empty declared_type shows that a container does
  // not pick up the type of its member.
  const ParsedSource container = parse_source("struct S { x: u8 }");
  EXPECT_FALSE(build_model(Ctor::ArgsStruct, container, package_env()).value().declared_type.has_value());
  const ParsedSource variants = parse_source("enum E { A(u8) }");
  // The u8 inside A(u8) is not recorded as a declared type. For a subcommand variant with one
  // unnamed field the type shows up in the kind instead, as in variant_with_one_unnamed_field.
  EXPECT_FALSE(
      build_model(Ctor::SubcommandVariant, variants, package_env()).value().declared_type.has_value());
  EXPECT_FALSE(
      build_model(Ctor::ValueEnumVariant, variants, package_env()).value().declared_type.has_value());
}

// Calls model_args_struct directly in order to choose the name, which build_model has no parameter
// for.
TEST(ConstructorsRecord, ParserContainerIsNamedByThePackage) {
  const ParsedSource source = parse_source("struct Cli;");
  // An explicit name is a token list, so it prints as source in backticks with its quotes. The
  // group id still comes from the struct's identifier, Cli.
  const auto item = model_args_struct(
      source.input, ItemName::explicit_tokens({fenk::syntax::string_literal("pkg")}), package_env());
  ASSERT_TRUE(item.ok());
  const std::string parts = "name: `\"pkg\"`\ngroup id: Cli";
  // The expected text is also the third argument, where it tells the printer which parts are
  // wanted. Kind and cases can then be left out.
  EXPECT_EQ(print_item_parts(item.value(), source.lexed.map, parts), parts);
}

// The styles passed in replace the usual kebab and screaming snake. From max_count, Pascal gives
// long("MaxCount") and Lower gives env("maxcount").
TEST(ConstructorsRecord, ItemsTakeTheCaseStylesTheyAreGiven) {
  const ParsedSource source = parse_source("struct S {\n#[arg(long, env)]\nmax_count: u8 }");
  // The spans 1 and 2 are arbitrary but different, so mixing up the name style and the env style
  // would show in the checks below.
  const auto item = model_struct_field(first_field(source), Located<CaseStyle>(CaseStyle::Pascal, 1),
                                       Located<CaseStyle>(CaseStyle::Lower, 2), package_env());
  ASSERT_TRUE(item.ok());
  const std::string parts = "cases: pascal, lower\ncalls: long(\"MaxCount\") env(\"maxcount\")";
  EXPECT_EQ(print_item_parts(item.value(), source.lexed.map, parts), parts);
  // The given locations must arrive in the model unchanged.
  EXPECT_EQ(item.value().name_case.span, 1u);
  EXPECT_EQ(item.value().env_case.span, 2u);
}

// With no rename_all in the source, the default styles take the position of the enum's identifier.
// "enum " fills five columns, so Mode starts at 1:6.
TEST(ConstructorsRecord, ContainerCaseStylesAreLocatedAtTheIdentifier) {
  const ParsedSource source = parse_source("enum Mode { A }");
  const auto item = build_model(Ctor::ValueEnum, source, package_env());
  ASSERT_TRUE(item.ok());
  EXPECT_EQ(span_text(item.value().name_case.span, source.lexed.map), "1:6");
  EXPECT_EQ(span_text(item.value().env_case.span, source.lexed.map), "1:6");
}

}  // namespace
