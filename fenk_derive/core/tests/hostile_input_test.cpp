// Inputs that once crashed the compiler, exhausted its memory or were refused although rustc
// accepts them, at the sizes that did; each goes through the C entry point as the bridge
// calls it (on the stack that entry point gives itself). Also the fuzz regression corpus,
// replayed through the fuzz target's own checks.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "lib.h"
#include "syntax/literals.h"
#include "syntax/parser.h"
#include "syntax/wire.h"
#include "test_support.h"

namespace {

using fenk::derive::RequestKind;
using fenk::syntax::Delimiter;
using fenk::syntax::kMaxNestingDepth;
using fenk::syntax::TokenKind;
using fenk::syntax::TokenStream;
using fenk::syntax::TokenTree;

std::string repeat(const std::string& piece, int n) {
  std::string out;
  out.reserve(piece.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

std::string limit_message() {
  return "too deeply nested (more than " + std::to_string(kMaxNestingDepth) + " levels)";
}

// What one derive call gave: the tokens as text and each compile error as
// "<line>:<col>: <message>" at its start.
struct Expansion {
  std::string text;
  std::vector<std::string> errors;
};

void collect_errors(const TokenStream& tokens, const fenk::syntax::SourceMap& map,
                    std::vector<std::string>& out) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const TokenTree& t = tokens[i];
    if (t.is_ident("compile_error") && i + 2 < tokens.size() && tokens[i + 2].kind == TokenKind::Group &&
        !tokens[i + 2].stream.empty()) {
      out.push_back(span_text(t.span, map) + ": " +
                    fenk::syntax::string_literal_value(tokens[i + 2].stream.front().text).value_or("?"));
    } else if (t.kind == TokenKind::Group) {
      collect_errors(t.stream, map, out);
    }
  }
}

Expansion expand(RequestKind kind, const TokenStream& input, const fenk::syntax::SourceMap& map) {
  const std::vector<std::uint8_t> bytes = fenk::syntax::encode_tokens(input);
  std::uint8_t* out = nullptr;
  std::size_t len = 0;
  Expansion result;
  if (fenk_expand(static_cast<std::uint32_t>(kind), bytes.data(), bytes.size(), nullptr, nullptr, &out,
                  &len) != 1) {
    ADD_FAILURE() << "no output";
    return result;
  }
  auto tokens = fenk::syntax::decode_output(std::span<const std::uint8_t>(out, len),
                                            2 * fenk::syntax::wire::kMaxGroupDepth);
  fenk_free(out);
  if (!tokens.ok()) {
    ADD_FAILURE() << tokens.error().messages.front().message;
    return result;
  }
  result.text = tokens_text(tokens.value());
  collect_errors(tokens.value(), map, result.errors);
  return result;
}

// `Option<` `depth` times around `core`.
std::string options(int depth, const std::string& core) {
  return repeat("Option<", depth) + core + repeat(">", depth);
}

// `f::<A<A<..u8> = u8> = u8>()`: associated-type bindings nested `depth` deep.
std::string bindings(int depth) {
  return "f::<" + repeat("A<", depth) + "u8" + repeat("> = u8", depth) + ">()";
}

// One input at a size that failed, and what it must give now: no error (""), or the one error
// "<line>:<col>: <message>".
struct HostileCase {
  const char* what;
  std::string source;
  std::string error;
};

std::vector<HostileCase> hostile_cases() {
  const std::string binding_field = "struct S { #[arg(default_value_t = ";
  const std::string option_field = "struct S { a: ";
  // The token that crosses the limit: the one at level kMaxNestingDepth + 1, counting the
  // expression or type that holds the nest as the first.
  const auto column = [](std::size_t prefix, std::size_t piece, int level) {
    return "1:" + std::to_string(prefix + piece * static_cast<std::size_t>(level - 1) + 1) + ": ";
  };
  return {
      // Rust accepts these; they are what derives meet in generated code.
      {"128 nested types", option_field + options(128, "u8") + " }", ""},
      {"1,000 nested types", option_field + options(1000, "u8") + " }", ""},
      {"1,000 nested bindings in an attribute value", binding_field + bindings(1000) + ")] a: u8 }", ""},
      // Types nested past the limit: one error, at the token that crossed it, naming the limit.
      {"nested types past the limit", option_field + options(kMaxNestingDepth + 1, "u8") + " }",
       column(option_field.size(), 7, kMaxNestingDepth + 1) + limit_message()},
      // Once a stack overflow of the compiler; in an attribute value, whose own message must not
      // hide the real reason.
      {"20,000 nested bindings in an attribute value", binding_field + bindings(20000) + ")] a: u8 }",
       column(binding_field.size() + 4, 2, kMaxNestingDepth) + limit_message()},
      // Once gigabytes: every level copied the tokens below it.
      {"126 nested options around a 50,000-element tuple",
       option_field + options(126, "(" + repeat("u8, ", 50000) + ")") + " }", ""},
  };
}

TEST(HostileInput, NestingPassesUpToTheLimitAndFailsPastItWithOneClearError) {
  for (const HostileCase& c : hostile_cases()) {
    const Lexed lexed = lex_source(c.source);
    const Expansion out = expand(RequestKind::Args, lexed.tokens, lexed.map);
    if (c.error.empty()) {
      EXPECT_TRUE(out.errors.empty()) << c.what << ": " << out.errors.front();
      EXPECT_NE(out.text.find("impl fenk :: Args for S"), std::string::npos) << c.what;
    } else {
      EXPECT_EQ(out.errors, std::vector<std::string>{c.error}) << c.what;
    }
  }
}

// The entry point parses under the inline limit first and again under the full one only when
// the input crossed it; a scope restores the limit it found.
TEST(HostileInput, TheInlineLimitIsCrossedOnlyByInputDeeperThanIt) {
  using fenk::syntax::kInlineNestingDepth;
  using fenk::syntax::NestingLimitScope;
  const std::string inline_limit =
      "too deeply nested (more than " + std::to_string(kInlineNestingDepth) + " levels)";
  for (int depth : {kInlineNestingDepth - 1, kInlineNestingDepth}) {
    const Lexed lexed = lex_source(options(depth, "u8"));
    const NestingLimitScope scope(kInlineNestingDepth);
    auto parsed = fenk::syntax::parse_type_from(lexed.tokens);
    const bool deeper = depth >= kInlineNestingDepth;
    EXPECT_EQ(parsed.ok(), !deeper) << depth;
    EXPECT_EQ(scope.crossed(), deeper) << depth;
    if (deeper) {
      EXPECT_EQ(error_text(parsed.error(), lexed.map),
                "1:" + std::to_string(7 * kInlineNestingDepth + 1) + ": " + inline_limit);
    }
  }
  EXPECT_EQ(fenk::syntax::nesting_limit(), kMaxNestingDepth);
  {
    const fenk::syntax::NestingLimitScope outer(kInlineNestingDepth);
    { const fenk::syntax::NestingLimitScope inner(kMaxNestingDepth); }
    EXPECT_EQ(fenk::syntax::nesting_limit(), kInlineNestingDepth);
  }
}

// A nested type's tokens are a view into the ones its field type holds, so a field of depth d
// around n tokens costs O(d + n), not O(d * n).
TEST(HostileInput, NestedTypesViewTheirFieldTypesTokens) {
  const Lexed lexed = lex_source("struct S { a: " + options(64, "(u8, u16, [u8; 3])") + " }");
  EXPECT_TRUE(fenk::derive::run_on_large_stack_of([&]() noexcept {
    auto parsed = fenk::syntax::parse_derive_input(lexed.tokens);
    if (!parsed.ok()) {
      ADD_FAILURE() << parsed.error().messages.front().message;
      return;
    }
    const fenk::syntax::Type& field = parsed.value().fields.fields.at(0).ty;
    const fenk::syntax::Type* ty = &field;
    int levels = 0;
    while (ty->kind == fenk::syntax::TypeKind::Path && !ty->path.segments.back().args.empty()) {
      const auto& arg = ty->path.segments.back().args.front();
      ASSERT_TRUE(arg.type.has_value());
      ty = &**arg.type;
      ++levels;
      EXPECT_TRUE(ty->tokens.begin() >= field.tokens.begin() && ty->tokens.end() <= field.tokens.end())
          << "level " << levels << " copied its tokens";
      EXPECT_EQ(arg.tokens.begin(), ty->tokens.begin()) << "level " << levels;
    }
    EXPECT_EQ(levels, 64);
    EXPECT_EQ(tokens_text(ty->tokens), normalised("(u8, u16, [u8; 3])"));
  }));
}

// `tokens` with each run between the identifiers `__frag` and `__end` put in an invisible
// group, as macro_rules hands over a fragment (`wrap`), or with the markers dropped (the
// unwrapped form). Tokens keep their spans either way.
TokenStream fragments(const TokenStream& tokens, bool wrap) {
  TokenStream out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].is_ident("__frag")) {
      TokenStream inner;
      std::size_t open = 1;
      for (++i; i < tokens.size(); ++i) {
        if (tokens[i].is_ident("__frag")) ++open;
        if (tokens[i].is_ident("__end") && --open == 0) break;
        inner.push_back(tokens[i]);
      }
      TokenStream again = fragments(inner, wrap);
      if (wrap) {
        out.push_back(TokenTree::group(Delimiter::None, std::move(again), fenk::syntax::first_span(again)));
      } else {
        fenk::syntax::append(out, std::move(again));
      }
    } else if (tokens[i].kind == TokenKind::Group) {
      TokenTree group = tokens[i];
      group.stream = fragments(tokens[i].stream, wrap);
      out.push_back(std::move(group));
    } else {
      out.push_back(tokens[i]);
    }
  }
  return out;
}

TEST(HostileInput, MacroFragmentsExpandExactlyAsTheirUnwrappedForms) {
  struct Case {
    const char* what;
    RequestKind kind;
    std::string source;
    bool fails = false;  // both forms fail, with the same errors at the same tokens
  };
  const std::vector<Case> cases = {
      {"$n:literal as a const default", RequestKind::Args,
       "struct B<const N: usize = __frag 3 __end> { #[arg(long)] a: u8 }"},
      {"$n:literal as a negative const default", RequestKind::Args,
       "struct B<const N: i8 = __frag - 1 __end> { #[arg(long)] a: u8 }"},
      {"$l:lifetime as a generic parameter", RequestKind::Args,
       "struct B<__frag 'a __end: 'b, 'b> { #[arg(skip)] a: Option<&'a &'b ()> }"},
      {"$l:lifetime in a reference type", RequestKind::Args,
       "struct B<'a> { #[arg(skip)] a: Option<&__frag 'a __end ()>, b: Vec<&__frag 'a __end str> }"},
      {"$l:lifetime as a generic argument", RequestKind::Args,
       "struct B<'a> { #[arg(skip)] a: Option<std::borrow::Cow<__frag 'a __end, str>> }"},
      {"$c:literal for rename_all", RequestKind::Parser,
       "#[command(rename_all = __frag \"kebab-case\" __end)] struct B { some_name: u8 }"},
      {"$c:literal for rename_all that names no style", RequestKind::Parser,
       "#[command(rename_all = __frag \"nonsense\" __end)] struct B { some_name: u8 }", true},
      {"$c:literal for a value enum's rename_all", RequestKind::ValueEnum,
       "#[value(rename_all = __frag \"SCREAMING_SNAKE_CASE\" __end)] enum E { OneTwo }"},
      {"$d:literal as a doc comment", RequestKind::Parser,
       "#[doc = __frag \"The tool.\" __end] struct B { #[doc = __frag \"A value.\" __end] #[arg(long)] a: u8 "
       "}"},
      {"$v:literal as an expression value", RequestKind::Args,
       "struct B { #[arg(long, default_value_t = __frag 7 __end)] a: u8 }"},
  };
  for (const Case& c : cases) {
    const Lexed lexed = lex_source(c.source);
    const Expansion plain = expand(c.kind, fragments(lexed.tokens, false), lexed.map);
    const Expansion wrapped = expand(c.kind, fragments(lexed.tokens, true), lexed.map);
    EXPECT_EQ(wrapped.text, plain.text) << c.what;
    EXPECT_EQ(wrapped.errors, plain.errors) << c.what;
    EXPECT_EQ(!plain.errors.empty(), c.fails)
        << c.what << ": " << (plain.errors.empty() ? "" : plain.errors[0]);
  }
}

TEST(FuzzChecks, RefuseWhatTheBridgeCannotRebuild) {
  struct Case {
    TokenTree token;
    bool rebuilds;
  };
  const std::vector<Case> cases = {
      {TokenTree::ident("name"), true},
      {TokenTree::ident("type"), true},
      {TokenTree::ident("$crate"), true},
      {TokenTree::ident("na\xC3\xAFve"), true},
      {TokenTree::ident("type", fenk::call_site, true), true},
      {TokenTree::ident("self", fenk::call_site, true), false},
      {TokenTree::ident("_", fenk::call_site, true), false},
      {TokenTree::ident("1x"), false},
      {TokenTree::ident("a-b"), false},
      {TokenTree::ident(""), false},
      {TokenTree::ident("\xE2\x9C\x93"), false},
      {TokenTree::literal("\"text\\n\""), true},
      {TokenTree::literal("r#\"x\"#"), true},
      {TokenTree::literal("1u8"), true},
      {TokenTree::literal("-1"), true},
      {TokenTree::literal("'c'"), true},
      {TokenTree::literal("\"open"), false},
      {TokenTree::literal("1 2"), false},
      {TokenTree::literal("x"), false},
      {TokenTree::literal("-\"s\""), false},
      {TokenTree::punct('#'), true},
      {TokenTree::punct('`'), false},
  };
  for (const Case& c : cases) {
    const TokenStream nested = {TokenTree::group(Delimiter::Brace, {TokenTree::ident("ok"), c.token})};
    EXPECT_EQ(!fenk::fuzz::rebuild_refusal(nested).has_value(), c.rebuilds) << to_string(c.token);
  }
}

// The spans of the tokens that are no invisible group, in order, with each group's own.
std::vector<fenk::SpanId> leaf_spans(const TokenStream& tokens) {
  std::vector<fenk::SpanId> out;
  for (const TokenTree& t : tokens) {
    if (t.is_group(Delimiter::None)) {
      for (fenk::SpanId span : leaf_spans(t.stream)) out.push_back(span);
      continue;
    }
    out.push_back(t.span);
    if (t.kind == TokenKind::Group) {
      for (fenk::SpanId span : leaf_spans(t.stream)) out.push_back(span);
    }
  }
  return out;
}

TEST(FuzzChecks, FragmentWrappingKeepsEveryTokenAndItsSpan) {
  const Lexed lexed =
      lex_source("struct S<'a> { #[arg(default_value = \"x\", short)] a: Vec<&'a str>, b: u8 }");
  struct Case {
    std::uint8_t mode;
    std::string structure;
  };
  const std::vector<Case> cases = {
      {1, "None(Lit(\"x\"))"},
      {2, "None(Joint(') Ident(a))"},
      {4, "None(Lit(\"x\"))"},
      {8, "None(Ident(Vec) Joint(<) Punct(&) Joint(') Ident(a) Ident(str) Joint(>))"},
  };
  for (const Case& c : cases) {
    const TokenStream wrapped = fenk::fuzz::wrap_in_fragments(lexed.tokens, c.mode);
    EXPECT_NE(tokens_structure(wrapped).find(c.structure), std::string::npos)
        << int(c.mode) << ": " << tokens_structure(wrapped);
    EXPECT_EQ(tokens_text(wrapped), tokens_text(lexed.tokens)) << int(c.mode);
    EXPECT_EQ(leaf_spans(wrapped), leaf_spans(lexed.tokens)) << int(c.mode);
  }
}

// Every file of the regression corpus beside the fuzzer passes the fuzz target's checks.
TEST(FuzzRegressions, EveryInputPassesTheFuzzChecks) {
  const std::filesystem::path dir = std::filesystem::path(FENK_FUZZ_DIR) / "regressions";
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    const std::string bytes = content.str();
    const auto broken = fenk::fuzz::run_fuzz_input(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_FALSE(broken.has_value()) << entry.path().filename() << ": " << broken.value_or("");
    ++count;
  }
  EXPECT_GT(count, 0u);
}

}  // namespace
