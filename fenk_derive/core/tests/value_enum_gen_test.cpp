// The ValueEnum generator: which error wins, and where the generated tokens point.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "derives/generators.h"
#include "derives/value_enum.h"
#include "model_fixture.h"

namespace {

using fenk::derive::generate_value_enum;
using fenk::syntax::MapEnv;
using fenk::syntax::TokenStream;
using fenk::syntax::TokenTree;

// One input that must fail: `what` labels the failure trace, `source` is parsed and handed to the
// generator, and `error` must match the rendered span range and message exactly.
struct ErrorCase {
  const char* what;
  const char* source;
  // Positions are 1-based line:column and both ends are token starts. In `enum E { A() }` the
  // variant starts at column 10 and its last token, the parenthesis group, at 11, hence
  // `1:10-1:11`.
  std::string error;  // error_range_text
};

// Several sources hold more than one fault, so the expected text pins which check runs first. In
// "first variant model" the tuple variant `A(u8)` comes earliest, yet the bad casing on `B` wins:
// variant attributes are read before shapes are checked, and `B` before `C`. Removing the extra
// faults would leave the order untested.
const std::vector<ErrorCase> error_cases = {
    {"struct, attributes unread", "#[value(bogus)] struct S { a: u8 }",
     "call_site-call_site: `#[derive(ValueEnum)]` only supports enums"},
    {"union", "union U { a: u8 }", "call_site-call_site: `#[derive(ValueEnum)]` only supports enums"},

    {"explicit call on the enum", "#[value(alias = \"x\")] enum E { A }",
     "1:9-1:9: alias doesn't exist for `ValueEnum` enums"},
    {"enum model before variants",
     "#[value(help = \"x\", alias = \"y\")]\n"
     "enum E { #[value(rename_all = \"q\")] A }",
     "1:21-1:21: alias doesn't exist for `ValueEnum` enums"},
    {"first variant model",
     "enum E {\n"
     "  A(u8),\n"
     "  #[value(rename_all = \"x\")] B,\n"
     "  #[value(rename_all = \"y\")] C,\n"
     "}",
     "3:24-3:24: unsupported casing: `x`"},
    {"variant model before the kind check",
     "#[value(skip)]\n"
     "enum E { #[value(flatten)] A }",
     "2:18-2:18: `flatten` cannot be used with `value`"},

    {"skip on the enum", "#[value(skip)] enum E { A }", "1:9-1:9: `skip` cannot be used with `value`"},
    {"kind check before unit variants", "#[value(skip)] enum E { A(u8) }",
     "1:9-1:9: `skip` cannot be used with `value`"},

    {"tuple variant",
     "enum E {\n"
     "  A,\n"
     "  /// Doc.\n"
     "  Custom(String),\n"
     "  B(u8),\n"
     "}",
     "3:3-4:9: `#[derive(ValueEnum)]` only supports unit variants. Non-unit variants must be skipped"},
    {"empty tuple", "enum E { A() }",
     "1:10-1:11: `#[derive(ValueEnum)]` only supports unit variants. Non-unit variants must be skipped"},
    {"empty braces", "enum E { A {} }",
     "1:10-1:12: `#[derive(ValueEnum)]` only supports unit variants. Non-unit variants must be skipped"},
};

// Must stay below `error_cases`: namespace-scope variables in one file are initialized in
// definition order, so the table is already filled when this call reads it.
const int recorded = record_expected_errors(error_cases);

TEST(ValueEnumGenerator, ReportsTheFirstErrorInItsOrder) {
  (void)recorded;
  const MapEnv env;
  for (const ErrorCase& c : error_cases) {
    SCOPED_TRACE(c.what);
    ParsedSource source = parse_source(c.source);
    auto result = generate_value_enum(source.input, env);
    // Stops the whole test on an unexpected success, because the next line reads the error.
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(error_range_text(result.error(), source.lexed.map), c.error);
  }
}

TEST(ValueEnumGenerator, EveryMessageIsProducedByACase) {
  // Walks the message values upward from 0 and ends at the first empty text, so the values must be
  // contiguous; a gap would hide the messages after it.
  for (int m = 0;; ++m) {
    const std::string_view text =
        fenk::derive::value_enum_message_text(static_cast<fenk::derive::ValueEnumMessage>(m));
    if (text.empty()) break;
    bool seen = false;
    // A substring search, since each expected error carries its range in front of the message.
    for (const ErrorCase& c : error_cases) seen = seen || c.error.find(text) != std::string::npos;
    EXPECT_TRUE(seen) << "no case produces: " << text;
  }
}

// The same tuple and braced shapes fail above when not skipped; `A` stays as an ordinary unit
// variant.
TEST(ValueEnumGenerator, SkippedVariantsNeedNoShape) {
  const MapEnv env;
  ParsedSource source =
      parse_source("enum E { A, #[value(skip)] Custom(String), #[value(skip)] B { x: u8 } }");
  auto result = generate_value_enum(source.input, env);
  ASSERT_TRUE(result.ok()) << error_range_text(result.error(), source.lexed.map);
}

// The `PossibleValue` expression of a variant points at the variant; its name and calls keep
// their own spans.
TEST(ValueEnumGenerator, PossibleValuePointsAtTheVariant) {
  const MapEnv env;
  ParsedSource source = parse_source(
      "enum E {\n"
      "  #[value(alias = \"r\")] ReadOnly,\n"
      "}");
  auto result = generate_value_enum(source.input, env);
  ASSERT_TRUE(result.ok()) << error_range_text(result.error(), source.lexed.map);
  std::vector<std::string> new_spans;
  std::vector<std::string> alias_spans;
  // A `std::function` so that the lambda can call itself for nested groups. Spans are collected in
  // token order, which the comparisons below rely on.
  std::function<void(const TokenStream&)> walk = [&](const TokenStream& tokens) {
    for (const TokenTree& t : tokens) {
      if (t.is_ident("PossibleValue")) new_spans.push_back(span_text(t.span, source.lexed.map));
      if (t.is_ident("alias")) alias_spans.push_back(span_text(t.span, source.lexed.map));
      if (t.kind == fenk::syntax::TokenKind::Group) walk(t.stream);
    }
  };
  walk(result.value());
  // The return type names `PossibleValue` at the call site; the expression at the variant.
  EXPECT_EQ(new_spans, (std::vector<std::string>{"call_site", "2:3"}));
  // One entry only: the `alias` call keeps the column of the word inside the attribute, 11, while
  // the variant itself starts at the `#` in column 3.
  EXPECT_EQ(alias_spans, std::vector<std::string>{"2:11"});
}

}  // namespace
