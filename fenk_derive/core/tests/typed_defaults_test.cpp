// Typed defaults: the block each key and type gives, with and without value_enum, and the
// errors for items that cannot take them.

#include <gtest/gtest.h>

#include "item.h"
#include "model_fixture.h"

using namespace fenk::model;

namespace {

// The block for one default held as text. `$ty` and `$default` are filled in by expected_call
// before the text is lexed, and line breaks and indentation vanish in normalised. The static owns
// the converted string, which is what lets the block hand out a `&'static str`; the conversion
// runs once, on first use.
const std::string kSingleText = R"({
  static DEFAULT_VALUE: ::std::sync::OnceLock<String> = ::std::sync::OnceLock::new();
  let s = DEFAULT_VALUE.get_or_init(|| {
    let val: $ty = $default;
    ::std::string::ToString::to_string(&val)
  });
  let s: &'static str = &*s;
  s
})";

// Differs from kSingleText only in the conversion: the text is the name of the enum's possible
// value instead of its ToString form. A value without a possible value would panic at the
// `unwrap`.
const std::string kSingleValueEnum = R"({
  static DEFAULT_VALUE: ::std::sync::OnceLock<String> = ::std::sync::OnceLock::new();
  let s = DEFAULT_VALUE.get_or_init(|| {
    let val: $ty = $default;
    fenk::ValueEnum::to_possible_value(&val).unwrap().get_name().to_owned()
  });
  let s: &'static str = &*s;
  s
})";

// The OS string variant: the value goes through `OsString::from`, and the block yields `&'static
// OsStr`.
const std::string kSingleOs = R"({
  static DEFAULT_VALUE: ::std::sync::OnceLock<::std::ffi::OsString> = ::std::sync::OnceLock::new();
  let s = DEFAULT_VALUE.get_or_init(|| {
    let val: $ty = $default;
    ::std::ffi::OsString::from(val)
  });
  let s: &'static ::std::ffi::OsStr = &*s;
  s
})";

// The block for a list of defaults. `$inner` is the element type and `$values` the expression. The
// `Borrow<$inner>` bound lets the expression yield either owned elements or references to them.
// Two statics are needed: DEFAULT_STRINGS owns the converted strings and DEFAULT_VALUES holds the
// references borrowed from them, which the iterator then copies out. The doubled braces are part
// of the expected tokens.
const std::string kListText = R"({ {
  fn iter_to_vals<T>(iterable: impl IntoIterator<Item = T>) -> impl Iterator<Item = String>
  where T: ::std::borrow::Borrow<$inner> {
    iterable.into_iter().map(|val| val.borrow().to_string())
  }
  static DEFAULT_STRINGS: ::std::sync::OnceLock<Vec<String>> = ::std::sync::OnceLock::new();
  static DEFAULT_VALUES: ::std::sync::OnceLock<Vec<&str>> = ::std::sync::OnceLock::new();
  DEFAULT_VALUES.get_or_init(|| {
    DEFAULT_STRINGS.get_or_init(|| iter_to_vals($values).collect()).iter().map(::std::string::String::as_str).collect()
  }).iter().copied()
} })";

// The list block with each element turned into its possible value's name; the statics are the same
// as in kListText.
const std::string kListValueEnum = R"({ {
  fn iter_to_vals<T>(iterable: impl IntoIterator<Item = T>) -> impl Iterator<Item = String>
  where T: ::std::borrow::Borrow<$inner> {
    iterable.into_iter().map(|val| { fenk::ValueEnum::to_possible_value(val.borrow()).unwrap().get_name().to_owned() })
  }
  static DEFAULT_STRINGS: ::std::sync::OnceLock<Vec<String>> = ::std::sync::OnceLock::new();
  static DEFAULT_VALUES: ::std::sync::OnceLock<Vec<&str>> = ::std::sync::OnceLock::new();
  DEFAULT_VALUES.get_or_init(|| {
    DEFAULT_STRINGS.get_or_init(|| iter_to_vals($values).collect()).iter().map(::std::string::String::as_str).collect()
  }).iter().copied()
} })";

// The list block over OsString, with elements converted by `into` and borrowed again through
// `as_os_str`.
const std::string kListOs = R"({ {
  fn iter_to_vals<T>(iterable: impl IntoIterator<Item = T>) -> impl Iterator<Item = ::std::ffi::OsString>
  where T: ::std::borrow::Borrow<$inner> {
    iterable.into_iter().map(|val| val.borrow().into())
  }
  static DEFAULT_STRINGS: ::std::sync::OnceLock<Vec<::std::ffi::OsString>> = ::std::sync::OnceLock::new();
  static DEFAULT_VALUES: ::std::sync::OnceLock<Vec<&::std::ffi::OsStr>> = ::std::sync::OnceLock::new();
  DEFAULT_VALUES.get_or_init(|| {
    DEFAULT_STRINGS.get_or_init(|| iter_to_vals($values).collect()).iter().map(::std::ffi::OsString::as_os_str).collect()
  }).iter().copied()
} })";

// Both conversions in turn: the possible value's name, then `into` to make it an OsString. Unlike
// the single default, an OS list keeps its OS types when value_enum is present.
const std::string kListOsValueEnum = R"({ {
  fn iter_to_vals<T>(iterable: impl IntoIterator<Item = T>) -> impl Iterator<Item = ::std::ffi::OsString>
  where T: ::std::borrow::Borrow<$inner> {
    iterable.into_iter().map(|val| { fenk::ValueEnum::to_possible_value(val.borrow()).unwrap().get_name().to_owned().into() })
  }
  static DEFAULT_STRINGS: ::std::sync::OnceLock<Vec<::std::ffi::OsString>> = ::std::sync::OnceLock::new();
  static DEFAULT_VALUES: ::std::sync::OnceLock<Vec<&::std::ffi::OsStr>> = ::std::sync::OnceLock::new();
  DEFAULT_VALUES.get_or_init(|| {
    DEFAULT_STRINGS.get_or_init(|| iter_to_vals($values).collect()).iter().map(::std::ffi::OsString::as_os_str).collect()
  }).iter().copied()
} })";

// Replaces each occurrence of `mark`. The search resumes after the inserted text, so a replacement
// that contains the mark is not expanded again. `mark` must not be empty, as an empty one matches
// at every position and the loop would not end.
std::string replaced(std::string text, const std::string& mark, const std::string& with) {
  for (std::size_t pos = text.find(mark); pos != std::string::npos;
       pos = text.find(mark, pos + with.size())) {
    text.replace(pos, mark.size(), with);
  }
  return text;
}

// `.method(block)` with the placeholders filled in.
std::string expected_call(const std::string& method, const std::string& block,
                          std::vector<std::pair<std::string, std::string>> fills) {
  // Fills apply in the order given, and a later mark is also searched for in text an earlier fill
  // inserted. No mark used in the blocks is a prefix of another, so `$ty` cannot damage a longer
  // one.
  std::string text = block;
  for (const auto& [mark, with] : fills) text = replaced(text, mark, with);
  return "." + method + "(" + text + ")";
}

// One field and its outcome. A non-empty `error` means the model must fail with that text, and
// `expected` is then left empty; otherwise `expected` holds all of the field's builder calls in
// order.
struct TypedCase {
  std::string name;
  std::string src;       // a struct; the first field is modelled
  std::string expected;  // the calls, as Rust source
  std::string error;
};

// The tail shared by the errors that point to the documentation. It has to be defined above the
// tables, because objects at namespace scope in one source file are initialised in order of
// definition and the tables copy it.
const std::string kDoc = std::string("\n\n= note: see ") + arg_attributes_doc_url + "\n\n";

// A plain `value_enum` changes the block from wherever it stands on the field and adds no call of
// its own, while `value_enum(x)` does both. Types are taken as written, so `std::vec::Vec<u32>` is
// refused for a list. A missing value is reported before a wrong type, as the `u32` field of
// os_list_needs_value shows. In `#[arg(` the key starts at column 7, hence 2:7, and the namespace
// at column 3, hence 2:3.
const std::vector<TypedCase> kTypedCases = {
    {"default_of_the_type", "struct S {\n#[arg(default_value_t)]\ncount: u16 }",
     expected_call("default_value", kSingleText,
                   {{"$ty", "u16"}, {"$default", "<u16 as ::std::default::Default>::default()"}}),
     ""},
    {"expression", "struct S {\n#[arg(default_value_t = 5)]\ncount: u16 }",
     expected_call("default_value", kSingleText, {{"$ty", "u16"}, {"$default", "5"}}), ""},
    {"string_literal_unchanged", "struct S {\n#[arg(default_value_t = \"x\")]\ncount: u16 }",
     expected_call("default_value", kSingleText, {{"$ty", "u16"}, {"$default", "\"x\""}}), ""},
    {"value_enum_after", "struct S {\n#[arg(default_value_t = Mode::Fast, value_enum)]\nmode: Mode }",
     expected_call("default_value", kSingleValueEnum, {{"$ty", "Mode"}, {"$default", "Mode::Fast"}}), ""},
    {"value_enum_in_an_earlier_attribute",
     "struct S {\n#[arg(value_enum)]\n#[arg(default_value_t = Mode::Fast)]\nmode: Mode }",
     expected_call("default_value", kSingleValueEnum, {{"$ty", "Mode"}, {"$default", "Mode::Fast"}}), ""},
    {"value_enum_call_form_counts",
     "struct S {\n#[arg(default_value_t = Mode::Fast, value_enum(x))]\nmode: Mode }",
     expected_call("default_value", kSingleValueEnum, {{"$ty", "Mode"}, {"$default", "Mode::Fast"}}) +
         ".value_enum(x)",
     ""},
    {"os_with_value_enum_is_the_text_block",
     "struct S {\n#[arg(default_value_os_t = Mode::Fast, value_enum)]\nmode: Mode }",
     expected_call("default_value", kSingleValueEnum, {{"$ty", "Mode"}, {"$default", "Mode::Fast"}}), ""},
    {"os", "struct S {\n#[arg(default_value_os_t)]\npath: PathBuf }",
     expected_call("default_value", kSingleOs,
                   {{"$ty", "PathBuf"}, {"$default", "<PathBuf as ::std::default::Default>::default()"}}),
     ""},
    {"os_type_as_written", "struct S {\n#[arg(default_value_os_t = p())]\npath: Option<std::path::PathBuf> }",
     expected_call("default_value", kSingleOs, {{"$ty", "Option<std::path::PathBuf>"}, {"$default", "p()"}}),
     ""},
    {"list", "struct S {\n#[arg(default_values_t = [1, 2])]\nids: Vec<u32> }",
     expected_call("default_values", kListText, {{"$inner", "u32"}, {"$values", "[1, 2]"}}), ""},
    {"list_of_vecs", "struct S {\n#[arg(default_values_t = v())]\nids: Vec<Vec<u16>> }",
     expected_call("default_values", kListText, {{"$inner", "Vec<u16>"}, {"$values", "v()"}}), ""},
    {"list_value_enum", "struct S {\n#[arg(value_enum, default_values_t = [Mode::A])]\nmodes: Vec<Mode> }",
     expected_call("default_values", kListValueEnum, {{"$inner", "Mode"}, {"$values", "[Mode::A]"}}), ""},
    {"list_os", "struct S {\n#[arg(default_values_os_t = [\"a\"])]\npaths: Vec<PathBuf> }",
     expected_call("default_values", kListOs, {{"$inner", "PathBuf"}, {"$values", "[\"a\"]"}}), ""},
    {"list_os_value_enum",
     "struct S {\n#[arg(default_values_os_t = [Mode::A], value_enum)]\nmodes: Vec<Mode> }",
     expected_call("default_values", kListOsValueEnum, {{"$inner", "Mode"}, {"$values", "[Mode::A]"}}), ""},
    {"two_entries_in_order",
     "struct S {\n#[arg(default_value_t = 1, alias = \"a\", default_value_t = 2)]\nn: u8 }",
     expected_call("default_value", kSingleText, {{"$ty", "u8"}, {"$default", "1"}}) + ".alias(\"a\")" +
         expected_call("default_value", kSingleText, {{"$ty", "u8"}, {"$default", "2"}}),
     ""},
    {"call_form_is_an_ordinary_call", "struct S {\n#[arg(default_value_t(5))]\nn: u8 }",
     ".default_value_t(5)", ""},
    {"old_namespace_passes", "struct S {\n#[fenk(default_value_t = 5)]\nn: u8 }",
     expected_call("default_value", kSingleText, {{"$ty", "u8"}, {"$default", "5"}}), ""},
    // Errors, at the key.
    {"list_needs_vec", "struct S {\n#[arg(default_values_t = [1])]\nids: Option<Vec<u32>> }", "",
     "2:7: #[arg(default_values_t)] can be used only on Vec types" + kDoc},
    {"list_needs_bare_vec", "struct S {\n#[arg(default_values_t = [1])]\nids: std::vec::Vec<u32> }", "",
     "2:7: #[arg(default_values_t)] can be used only on Vec types" + kDoc},
    {"os_list_needs_vec", "struct S {\n#[arg(default_values_os_t = [1])]\nids: u32 }", "",
     "2:7: #[arg(default_values_os_t)] can be used only on Vec types" + kDoc},
    {"list_needs_value", "struct S {\n#[arg(default_values_t)]\nids: Vec<u32> }", "",
     "2:7: attribute `default_values_t` requires a value"},
    {"os_list_needs_value", "struct S {\n#[arg(default_values_os_t)]\nids: u32 }", "",
     "2:7: attribute `default_values_os_t` requires a value"},
    {"namespace_rule_first", "struct S {\n#[command(default_values_t)]\nids: Vec<u32> }", "",
     "2:3: Expected `arg` attribute instead of `command`"},
};
// The call runs while the program starts, before the tests; the variable exists only to trigger
// it. It must follow the table, which would otherwise not be initialised yet.
[[maybe_unused]] const int kTypedRecorded = record_expected_errors(kTypedCases);

// Test names, not object bytes, in CTest's listing.
void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << c.name;
}

// Carries no state of its own; it ties the table to the test below.
class TypedDefaults : public testing::TestWithParam<TypedCase> {};

// Builds the model of the struct's field and compares either its error or its calls with the
// table.
TEST_P(TypedDefaults, BlockOrError) {
  const TypedCase& c = GetParam();
  const ParsedSource source = parse_source(c.src);
  const auto item = build_model(Ctor::Field, source, package_env());
  if (!c.error.empty()) {
    // Error rows end here, so their empty `expected` is not compared.
    EXPECT_EQ(outcome_text(item, source.lexed.map), c.error);
    return;
  }
  ASSERT_TRUE(item.ok()) << error_text(item.error(), source.lexed.map);
  // The calls are joined into one stream, so a missing, extra or reordered call fails the
  // comparison, as two_entries_in_order needs.
  TokenStream calls;
  for (const BuilderCall& call : item.value().builder_calls) fenk::syntax::append(calls, call_tokens(call));
  EXPECT_EQ(tokens_text(calls), normalised(c.expected));
}

// Each case's `name` becomes part of the test name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(TypedDefaults, TypedDefaults, testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return info.param.name; });

// Containers and variants have no declared type.
struct LevelCase {
  std::string name;
  Ctor ctor;
  std::string src;
  std::string error;
};

// The level is checked before the value: `default_values_t` without a value gives the field-level
// error here, not the missing-value one. The wording is the same whether or not the key has a
// value. In the last row the `command` namespace is refused before the level is looked at. Columns
// follow the namespace's length: `#[fenk(` takes 7 characters, so the key is at 1:8, and
// `#[command(` takes 10, so it is at 1:11.
const std::vector<LevelCase> kLevelCases = {
    {"value_on_struct", Ctor::ArgsStruct, "#[fenk(default_value_t)]\nstruct S;",
     "1:8: #[arg(default_value_t)] (without an argument) can be used only on field level" + kDoc},
    {"os_value_on_struct", Ctor::ArgsStruct, "#[fenk(default_value_os_t = 1)]\nstruct S;",
     "1:8: #[arg(default_value_os_t)] (without an argument) can be used only on field level" + kDoc},
    {"values_without_value_on_struct", Ctor::ArgsStruct, "#[fenk(default_values_t)]\nstruct S;",
     "1:8: #[arg(default_values_t)] (without an argument) can be used only on field level" + kDoc},
    {"os_values_on_variant", Ctor::SubcommandVariant,
     "enum E {\n#[tindravel(default_values_os_t = [1])]\nA }",
     "2:13: #[arg(default_values_os_t)] (without an argument) can be used only on field level" + kDoc},
    {"value_on_struct_in_command", Ctor::ArgsStruct, "#[command(default_value_t)]\nstruct S;",
     "1:11: Unknown `#[command(default_value_t)]` attribute (`#[arg(default_value_t)]` exists)"},
};
// Placed after its table for the same reason as kTypedRecorded.
[[maybe_unused]] const int kLevelRecorded = record_expected_errors(kLevelCases);

// Test names, not object bytes, in CTest's listing.
void PrintTo(const LevelCase& c, std::ostream* os) {
  *os << c.name;
}

class TypedDefaultsLevel : public testing::TestWithParam<LevelCase> {};

// The rows are all failures, so the outcome text is compared directly, with no branch for success.
TEST_P(TypedDefaultsLevel, OnlyOnFields) {
  const LevelCase& c = GetParam();
  const ParsedSource source = parse_source(c.src);
  EXPECT_EQ(outcome_text(build_model(c.ctor, source, package_env()), source.lexed.map), c.error);
}

// Shares its prefix with the other instantiation; the suite name keeps the two sets of tests
// apart.
INSTANTIATE_TEST_SUITE_P(TypedDefaults, TypedDefaultsLevel, testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return info.param.name; });

// Spans decide where the Rust compiler reports a type error. The generated block points at the
// key, the interpolated type at the field's declaration, and the tokens of the default expression
// around that type at the call site.
TEST(TypedDefaultsSpans, BlockAtTheKeyInterpolationsKeepTheirOwn) {
  const ParsedSource source = parse_source("struct S {\n#[arg(default_value_t)]\ncount: u16 }");
  const auto item = build_model(Ctor::Field, source, package_env());
  ASSERT_TRUE(item.ok());
  const BuilderCall& call = item.value().builder_calls.at(0);
  const auto& map = source.lexed.map;
  EXPECT_EQ(span_text(call.method.span, map), "2:7");
  // The whole block is a single token, a brace group, so the call has exactly one argument.
  ASSERT_EQ(call.args.size(), 1u);
  const TokenTree& block = call.args.front();
  EXPECT_EQ(span_text(block.span, map), "2:7");
  EXPECT_EQ(span_text(block.stream.at(0).span, map), "2:7");  // static
  // `let val: u16 = <u16 as ::std::default::Default>::default();` inside the closure body.
  const TokenTree* closure_body = nullptr;
  // Two parenthesised groups stand directly in the block: the empty one of `OnceLock::new()` and
  // the one of `get_or_init`. Only the second contains a brace group, which is the closure body.
  for (const TokenTree& t : block.stream) {
    if (t.kind != fenk::syntax::TokenKind::Group || t.delimiter != fenk::syntax::Delimiter::Parenthesis)
      continue;
    for (const TokenTree& inner : t.stream) {
      if (inner.is_group(fenk::syntax::Delimiter::Brace)) closure_body = &inner;
    }
  }
  // Stops the test if the block's shape has changed, before the pointer is dereferenced.
  ASSERT_NE(closure_body, nullptr);
  const TokenStream& body = closure_body->stream;
  // The body begins `let`, `val`, `:`, `u16`, `=`, `<`, `u16`, `as`, at indices 0 to 7, so eight
  // tokens are needed for the checks below.
  ASSERT_GE(body.size(), 8u);
  EXPECT_EQ(span_text(body[0].span, map), "2:7");  // let
  EXPECT_EQ(span_text(body[3].span, map), "3:8");  // u16, the declared type
  EXPECT_EQ(body[5].span, fenk::call_site);        // <
  EXPECT_EQ(span_text(body[6].span, map), "3:8");  // u16 inside the default expression
  EXPECT_EQ(body[7].span, fenk::call_site);        // as
}

}  // namespace
