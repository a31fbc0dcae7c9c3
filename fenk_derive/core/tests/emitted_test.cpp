// Emitted pieces: names in their forms and cases, the chains in their order, and the pieces
// that are empty.

#include <gtest/gtest.h>

#include "item.h"
#include "model_fixture.h"

using namespace fenk::model;

namespace {

// ASSERT macros need a function that returns void, so a failed build is recorded with its located
// message and then thrown, which ends the calling test before it can use a model that does not
// exist.
ItemModel field_model(const ParsedSource& source) {
  auto item = build_model(Ctor::Field, source, package_env());
  if (!item.ok()) {
    ADD_FAILURE() << error_text(item.error(), source.lexed.map);
    throw std::runtime_error("model failed");
  }
  return item.take();
}

// With no naming attribute, one field name gets three spellings: dry_run for the id and the group
// id, dry-run for the cased name and DRY_RUN for the value name.
TEST(EmittedNames, DerivedNameInItsForms) {
  const ParsedSource source = parse_source("struct S { dry_run: bool }");
  const ItemModel item = field_model(source);
  EXPECT_EQ(tokens_text(name_tokens(id_name(item))), "\"dry_run\"");
  // No literal in the source spells this name, so the emitted literal takes the call-site span.
  EXPECT_EQ(name_tokens(id_name(item)).front().span, fenk::call_site);
  EXPECT_EQ(tokens_text(name_in_case(item)), "\"dry-run\"");
  EXPECT_EQ(tokens_text(value_name_literal(item)), "\"DRY_RUN\"");
  EXPECT_EQ(tokens_text(name_tokens(group_id_name(item))), "\"dry_run\"");
}

TEST(EmittedNames, ValueNameIsScreamingSnakeWhateverTheNameCase) {
  const ParsedSource source = parse_source("struct S { dry_run: bool }");
  // Models the field directly so that the name case can be chosen here: Camel turns dry_run into
  // dryRun, while the value name stays DRY_RUN.
  auto item = model_struct_field(first_field(source), Located<CaseStyle>(CaseStyle::Camel, fenk::call_site),
                                 screaming_snake_case(), package_env());
  ASSERT_TRUE(item.ok());
  EXPECT_EQ(tokens_text(name_in_case(item.value())), "\"dryRun\"");
  EXPECT_EQ(tokens_text(value_name_literal(item.value())), "\"DRY_RUN\"");
  EXPECT_EQ(name_case(item.value()).value, CaseStyle::Camel);
  EXPECT_EQ(env_case(item.value()).value, CaseStyle::ScreamingSnake);
}

TEST(EmittedNames, ExplicitIdUnchangedEverywhere) {
  const ParsedSource source = parse_source("struct S {\n#[arg(id = \"x\")]\ndry_run: bool }");
  const ItemModel item = field_model(source);
  EXPECT_EQ(tokens_text(name_tokens(id_name(item))), "\"x\"");
  EXPECT_EQ(span_text(name_tokens(id_name(item)).front().span, source.lexed.map), "2:12");
  // A written id is final: neither kebab nor screaming-snake casing is applied to it, so x does
  // not become X in the value name.
  EXPECT_EQ(tokens_text(name_in_case(item)), "\"x\"");
  EXPECT_EQ(tokens_text(value_name_literal(item)), "\"x\"");
  // The group id ignores the argument's id and still comes from the field name.
  EXPECT_EQ(tokens_text(name_tokens(group_id_name(item))), "\"dry_run\"");
}

TEST(EmittedNames, RawIdentifierWithoutItsPrefix) {
  const ParsedSource source = parse_source("struct S { r#type: String }");
  const ItemModel item = field_model(source);
  // The r# prefix only lets Rust accept a keyword as an identifier, so it must not reach the names
  // a user would see.
  EXPECT_EQ(tokens_text(name_tokens(id_name(item))), "\"type\"");
  EXPECT_EQ(tokens_text(name_in_case(item)), "\"type\"");
}

TEST(EmittedChains, DocCallsThenBuilderCallsInWrittenOrder) {
  const ParsedSource source =
      parse_source("struct S {\n/// Level.\n#[arg(help = \"Other\", short)]\nlevel: u8 }");
  const ItemModel item = field_model(source);
  // The doc comment supplies the first two calls, with its final full stop dropped. The written
  // help is added after them and does not replace the first one, and a bare short takes the
  // field's first letter.
  const std::string chain = normalised(".help(\"Level\").long_help(None).help(\"Other\").short('l')");
  EXPECT_EQ(tokens_text(field_call_tokens(item)), chain);
  EXPECT_EQ(tokens_text(final_call_tokens(item)), chain);
  // `.` and the parentheses at the call site; the method keeps the key's span.
  const TokenStream tokens = field_call_tokens(item);
  // A call is three tokens: the dot, the method name and the parenthesised group. Four calls make
  // 12, and the third call, the written help, takes indexes 6 to 8. The assertion also guards the
  // indexing below.
  ASSERT_EQ(tokens.size(), 12u);
  EXPECT_EQ(tokens[6].span, fenk::call_site);
  EXPECT_EQ(span_text(tokens[7].span, source.lexed.map), "3:7");
  EXPECT_EQ(tokens[8].span, fenk::call_site);
  EXPECT_EQ(span_text(tokens[8].stream.at(0).span, source.lexed.map), "3:14");
}

TEST(EmittedChains, InitialCallsDisplayOrderFirst) {
  const ParsedSource source = parse_source(
      "#[command(next_help_heading = \"H\", next_display_order = 3, group(x))]\n#[group(multiple = "
      "true)]\nstruct S;");
  // One item mixes several kinds of key to show which chain each one lands in: heading and display
  // order in the initial calls, group(x) in the field calls and multiple in the group calls.
  auto item = build_model(Ctor::ArgsStruct, source, package_env());
  ASSERT_TRUE(item.ok()) << error_text(item.error(), source.lexed.map);
  // The source writes the heading before the display order, so this expected text holds only if
  // the chain has a fixed order of its own and does not follow the source.
  EXPECT_EQ(tokens_text(initial_call_tokens(item.value())),
            normalised(".next_display_order(3).next_help_heading(\"H\")"));
  EXPECT_EQ(tokens_text(display_order_tokens(item.value())), normalised(".next_display_order(3)"));
  EXPECT_EQ(tokens_text(help_heading_tokens(item.value())), normalised(".next_help_heading(\"H\")"));
  EXPECT_EQ(tokens_text(group_call_tokens(item.value())), normalised(".multiple(true)"));
  EXPECT_EQ(tokens_text(field_call_tokens(item.value())), normalised(".group(x)"));
}

TEST(EmittedChains, EmptyForAnItemWithoutCalls) {
  const ParsedSource source = parse_source("#[fenk(skip)]\nstruct S;");
  auto item = build_model(Ctor::ArgsStruct, source, package_env());
  ASSERT_TRUE(item.ok());
  // The item does carry a deprecation, so the empty deprecation_tokens result at the end cannot
  // come from there being nothing to report.
  ASSERT_FALSE(item.value().deprecations.empty());
  EXPECT_TRUE(field_call_tokens(item.value()).empty());
  EXPECT_TRUE(final_call_tokens(item.value()).empty());
  EXPECT_TRUE(initial_call_tokens(item.value()).empty());
  EXPECT_TRUE(display_order_tokens(item.value()).empty());
  EXPECT_TRUE(help_heading_tokens(item.value()).empty());
  EXPECT_TRUE(group_call_tokens(item.value()).empty());
  // The lookup returns a pointer, and null stands for an item without a default value.
  EXPECT_EQ(default_value_call(item.value()), nullptr);
  EXPECT_TRUE(deprecation_tokens(item.value()).empty());
}

TEST(EmittedDefaultValueCall, FirstOfDefaultValueOrDefaultValueOs) {
  const ParsedSource source = parse_source(
      "struct S {\n#[arg(alias = \"a\", default_value = \"1\", default_value_os = \"2\")]\nn: u8 }");
  const ItemModel item = field_model(source);
  // The alias comes first in the list and is passed over; of the two defaults, the one written
  // first is chosen. The second source swaps them and gets default_value_os.
  const BuilderCall* call = default_value_call(item);
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(tokens_text(call_tokens(*call)), normalised(".default_value(\"1\")"));

  const ParsedSource os =
      parse_source("struct S {\n#[arg(default_value_os = \"2\", default_value = \"1\")]\nn: u8 }");
  const ItemModel os_item = field_model(os);
  ASSERT_NE(default_value_call(os_item), nullptr);
  EXPECT_EQ(tokens_text(call_tokens(*default_value_call(os_item))), normalised(".default_value_os(\"2\")"));

  const ParsedSource typed = parse_source("struct S {\n#[arg(default_value_t = 3)]\nn: u8 }");
  // A typed default counts as well. The model here is a temporary that ends with this statement,
  // so the pointer is only compared with null and not kept.
  EXPECT_NE(default_value_call(field_model(typed)), nullptr);
}

TEST(EmittedFlags, PositionalAndGroupSkipped) {
  // A field is positional when it has neither long nor short; the last row shows that env alone
  // does not change that.
  const std::vector<std::pair<std::string, bool>> positional_cases = {
      {"struct S { x: u8 }", true},
      {"struct S {\n#[arg(long = \"x\")]\nx: u8 }", false},
      {"struct S {\n#[arg(short)]\nx: u8 }", false},
      {"struct S {\n#[arg(env)]\nx: u8 }", true},
  };
  for (const auto& [src, expected] : positional_cases) {
    EXPECT_EQ(positional(field_model(parse_source(src))), expected) << src;
  }
  const ParsedSource skipped = parse_source("#[group(skip)]\nstruct S;");
  auto item = build_model(Ctor::ArgsStruct, skipped, package_env());
  ASSERT_TRUE(item.ok());
  EXPECT_TRUE(group_skipped(item.value()));
  // A field with no group attribute gives the other answer, so a predicate that was constantly
  // true would fail here.
  EXPECT_FALSE(group_skipped(field_model(parse_source("struct S { x: u8 }"))));
}

TEST(EmittedKind, LocatedKindIsACopy) {
  const ParsedSource source = parse_source("struct S {\n#[command(flatten)]\nopts: Opts }");
  const ItemModel item = field_model(source);
  const Located<ItemKind> kind = located_kind(item);
  EXPECT_EQ(kind_text(located_value(kind)), "flatten");
  // The kind points at the key that set it: `#[command(` fills columns 1 to 10, so flatten starts
  // at column 11.
  EXPECT_EQ(span_text(located_span(kind), source.lexed.map), "2:11");
}

TEST(EmittedCall, SameRefIsTheArgumentsAlone) {
  const ParsedSource source = parse_source("struct S {\n#[arg(action = fenk::ArgAction::Count)]\nn: u8 }");
  const ItemModel item = field_model(source);
  // The attribute names an action, so the resolved call must carry that expression as written,
  // although the field's type is passed in too.
  const BuilderCall action = resolved_action(item, first_field(source).ty);
  EXPECT_EQ(tokens_text(same_ref(action)), normalised("fenk::ArgAction::Count"));
  EXPECT_EQ(tokens_text(call_tokens(action)), normalised(".action(fenk::ArgAction::Count)"));
}

}  // namespace
