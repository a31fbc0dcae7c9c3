// The kind pass: which keys change an item's kind, along which allowed changes, and where the
// new kind is located.

#include <gtest/gtest.h>

#include <algorithm>

#include "item/internal.h"
#include "item_printer.h"
#include "model_fixture.h"

using namespace fenk::model;

namespace {

// A non-empty error selects the failure branch of the test and kind is then not looked at, so a
// row fills one of the two and leaves the other empty. Positions in both texts are line:column in
// src, which is why moving an attribute by one character changes the expected text.
struct KindCase {
  std::string name;
  Ctor ctor;
  std::string src;
  std::string kind;   // the kind line of print_item after the kind pass
  std::string error;  // or the kind pass's error
};

// Sources put the attributes at the start of line 2, the field or variant on line 3.
const std::vector<KindCase> kKindCases = {
    {"flatten_on_field", Ctor::Field, "struct S {\n#[command(flatten)]\nopts: Opts }",
     "kind: flatten [...other... @3:7] @2:11", ""},
    {"namespace_is_not_consulted", Ctor::Field, "struct S {\n#[arg(flatten)]\nopts: Opts }",
     "kind: flatten [...other... @3:7] @2:7", ""},
    {"subcommand_keeps_the_class", Ctor::Field, "struct S {\n#[command(subcommand)]\ncmd: Option<Cmd> }",
     "kind: subcommand [Option<T> @3:6] @2:11", ""},
    {"from_global", Ctor::Field, "struct S {\n#[arg(from_global)]\nx: Vec<u8> }",
     "kind: from_global [Vec<T> @3:4] @2:7", ""},
    {"skip_with_a_value", Ctor::Field, "struct S {\n#[arg(skip = 42)]\nx: u8 }",
     "kind: skip [`42` in arg] @2:7", ""},
    {"skip_with_a_string_literal", Ctor::Field, "struct S {\n#[arg(skip = \"a\")]\nx: String }",
     "kind: skip [`\"a\"` in arg] @2:7", ""},
    {"skip_keeps_the_namespace_of_the_replaced_kind", Ctor::Field, "struct S {\n#[command(skip)]\nx: u8 }",
     "kind: skip [in arg] @2:11", ""},
    {"skip_on_subcommand_variant", Ctor::SubcommandVariant, "enum E {\n#[command(skip)]\nA }",
     "kind: skip [in command] @2:11", ""},
    {"skip_on_value_variant", Ctor::ValueEnumVariant, "enum E {\n#[value(skip)]\nA }",
     "kind: skip [in value] @2:9", ""},
    {"skip_on_container", Ctor::ArgsStruct, "#[command(skip)]\nstruct S;", "kind: skip [in command] @1:11",
     ""},
    {"skip_on_value_enum", Ctor::ValueEnum, "#[value(skip)]\nenum E { A }", "kind: skip [in value] @1:9", ""},
    {"external_subcommand_on_variant", Ctor::SubcommandVariant,
     "enum E {\n#[command(external_subcommand)]\nOther(Vec<String>) }", "kind: external_subcommand @2:11",
     ""},
    {"subcommand_on_subcommand_enum", Ctor::SubcommandEnum, "#[command(subcommand)]\nenum E { A }",
     "kind: subcommand [...other... @2:6] @1:11", ""},
    {"argument_lists_change_nothing", Ctor::ArgsStruct, "#[command(flatten(x))]\nstruct S;",
     "kind: command [...other... @2:8] @2:8", ""},
    {"skip_argument_list_changes_nothing", Ctor::Field, "struct S {\n#[arg(skip(1))]\nx: u8 }",
     "kind: arg [...other... @3:4] @2:1", ""},
    {"group_skip_changes_nothing", Ctor::ArgsStruct, "#[group(skip)]\nstruct S;",
     "kind: command [...other... @2:8] @2:8", ""},
    {"other_keys_change_nothing", Ctor::Field,
     "struct S {\n#[arg(long = \"x\", value_enum, rename_all = \"snake\", r#skip, Flatten, unknown = 1)]\nx: "
     "u8 }",
     "kind: arg [...other... @3:4] @2:1", ""},
    // Refused changes and values.
    {"flatten_twice", Ctor::Field, "struct S {\n#[command(flatten, flatten)]\nopts: Opts }", "",
     "2:20: `flatten` cannot be used with `flatten`"},
    {"flatten_after_subcommand", Ctor::Field, "struct S {\n#[command(subcommand, flatten)]\ncmd: Cmd }", "",
     "2:23: `flatten` cannot be used with `subcommand`"},
    {"from_global_after_skip", Ctor::Field, "struct S {\n#[arg(skip, from_global)]\nx: u8 }", "",
     "2:13: `from_global` cannot be used with `skip`"},
    {"skip_after_from_global", Ctor::Field, "struct S {\n#[arg(from_global, skip)]\nx: u8 }", "",
     "2:20: `skip` cannot be used with `from_global`"},
    {"kinds_across_attributes", Ctor::Field,
     "struct S {\n#[command(flatten)]\n#[command(subcommand)]\nx: O }", "",
     "3:11: `subcommand` cannot be used with `flatten`"},
    {"external_subcommand_on_field", Ctor::Field,
     "struct S {\n#[command(external_subcommand)]\nx: Vec<String> }", "",
     "2:11: `external_subcommand` cannot be used with `arg`"},
    {"external_subcommand_on_args_struct_is_allowed", Ctor::ArgsStruct,
     "#[command(external_subcommand)]\nstruct S;", "kind: external_subcommand @1:11", ""},
    {"flatten_on_value_variant", Ctor::ValueEnumVariant, "enum E {\n#[value(flatten)]\nA }", "",
     "2:9: `flatten` cannot be used with `value`"},
    {"subcommand_on_value_enum", Ctor::ValueEnum, "#[value(subcommand)]\nenum E { A }", "",
     "1:9: `subcommand` cannot be used with `value`"},
    {"from_global_on_variant", Ctor::SubcommandVariant, "enum E {\n#[command(from_global)]\nA }", "",
     "2:11: `from_global` cannot be used with `command`"},
    {"from_global_with_value", Ctor::Field, "struct S {\n#[arg(from_global = true)]\nx: bool }", "",
     "2:21: attribute `from_global` does not accept a value"},
    {"flatten_with_value", Ctor::Field, "struct S {\n#[command(flatten = true)]\nx: O }", "",
     "2:21: attribute `flatten` does not accept a value"},
    {"subcommand_with_literal", Ctor::Field, "struct S {\n#[command(subcommand = \"x\")]\nx: O }", "",
     "2:24: attribute `subcommand` does not accept a value"},
    {"external_subcommand_with_value", Ctor::SubcommandVariant,
     "enum E {\n#[command(external_subcommand = 1)]\nA }", "",
     "2:33: attribute `external_subcommand` does not accept a value"},
};
// Must stay below kKindCases: variables at namespace scope in one file are initialised from top to
// bottom, so the table is already filled when this reads it. The value itself is just a hook for
// running the call during initialisation, hence maybe_unused.
[[maybe_unused]] const int kKindRecorded = record_expected_errors(kKindCases);

// The model of the item without its attributes, then the kind pass over its entries: the
// kind pass alone, without the call pass after it.
ParsedSource without_attributes(const ParsedSource& source, Ctor ctor) {
  // Works on a copy because the caller still reads the attributes from the original source. The
  // copy keeps its spans: a field whose attributes change nothing is still expected at 2:1, the
  // place where its attribute starts.
  ParsedSource copy = source;
  switch (ctor) {
    case Ctor::Field:
      // Clears the first field alone, the one build_model models for this constructor. The source
      // must have a field, since front() needs a non-empty list.
      copy.input.fields.fields.front().attrs.clear();
      break;
    case Ctor::ArgsStruct:
    case Ctor::SubcommandEnum:
    case Ctor::ValueEnum:
      // For a container the attributes sit on the input itself; those of its fields and variants
      // stay in place.
      copy.input.attrs.clear();
      break;
    case Ctor::SubcommandVariant:
    case Ctor::ValueEnumVariant:
      // The same for the first variant, which must exist. The enum's own attributes stay.
      copy.input.variants.front().attrs.clear();
      break;
  }
  return copy;
}

// Has to pick the same item as without_attributes for each constructor, or the test would strip
// one item and apply the entries of another. The result refers into source, so source must outlive
// it.
const std::vector<Attribute>& item_attributes(const ParsedSource& source, Ctor ctor) {
  switch (ctor) {
    case Ctor::Field:
      return first_field(source).attrs;
    case Ctor::ArgsStruct:
    case Ctor::SubcommandEnum:
    case Ctor::ValueEnum:
      return source.input.attrs;
    case Ctor::SubcommandVariant:
    case Ctor::ValueEnumVariant:
      return first_variant(source).attrs;
  }
  // The switch returns for each enumerator, so this is reached just for a value outside the enum;
  // it gives the function a return on that path too.
  return source.input.attrs;
}

// Test names, not object bytes, in CTest's listing.
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

// Empty on purpose of having no shared state: it ties the parameter type to the suite name that
// TEST_P and the instantiation use.
class KindPass : public testing::TestWithParam<KindCase> {};

// Runs the pass by hand: model the stripped item, read the entries from the unstripped source,
// then apply them to the model. All spans come from one lexed source, so one map resolves the
// positions of both halves.
TEST_P(KindPass, ChangesKindOrFails) {
  const KindCase& c = GetParam();
  const ParsedSource source = parse_source(c.src);
  // build_model runs the kind pass itself when attributes are present. With the attributes left
  // in, flatten would be applied here and again below, and the second time fails with "`flatten`
  // cannot be used with `flatten`".
  auto item = build_model(c.ctor, without_attributes(source, c.ctor), package_env());
  ASSERT_TRUE(item.ok()) << error_text(item.error(), source.lexed.map);
  auto entries = read_attr_entries(item_attributes(source, c.ctor));
  ASSERT_TRUE(entries.ok()) << error_text(entries.error(), source.lexed.map);
  const fenk::Status status = apply_kind_entries(item.value(), entries.value());
  // The ASSERT comes before status.error(), so a change that wrongly succeeds stops the test there
  // instead of asking a successful status for its error.
  if (!c.error.empty()) {
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(error_text(status.error(), source.lexed.map), c.error);
    return;
  }
  ASSERT_TRUE(status.ok()) << error_text(status.error(), source.lexed.map);
  // c.kind serves as both the filter and the expected text: its label "kind" makes
  // print_item_parts return that line and leave out name, cases and the rest, which the rows do
  // not describe.
  EXPECT_EQ(print_item_parts(item.value(), source.lexed.map, c.kind), c.kind);
}

// The row's name becomes part of the test's name, so names must be unique in the table and use
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(KindPass, KindPass, testing::ValuesIn(kKindCases),
                         [](const auto& info) { return info.param.name; });

TEST(KindPassValueError, SpansTheWholeValue) {
  const ParsedSource source = parse_source("struct S {\n#[arg(from_global = a + b)]\nx: bool }");
  const auto item = build_model(Ctor::Field, source, package_env());
  ASSERT_FALSE(item.ok());
  EXPECT_EQ(error_range_text(item.error(), source.lexed.map),
            "2:21-2:25: attribute `from_global` does not accept a value");
}

// Tries all 64 ordered pairs of the eight kinds, a kind with itself included. Nine are allowed,
// and the other 55 must be refused with the old kind left in place.
TEST(KindPassChangeKind, AllowsExactlyTheListedChanges) {
  using Tag = ItemKind::Tag;
  const std::vector<Tag> tags = {Tag::Arg,        Tag::Command, Tag::Value, Tag::FromGlobal,
                                 Tag::Subcommand, Tag::Flatten, Tag::Skip,  Tag::ExternalSubcommand};
  // A kind that is missing here as a first element allows no change at all. So from_global,
  // subcommand, flatten, skip and external_subcommand are final once set, and repeating one of
  // them is an error.
  const std::vector<std::pair<Tag, std::vector<Tag>>> allowed = {
      {Tag::Arg, {Tag::FromGlobal, Tag::Subcommand, Tag::Flatten, Tag::Skip}},
      {Tag::Command, {Tag::Subcommand, Tag::Flatten, Tag::Skip, Tag::ExternalSubcommand}},
      {Tag::Value, {Tag::Skip}},
  };
  // The source merely supplies an item to work on, as its kind is overwritten for each pair.
  const ParsedSource source = parse_source("struct S { x: u8 }");
  // The spans 7 (class), 3 (old kind) and 5 (new kind) differ, so the checks below can tell which
  // of them ended up in the item or in the error.
  const Located<FieldTypeKind> cls(FieldTypeKind::Other, 7);
  for (const Tag from : tags) {
    for (const Tag to : tags) {
      // Built afresh for each pair because change_kind modifies the item; a shared one would carry
      // the previous pair's result along.
      auto item = build_model(Ctor::Field, source, package_env());
      ASSERT_TRUE(item.ok());
      item.value().kind = Located<ItemKind>(make_kind(from, cls), 3);
      const fenk::Status status = change_kind(item.value(), Located<ItemKind>(make_kind(to, cls), 5));
      bool expected = false;
      for (const auto& [f, tos] : allowed) {
        // Runs at most once per pair, as each starting kind is listed once. With no match,
        // expected stays false.
        if (f == from) expected = std::find(tos.begin(), tos.end(), to) != tos.end();
      }
      EXPECT_EQ(status.ok(), expected) << kind_text(make_kind(from)) << " -> " << kind_text(make_kind(to));
      if (status.ok()) {
        EXPECT_EQ(item.value().kind.value.tag, to);
        // The item takes the span of the new kind, so later messages point at the key that changed
        // it and not at the item.
        EXPECT_EQ(item.value().kind.span, 5u);
      } else {
        // A refused change must not have touched the kind, and the error points at the newcomer:
        // its span is 5, and the new kind is named first in the text.
        EXPECT_EQ(item.value().kind.value.tag, from);
        EXPECT_EQ(status.error().messages.front().start, 5u);
        EXPECT_EQ(status.error().messages.front().message, "`" + std::string(kind_text(make_kind(to))) +
                                                               "` cannot be used with `" +
                                                               std::string(kind_text(make_kind(from))) + "`");
      }
    }
  }
}

// Nine rows for eight kinds, because skip appears twice. Arg, command and value can all turn into
// skip, so its namespace cannot follow from the tag and is handed to make_skip_kind; for the other
// kinds the tag decides.
TEST(KindPassViews, TextNamespaceAndClassOfEveryKind) {
  using Tag = ItemKind::Tag;
  const Located<FieldTypeKind> cls(FieldTypeKind::Vec, 9);
  struct Row {
    ItemKind kind;
    std::string text;
    AttrNamespace ns;
    bool has_class;
  };
  const std::vector<Row> rows = {
      {make_kind(Tag::Arg, cls), "arg", AttrNamespace::Arg, true},
      {make_kind(Tag::Command, cls), "command", AttrNamespace::Command, true},
      {make_kind(Tag::Value), "value", AttrNamespace::Value, false},
      {make_kind(Tag::FromGlobal, cls), "from_global", AttrNamespace::Arg, true},
      {make_kind(Tag::Subcommand, cls), "subcommand", AttrNamespace::Command, true},
      {make_kind(Tag::Flatten, cls), "flatten", AttrNamespace::Command, true},
      {make_skip_kind(std::nullopt, AttrNamespace::Value), "skip", AttrNamespace::Value, false},
      {make_skip_kind(std::nullopt, AttrNamespace::Command), "skip", AttrNamespace::Command, false},
      {make_kind(Tag::ExternalSubcommand), "external_subcommand", AttrNamespace::Command, false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(kind_text(row.kind), row.text);
    EXPECT_EQ(kind_namespace(row.kind), row.ns) << row.text;
    // Checks just whether a class is present, through the null pointer. Value, skip and
    // external_subcommand have none, and their rows pass none in.
    EXPECT_EQ(kind_class(row.kind) != nullptr, row.has_class) << row.text;
  }
}

}  // namespace
