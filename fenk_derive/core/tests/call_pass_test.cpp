// The call pass: the namespace rule, calls from argument lists and unknown keys, the fixed
// meaning of each known key, the order entries are applied in, and the checks after the loop.

#include <gtest/gtest.h>

#include "item_printer.h"
#include "model_fixture.h"

using namespace fenk::model;

namespace {

// Feeds short attribute sources through build_model and compares the finished model, or the error,
// with expected text. Each row of the table gives a constructor, a source and either the expected
// parts or one error; the parameterised test parses the source, builds the item with package_env()
// and picks its check by whether the row has an error. The tests after it cover what single-error
// rows can't show: which of several errors is reported, and how far an error's range reaches.
// Positions are line:column counted from 1, so line breaks and spacing inside a source are part of
// the expectation.
struct CallCase {
  // Ends up in the GoogleTest test name, so it must be unique within the table and hold only
  // letters, digits and underscores.
  std::string name;
  // Decides which namespace the entries must use. A plain Field takes `arg`, an ArgsStruct takes
  // `command` and a ValueEnumVariant takes `value`, so the same `#[command(...)]` can pass on one
  // item and be refused on another.
  Ctor ctor;
  std::string src;
  // A row lists just the parts it is about, one label to a line, so an unlisted part can change
  // without failing it. Write `(none)` after a label to demand that the part is empty. Rows that
  // expect an error leave this empty.
  std::string parts;  // print_item_parts of the finished model
  // Empty means the build must succeed. Otherwise it is the position, a colon and the full
  // message, and the parts are not compared.
  std::string error;
};

const std::string kOldFenkNote =
    "note: old_attribute 4.0.0 @2:3 Attribute `#[fenk(...)]` has been deprecated in favor of `#[arg(...)]`";

// Field sources: attributes at the start of line 2, the field on line 3.
const std::vector<CallCase> kCallCases = {
    {"no_entries", Ctor::Field, "struct S {\nmax_count: u32 }",
     "name: max_count\ncalls: (none)\nflags: (none)\nnote: (none)", ""},
    {"short_long_env_from_the_name", Ctor::Field, "struct S {\n#[arg(short, long, env)]\nmax_count: u32 }",
     "calls: short('m') long(\"max-count\") env(\"MAX_COUNT\")\nflags: not_positional", ""},
    {"rename_all_after_long", Ctor::Field,
     "struct S {\n#[arg(long, rename_all = \"snake_case\")]\nmax_count: u32 }",
     "calls: long(\"max-count\")\ncases: snake, screaming_snake", ""},
    {"rename_all_before_long", Ctor::Field,
     "struct S {\n#[arg(rename_all = \"snake_case\", long)]\nmax_count: u32 }", "calls: long(\"max_count\")",
     ""},
    {"rename_all_env_before_env", Ctor::Field,
     "struct S {\n#[arg(rename_all_env = \"kebab\", env)]\nmax_count: u32 }",
     "calls: env(\"max-count\")\ncases: kebab, kebab", ""},
    {"rename_all_before_short", Ctor::Field,
     "struct S {\n#[arg(rename_all = \"upper\", short)]\nmax_count: u32 }", "calls: short('M')", ""},
    {"id_before_long", Ctor::Field, "struct S {\n#[arg(id = \"x\", long, short)]\nmax_count: u32 }",
     "name: `\"x\"`\ngroup id: max_count\ncalls: long(\"x\") short((\"x\").chars().next().unwrap())", ""},
    {"id_after_long", Ctor::Field, "struct S {\n#[arg(long, id = \"x\")]\nmax_count: u32 }",
     "name: `\"x\"`\ncalls: long(\"max-count\")", ""},
    {"last_rename_all_wins", Ctor::ArgsStruct,
     "#[command(rename_all = \"snake\", rename_all = \"pascal\")]\nstruct S;",
     "cases: pascal, screaming_snake", ""},
    {"explicit_short_long", Ctor::Field, "struct S {\n#[arg(short = 'x', long = \"x\")]\nmax_count: u32 }",
     "calls: short('x') long(\"x\")\nflags: not_positional", ""},
    {"short_argument_list", Ctor::Field, "struct S {\n#[arg(short('x'))]\nmax_count: u32 }",
     "calls: short('x')\nflags: not_positional", ""},
    {"env_leaves_positional", Ctor::Field, "struct S {\n#[arg(env)]\nx: u8 }",
     "calls: env(\"X\")\nflags: (none)", ""},
    {"other_key_is_a_call", Ctor::Field, "struct S {\n#[arg(alias = \"y\", required = true)]\nx: u8 }",
     "calls: alias(\"y\") required(true)\nflags: (none)", ""},
    {"argument_lists_are_calls_for_every_key", Ctor::Field,
     "struct S {\n#[arg(value_enum(x), skip(1), default_value_t(5), num_args(1, 2), required())]\nx: u8 }",
     "kind: arg [...other... @3:4] @2:1\ncalls: value_enum(x) skip(1) default_value_t(5) num_args(1, 2) "
     "required()",
     ""},
    {"flatten_argument_list_on_struct", Ctor::ArgsStruct, "#[command(flatten(x))]\nstruct S;",
     "calls: flatten(x)", ""},
    {"group_entries_on_command_items", Ctor::ArgsStruct, "#[group(id = \"g\", required = true)]\nstruct S;",
     "name: S\ngroup id: `\"g\"`\ngroup calls: required(true)\ncalls: (none)", ""},
    {"group_entries_on_flattened_field", Ctor::Field,
     "struct S {\n#[command(flatten)]\n#[group(id = \"g\")]\nopts: Opts }", "group id: `\"g\"`", ""},
    {"about_on_field_as_call", Ctor::Field, "struct S {\n#[arg(about = \"x\")]\nx: u8 }",
     "calls: about(\"x\")", ""},
    {"package_calls", Ctor::ArgsStruct, "#[command(about, author, version)]\nstruct S;",
     "calls: about(\"A tool\") author(\"Ann, Bo\") version(\"1.2.0\")", ""},
    {"old_namespace_notes_and_behaves_as_arg", Ctor::Field, "struct S {\n#[fenk(long)]\nmax_count: u32 }",
     "calls: long(\"max-count\")\n" + kOldFenkNote, ""},
    {"old_namespace_passes_every_namespace_check", Ctor::Field, "struct S {\n#[tindravel(about)]\nx: u8 }",
     "calls: about(\"A tool\")\nnote: old_attribute 4.0.0 @2:3 Attribute `#[tindravel(...)]` has been "
     "deprecated in "
     "favor of `#[arg(...)]`",
     ""},
    {"every_old_entry_gets_a_note", Ctor::ArgsStruct, "#[fenk(about = \"a\", name = \"n\")]\nstruct S;",
     "note: old_attribute 4.0.0 @1:3 Attribute `#[fenk(...)]` has been deprecated in favor of "
     "`#[command(...)]`\n"
     "note: old_attribute 4.0.0 @1:3 Attribute `#[fenk(...)]` has been deprecated in favor of "
     "`#[command(...)]`",
     ""},
    {"bare_value_parser_twice", Ctor::Field, "struct S {\n#[arg(value_parser, value_parser)]\nx: u8 }",
     "value parser: implied @2:21\n"
     "note: bare_value_parser 4.0.0 @2:7 `#[arg(value_parser)]` is now the default and is no longer needed`\n"
     "note: bare_value_parser 4.0.0 @2:21 `#[arg(value_parser)]` is now the default and is no longer needed`",
     ""},
    {"bare_value_parser_replaces_explicit", Ctor::Field,
     "struct S {\n#[arg(value_parser = p, value_parser)]\nx: u8 }", "value parser: implied @2:25", ""},
    {"explicit_value_parser_replaces_bare", Ctor::Field,
     "struct S {\n#[arg(value_parser, value_parser = p)]\nx: u8 }",
     "value parser: explicit value_parser(p)\ncalls: (none)", ""},
    {"bare_action", Ctor::Field, "struct S {\n#[arg(action)]\nx: bool }",
     "action: implied @2:7\nnote: bare_action 4.0.0 @2:7 `#[arg(action)]` is now the default and is no "
     "longer needed`",
     ""},
    {"value_enum_records_nothing", Ctor::Field, "struct S {\n#[arg(value_enum)]\nx: Mode }",
     "calls: (none)\nflags: (none)", ""},
    {"verbatim_doc_comment_in_any_namespace", Ctor::ValueEnumVariant,
     "enum E {\n#[value(verbatim_doc_comment)]\nA }", "flags: verbatim_doc", ""},
    {"long_about_forces_long_help", Ctor::ArgsStruct, "#[command(long_about)]\nstruct S;",
     "flags: force_long_help", ""},
    {"long_help_forces_long_help", Ctor::Field, "struct S {\n#[arg(long_help)]\nx: u8 }",
     "flags: force_long_help", ""},
    {"long_help_with_value_is_a_call", Ctor::Field, "struct S {\n#[arg(long_help = \"x\")]\nx: u8 }",
     "calls: long_help(\"x\")\nflags: (none)", ""},
    {"group_skip", Ctor::ArgsStruct, "#[group(skip)]\nstruct S;", "flags: group_skipped", ""},
    {"group_skip_with_value", Ctor::ArgsStruct, "#[group(skip = 1)]\nstruct S;", "flags: group_skipped", ""},
    {"arg_skip_sets_no_flag", Ctor::Field, "struct S {\n#[arg(skip)]\nx: u8 }", "flags: (none)", ""},
    {"skip_with_help_is_allowed", Ctor::Field, "struct S {\n#[arg(skip, help = \"x\")]\nx: u8 }",
     "calls: help(\"x\")", ""},
    {"from_global_with_long_help_is_allowed", Ctor::Field,
     "struct S {\n#[arg(from_global, long_help = \"x\")]\nx: u8 }", "calls: long_help(\"x\")", ""},
    {"kind_keys_change_nothing_here", Ctor::Field, "struct S {\n#[command(flatten)]\nopts: Opts }",
     "calls: (none)\nflags: (none)", ""},
    {"last_help_heading_wins", Ctor::ArgsStruct,
     "#[command(next_help_heading = \"A\", next_help_heading = \"B\")]\nstruct S;",
     "help heading: next_help_heading(\"B\")\ncalls: (none)", ""},
    {"display_order", Ctor::ArgsStruct, "#[command(next_display_order = 3)]\nstruct S;",
     "display order: next_display_order(3)", ""},
    {"rename_all_env_in_arg", Ctor::Field, "struct S {\n#[arg(rename_all_env = \"snake\")]\nx: u8 }",
     "cases: kebab, snake", ""},
    // Namespace rule.
    {"field_entry_in_command", Ctor::Field, "struct S {\n#[command(long)]\nx: u8 }", "",
     "2:3: Expected `arg` attribute instead of `command`"},
    {"field_entry_with_value_in_command", Ctor::Field, "struct S {\n#[command(long = \"x\")]\nx: u8 }", "",
     "2:3: Expected `arg` attribute instead of `command`"},
    {"group_on_plain_field", Ctor::Field, "struct S {\n#[group(id = \"g\")]\nx: u8 }", "",
     "2:3: Expected `arg` attribute instead of `group`"},
    {"flatten_in_arg", Ctor::Field, "struct S {\n#[arg(flatten)]\nopts: Opts }", "",
     "2:3: Expected `command` attribute instead of `arg`"},
    {"from_global_in_command", Ctor::Field, "struct S {\n#[command(from_global)]\nx: u8 }", "",
     "2:3: Expected `arg` attribute instead of `command`"},
    {"arg_on_container", Ctor::ArgsStruct, "#[arg(next_display_order = 1)]\nstruct S;", "",
     "1:3: Expected `command` attribute instead of `arg`"},
    {"command_on_value_variant", Ctor::ValueEnumVariant, "enum E {\n#[command(name = \"x\")]\nA }", "",
     "2:3: Expected `value` attribute instead of `command`"},
    {"skip_kind_uses_its_namespace", Ctor::Field,
     "struct S {\n#[arg(skip)]\n#[command(name = \"x\")]\nx: u8 }", "",
     "3:3: Expected `arg` attribute instead of `command`"},
    // Allowed namespaces of known keys.
    {"about_bare_on_field", Ctor::Field, "struct S {\n#[arg(about)]\nx: u8 }", "",
     "2:7: Unknown `#[arg(about)]` attribute (`#[command(about)]` exists)"},
    {"short_on_struct", Ctor::ArgsStruct, "#[command(short)]\nstruct S;", "",
     "1:11: Unknown `#[command(short)]` attribute (`#[arg(short)]` exists)"},
    {"display_order_on_field", Ctor::Field, "struct S {\n#[arg(next_display_order = 1)]\nx: u8 }", "",
     "2:7: Unknown `#[arg(next_display_order)]` attribute (`#[command(next_display_order)]` exists)"},
    {"rename_all_env_in_group", Ctor::ArgsStruct, "#[group(rename_all_env = \"snake\")]\nstruct S;", "",
     "1:9: Unknown `#[group(rename_all_env)]` attribute (`#[command(rename_all_env)]`, "
     "`#[arg(rename_all_env)]` "
     "exists)"},
    {"typed_default_on_struct", Ctor::ArgsStruct, "#[command(default_value_t)]\nstruct S;", "",
     "1:11: Unknown `#[command(default_value_t)]` attribute (`#[arg(default_value_t)]` exists)"},
    {"value_parser_in_group", Ctor::ArgsStruct, "#[group(value_parser)]\nstruct S;", "",
     "1:9: Unknown `#[group(value_parser)]` attribute (`#[arg(value_parser)]` exists)"},
    // Values.
    {"unknown_key_without_value", Ctor::Field, "struct S {\n#[arg(required)]\nx: u8 }", "",
     "2:7: attribute `required` requires a value"},
    {"value_enum_with_value", Ctor::Field, "struct S {\n#[arg(value_enum = true)]\nx: u8 }", "",
     "2:20: attribute `value_enum` does not accept a value"},
    {"value_enum_with_value_in_any_namespace", Ctor::ArgsStruct, "#[command(value_enum = true)]\nstruct S;",
     "", "1:24: attribute `value_enum` does not accept a value"},
    {"verbatim_doc_comment_with_value", Ctor::Field, "struct S {\n#[arg(verbatim_doc_comment = 1)]\nx: u8 }",
     "", "2:30: attribute `verbatim_doc_comment` does not accept a value"},
    {"rename_all_without_value", Ctor::ArgsStruct, "#[command(rename_all)]\nstruct S;", "",
     "1:11: attribute `rename_all` requires a value"},
    {"rename_all_env_without_value", Ctor::ArgsStruct, "#[command(rename_all_env)]\nstruct S;", "",
     "1:11: attribute `rename_all_env` requires a value"},
    {"rename_all_env_expression", Ctor::Field, "struct S {\n#[arg(rename_all_env = Foo)]\nx: u8 }", "",
     "2:7: attribute `rename_all_env` can only accept string literals"},
    {"rename_all_unsupported", Ctor::ArgsStruct, "#[command(rename_all = \"title\")]\nstruct S;", "",
     "1:24: unsupported casing: `title`"},
    {"display_order_without_value", Ctor::ArgsStruct, "#[command(next_display_order)]\nstruct S;", "",
     "1:11: attribute `next_display_order` requires a value"},
    {"help_heading_without_value", Ctor::ArgsStruct, "#[command(next_help_heading)]\nstruct S;", "",
     "1:11: attribute `next_help_heading` requires a value"},
    {"short_of_a_name_without_characters", Ctor::Field, "struct S {\n#[arg(short)]\n__: u8 }", "",
     "3:1: the name `__` has no character for `short`"},
    // After the loop.
    {"skip_with_long", Ctor::Field, "struct S {\n#[arg(skip, long = \"x\")]\nx: u8 }", "",
     "2:13: `long` cannot be used with `#[arg(skip)]"},
    {"skip_with_a_call_before_it", Ctor::Field, "struct S {\n#[arg(alias = \"a\", skip)]\nx: u8 }", "",
     "2:7: `alias` cannot be used with `#[arg(skip)]"},
    {"skip_on_variant_with_about", Ctor::SubcommandVariant, "enum E {\n#[command(skip, about = \"x\")]\nA }",
     "", "2:17: `about` cannot be used with `#[command(skip)]"},
    {"from_global_with_short", Ctor::Field, "struct S {\n#[arg(from_global, short)]\nx: u8 }", "",
     "2:20: `short` cannot be used with `#[arg(from_global)]"},
    {"from_global_names_the_first_explicit_call", Ctor::Field,
     "struct S {\n#[arg(from_global, help = \"h\", alias = \"a\", long)]\nx: u8 }", "",
     "2:32: `alias` cannot be used with `#[arg(from_global)]"},
};
// The call matters, not the number, which nothing here reads. It runs during static initialisation
// and must stay below the table, or it would be handed a vector that isn't constructed yet.
[[maybe_unused]] const int kCallRecorded = record_expected_errors(kCallCases);

// Test names, not object bytes, in CTest's listing.
void PrintTo(const CallCase& c, std::ostream* os) {
  *os << c.name;
}

// Adds nothing to the GoogleTest base but the row type, which ties the suite to the table; every
// row runs as a separate test, so one failing row doesn't hide the next.
class CallPass : public testing::TestWithParam<CallCase> {};

// Entries take effect in source order, and paired rows pin this from both sides. With `long,
// rename_all = "snake_case"` the long name is fixed while kebab is still in force, giving
// long("max-count"); with the two swapped it is long("max_count"). `id` works the same way: placed
// after `long` it renames the item but leaves the call already made.
TEST_P(CallPass, FillsTheModelOrFails) {
  const CallCase& c = GetParam();
  // Kept in a local because its map is needed after the build, to turn spans in the model or error
  // into line and column.
  const ParsedSource source = parse_source(c.src);
  // The package data is where bare `about`, `author` and `version` get their text, so the rows
  // that expect "A tool", "Ann, Bo" and "1.2.0" depend on what package_env() holds.
  const auto item = build_model(c.ctor, source, package_env());
  // The error text alone selects the branch; a row with both strings filled in would have its
  // parts ignored.
  if (!c.error.empty()) {
    // The position tells which check refused the entry. A wrong namespace points at the attribute
    // name, as 2:3 for `#[command(long)]` on a field; a key unknown to an accepted namespace
    // points at the key, as 2:7 for `#[arg(about)]`. An unwanted value is marked itself: in
    // `#[arg(value_enum = true)]` the key fills columns 7 to 16 and `true` starts at 20.
    EXPECT_EQ(outcome_text(item, source.lexed.map), c.error);
    // Leaves before the code below, which reads a value that a failed build doesn't have.
    return;
  }
  // ASSERT ends the test on failure, so value() is not reached without a model. The streamed text
  // is evaluated only when the assertion fails, which is the only time error() has something to
  // report.
  ASSERT_TRUE(item.ok()) << error_text(item.error(), source.lexed.map);
  // The expected text goes in as an argument too, since the row's labels select what is printed.
  // In the `cases` part the first style is for names and the second for environment variables:
  // `rename_all = "snake_case"` on a field gives `snake, screaming_snake`, leaving the second
  // untouched. `short` and `long` set not_positional, while `env` alone does not.
  EXPECT_EQ(print_item_parts(item.value(), source.lexed.map, c.parts), c.parts);
}

// The first CallPass is the instantiation's prefix and the second the fixture, so a row runs as
// CallPass/CallPass.FillsTheModelOrFails/no_entries, with the last piece taken from the row.
INSTANTIATE_TEST_SUITE_P(CallPass, CallPass, testing::ValuesIn(kCallCases),
                         [](const auto& info) { return info.param.name; });

TEST(CallPassOrder, KindErrorsComeBeforeEarlierCallErrors) {
  const ParsedSource source = parse_source("struct S {\n#[arg(required)]\n#[arg(flatten, flatten)]\nx: u8 }");
  // The second `flatten` is the one marked: the first fills columns 7 to 13, then come a comma and
  // a space, so it starts at 16.
  EXPECT_EQ(outcome_text(build_model(Ctor::Field, source, package_env()), source.lexed.map),
            "3:16: `flatten` cannot be used with `flatten`");
}

// Adds the earliest stage: a syntax error in a later attribute wins over a kind clash in an
// earlier one. With the test above, the order is syntax of all attributes, then kind, then calls.
TEST(CallPassOrder, AttributeErrorsComeFirst) {
  const ParsedSource source = parse_source("struct S {\n#[arg(flatten, flatten)]\n#[arg(a b)]\nx: u8 }");
  // The error sits on the token found where a comma was due: `a` is at column 7 and `b` at 9.
  EXPECT_EQ(outcome_text(build_model(Ctor::Field, source, package_env()), source.lexed.map),
            "3:9: expected `,`");
}

// The table compares only where an error starts, so a span cut down to the value's first token
// would pass there. A value of several tokens makes the end visible.
TEST(CallPassValueErrors, SpanTheWholeValue) {
  const ParsedSource source = parse_source("struct S {\n#[arg(value_enum = a::b)]\nx: u8 }");
  const auto item = build_model(Ctor::Field, source, package_env());
  // Must be an ASSERT, because the next check reads error(), which needs a failed build.
  ASSERT_FALSE(item.ok());
  // The end column is inclusive: `a` is at 20, `::` at 21 and 22, and `b` at 23.
  EXPECT_EQ(error_range_text(item.error(), source.lexed.map),
            "2:20-2:23: attribute `value_enum` does not accept a value");
}

}  // namespace
