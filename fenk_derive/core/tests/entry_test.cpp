/*
 * Runs the derive entry points on short Rust sources and checks the token streams they give back,
 * from the helpers that build error output up to the exported C function. Many tests lex a source,
 * expand it and reduce the result with outline() to a list of impls and errors, so the order of
 * the parts can be compared without spelling out the generated code. The boundary tests send
 * tokens through the byte encoding: the input is encoded, expanded with an optional environment
 * callback, and decoded before the output buffer is released.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "derives/generators.h"
#include "lib.h"
#include "placeholders.h"
#include "syntax/literals.h"
#include "syntax/parser.h"
#include "syntax/wire.h"
#include "test_support.h"

namespace {

using namespace fenk::derive;
using fenk::InternalError;
using fenk::SpannedError;
using fenk::syntax::DataKind;
using fenk::syntax::FieldsKind;
using fenk::syntax::MapEnv;

// The top-level items of an output: "impl <Trait>" for each `impl fenk::<Trait> for` and
// "error at <start>..<end>: <message>" for each compile error.
std::vector<std::string> outline(const TokenStream& tokens, const fenk::syntax::SourceMap& map) {
  // The scan covers top-level tokens only and does not enter groups, so impls or errors nested in
  // a body are not listed.
  std::vector<std::string> out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // The path separator is two tokens, so `impl fenk::Args` puts the trait name four places after
    // impl. The bound on i keeps that lookup inside the stream. An impl followed directly by
    // generics does not match and is left out.
    if (tokens[i].is_ident("impl") && i + 4 < tokens.size() && tokens[i + 1].is_ident("fenk")) {
      out.push_back("impl " + tokens[i + 4].text);
    } else if (tokens[i].is_ident("compile_error") && i + 2 < tokens.size() &&
               tokens[i + 2].kind == fenk::syntax::TokenKind::Group && !tokens[i + 2].stream.empty()) {
      const TokenTree& literal = tokens[i + 2].stream.front();
      // The start of the range is read from the macro name and the end from the message literal,
      // the two places where compile_error_tokens stores them. An argument that is no string
      // literal gets a marker text, so the comparison fails visibly.
      out.push_back("error at " + span_text(tokens[i].span, map) + ".." + span_text(literal.span, map) +
                    ": " + fenk::syntax::string_literal_value(literal.text).value_or("<not a string>"));
    }
  }
  return out;
}

// Pairs an entry point with its name, so table-driven tests can run several derives and say which
// one failed.
struct Derive {
  const char* name;
  TokenStream (*expand)(const TokenStream&, const fenk::syntax::Env&);
};
const Derive kArgs{"Args", expand_args};
const Derive kSubcommand{"Subcommand", expand_subcommand};
const Derive kValueEnum{"ValueEnum", expand_value_enum};
const Derive kParser{"Parser", expand_parser};

TEST(CompileErrorTokens, PathAtTheStartSpanBracesAndMessageAtTheEnd) {
  const Lexed lexed = lex_source("first middle last");
  const fenk::SpanId first = lexed.tokens[0].span;
  const fenk::SpanId last = lexed.tokens[2].span;
  SpannedError error = SpannedError::over(first, last, "over a run");
  // A second message gives a second macro call. Its quote, backslash and newline must be escaped
  // in the literal, and its range starts and ends on the same token.
  error.messages.push_back(fenk::ErrorMessage{first, first, "say \"hi\"\\\nagain"});

  const TokenStream out = compile_error_tokens(error);
  EXPECT_EQ(tokens_text(out), normalised("::core::compile_error! { \"over a run\" }"
                                         "::core::compile_error! { \"say \\\"hi\\\"\\\\\\nagain\" }"));
  // One call is eight tokens: two colons, core, two colons, compile_error, the exclamation mark
  // and the brace group. Two messages therefore give 16.
  ASSERT_EQ(out.size(), 16u);
  for (std::size_t i = 0; i < 16; ++i) {
    // Positions 0 to 6 of a call carry the start of the range and position 7, the brace group,
    // carries the end. Token 7 thus points at last, while token 15 points at first because the
    // second message begins and ends there.
    const bool leading = i % 8 < 7;
    const fenk::SpanId want = i < 8 ? (leading ? first : last) : first;
    EXPECT_EQ(span_text(out[i].span, lexed.map), span_text(want, lexed.map)) << "token " << i;
  }
  // The literal inside the braces needs the end span too, since the group's own span does not
  // cover its content.
  EXPECT_EQ(span_text(out[7].stream.front().span, lexed.map), span_text(last, lexed.map));
  EXPECT_EQ(outline(out, lexed.map), (std::vector<std::string>{"error at 1:1..1:14: over a run",
                                                               "error at 1:1..1:1: say \"hi\"\\\nagain"}));
}

TEST(FailureOutput, PlaceholdersComeBeforeTheErrors) {
  const Lexed lexed = lex_source("Opts");
  const TokenTree& name = lexed.tokens.front();
  // The placeholder for Args is two impls, and both must precede the error.
  const TokenStream out =
      errors_with_placeholders(SpannedError::at(fenk::call_site, "bad"), args_placeholder(name));
  EXPECT_EQ(outline(out, lexed.map), (std::vector<std::string>{"impl Args", "impl FromArgMatches",
                                                               "error at call_site..call_site: bad"}));
}

TEST(FailureOutput, ParserPlaceholdersFollowTheShapeOfTheData) {
  const Lexed lexed = lex_source("Cli");
  struct Case {
    DataKind data;
    FieldsKind fields;
    std::vector<std::string> outline;
  };
  const std::string error = "error at call_site..call_site: bad";
  // Structs with named fields or none get the Args pair and enums get the Subcommand pair, after
  // the two impls of the parser itself. Tuple structs and unions get the error alone.
  const std::vector<Case> cases{
      {DataKind::Struct,
       FieldsKind::Named,
       {"impl Parser", "impl CommandFactory", "impl Args", "impl FromArgMatches", error}},
      {DataKind::Struct,
       FieldsKind::Unit,
       {"impl Parser", "impl CommandFactory", "impl Args", "impl FromArgMatches", error}},
      {DataKind::Struct, FieldsKind::Unnamed, {error}},
      {DataKind::Enum,
       FieldsKind::Unit,
       {"impl Parser", "impl CommandFactory", "impl Subcommand", "impl FromArgMatches", error}},
      {DataKind::Union, FieldsKind::Named, {error}},
  };
  for (const Case& c : cases) {
    const TokenStream out = parser_failure_output(lexed.tokens.front(), c.data, c.fields,
                                                  SpannedError::at(fenk::call_site, "bad"));
    EXPECT_EQ(outline(out, lexed.map), c.outline)
        << static_cast<int>(c.data) << "/" << static_cast<int>(c.fields);
  }
}

TEST(EntryPoints, ShapeErrorsComeAfterTheDerivesPlaceholders) {
  struct Case {
    Derive derive;
    const char* source;
    std::vector<std::string> outline;
  };
  // Shape errors of this kind belong to the whole input, so both ends of the range are the call
  // site.
  const std::string args_error =
      "error at call_site..call_site: `#[derive(Args)]` only supports non-tuple structs";
  const std::string parser_error =
      "error at call_site..call_site: `#[derive(Parser)]` only supports non-tuple structs and enums";
  // Args, Subcommand and ValueEnum emit their placeholders whatever the shape. Parser has to
  // choose placeholders by shape, so a shape it refuses leaves only the error.
  const std::vector<Case> cases{
      {kArgs, "enum E { A }", {"impl Args", "impl FromArgMatches", args_error}},
      {kArgs, "struct T(u8);", {"impl Args", "impl FromArgMatches", args_error}},
      {kArgs, "union U { a: u8 }", {"impl Args", "impl FromArgMatches", args_error}},
      {kSubcommand,
       "struct S { a: u8 }",
       {"impl Subcommand", "impl FromArgMatches",
        "error at call_site..call_site: `#[derive(Subcommand)]` only supports enums"}},
      {kValueEnum,
       "struct S;",
       {"impl ValueEnum", "error at call_site..call_site: `#[derive(ValueEnum)]` only supports enums"}},
      {kParser, "struct T(u8);", {parser_error}},
      // The attribute is malformed, but a tuple struct is refused before attributes are read.
      {kParser, "#[command(name =)] struct T(u8);", {parser_error}},
      {kParser, "union U { a: u8 }", {parser_error}},
      // Over a run of tokens: from the variant's first token to its last (the group `(u8)`).
      {kValueEnum,
       "enum E { A, B(u8) }",
       {"impl ValueEnum",
        "error at 1:13..1:14: `#[derive(ValueEnum)]` only supports unit variants. Non-unit variants must be "
        "skipped"}},
  };
  const MapEnv env;
  for (const Case& c : cases) {
    const Lexed lexed = lex_source(c.source);
    EXPECT_EQ(outline(c.derive.expand(lexed.tokens, env), lexed.map), c.outline)
        << c.derive.name << ": " << c.source;
  }
}

// Whatever the item model reports, a failed field or variant still gets the shape's
// placeholders first and exactly one error after them.
TEST(EntryPoints, ModelErrorsFollowTheShapesPlaceholders) {
  struct Case {
    Derive derive;
    const char* source;
    std::vector<std::string> impls;
  };
  const std::vector<Case> cases{
      {kParser,
       "struct Cli { #[arg(no_such_key)] a: u8 }",
       {"impl Parser", "impl CommandFactory", "impl Args", "impl FromArgMatches"}},
      {kParser,
       "enum Cli { #[command(no_such_key)] A }",
       {"impl Parser", "impl CommandFactory", "impl Subcommand", "impl FromArgMatches"}},
      {kArgs, "struct S { #[arg(no_such_key)] a: u8 }", {"impl Args", "impl FromArgMatches"}},
      {kSubcommand, "enum E { #[command(no_such_key)] A }", {"impl Subcommand", "impl FromArgMatches"}},
  };
  const MapEnv env;
  for (const Case& c : cases) {
    const Lexed lexed = lex_source(c.source);
    std::vector<std::string> got = outline(c.derive.expand(lexed.tokens, env), lexed.map);
    // One entry more than the impls means exactly one error. Stopping here on a mismatch also
    // keeps back() and pop_back() away from an empty list.
    ASSERT_EQ(got.size(), c.impls.size() + 1) << c.source;
    // Finding the text at position 0 is a prefix test. The message itself is left open, because
    // this test is about order and count.
    EXPECT_EQ(got.back().rfind("error at ", 0), 0u) << got.back();
    got.pop_back();
    EXPECT_EQ(got, c.impls) << c.source;
  }
}

TEST(EntryPoints, PlaceholdersNameAGenericTypeByItsBareIdentifier) {
  const Lexed lexed = lex_source("enum Wrap<T: Clone> where T: Default { A(T) }");
  // The input is an enum, which Args refuses, so the output starts with the placeholders.
  const TokenStream out = expand_args(lexed.tokens, MapEnv());
  const std::string text = tokens_text(out);
  // Token 0 is the keyword enum and token 1 is Wrap, the name from which the expected placeholder
  // is built.
  EXPECT_EQ(text.rfind(tokens_text(args_placeholder(lexed.tokens[1])), 0), 0u) << text;
  // The opening brace must follow the name directly, so neither the parameter list nor the where
  // clause is repeated in the placeholder impl.
  EXPECT_NE(text.find(normalised("impl fenk::Args for Wrap") + " {"), std::string::npos) << text;
}

TEST(EntryPoints, ParseFailuresGiveOnlyCompileErrors) {
  const MapEnv env;
  // Covers a missing type, leftover tokens, an item that is no type, a missing name and no input
  // at all.
  for (const char* source : {"struct S { a: }", "struct S; trailing", "fn f() {}", "enum { A }", ""}) {
    const Lexed lexed = lex_source(source);
    for (const Derive& d : {kArgs, kSubcommand, kValueEnum, kParser}) {
      const TokenStream out = d.expand(lexed.tokens, env);
      const std::vector<std::string> items = outline(out, lexed.map);
      // Without this check an empty output would pass the loop below without testing anything.
      ASSERT_FALSE(items.empty()) << d.name << ": " << source;
      for (const std::string& item : items)
        EXPECT_EQ(item.rfind("error at ", 0), 0u) << d.name << ": " << source;
      // Parsing the same tokens directly yields the expected error, so the output must be the
      // parser's own report, unchanged by which derive asked.
      auto parsed = fenk::syntax::parse_derive_input(lexed.tokens);
      ASSERT_FALSE(parsed.ok()) << source;
      EXPECT_EQ(tokens_text(out), tokens_text(compile_error_tokens(parsed.error())))
          << d.name << ": " << source;
    }
  }
}

TEST(EntryPoints, SuccessReturnsExactlyTheGeneratedTokens) {
  struct Case {
    Derive derive;
    // The generator behind the entry point, called directly so that its result can be compared
    // with what the entry point returns.
    fenk::Result<TokenStream> (*generate)(const fenk::syntax::ParsedInput&, const fenk::syntax::Env&);
    const char* source;
  };
  const std::vector<Case> cases{
      {kArgs, generate_args, "struct S { #[arg(long)] a: u8 }"},
      {kParser, generate_parser, "struct Cli { name: String }"},
      {kSubcommand, generate_subcommand, "enum E { A, B { x: u8 } }"},
      {kValueEnum, generate_value_enum, "enum Level { Low, High }"},
  };
  // Both calls get the same environment, so a difference in the output cannot come from the
  // variables.
  MapEnv env;
  env.set("CARGO_PKG_NAME", "tool");
  for (const Case& c : cases) {
    const Lexed lexed = lex_source(c.source);
    auto parsed = fenk::syntax::parse_derive_input(lexed.tokens);
    ASSERT_TRUE(parsed.ok()) << c.source;
    auto generated = c.generate(parsed.value(), env);
    ASSERT_TRUE(generated.ok()) << c.source << ": " << error_text(generated.error(), lexed.map);
    // The comparison is by text, so it shows that nothing is added or dropped around the generated
    // code but says nothing about spans.
    EXPECT_EQ(tokens_text(c.derive.expand(lexed.tokens, env)), tokens_text(generated.value())) << c.source;
  }
}

// --- the C boundary ---

TokenStream decoded(const std::optional<std::vector<std::uint8_t>>& bytes) {
  // Missing bytes and bytes that do not decode are both recorded as failures. The empty stream
  // returned then lets the caller carry on to its own comparison.
  if (!bytes) {
    ADD_FAILURE() << "no output";
    return {};
  }
  auto tokens = fenk::syntax::decode_output(*bytes);
  if (!tokens.ok()) {
    ADD_FAILURE() << tokens.error().messages.front().message;
    return {};
  }
  return tokens.take();
}

// Quotes the message with the same helper the syntax library offers for literals, so a message
// with quotes or backslashes would be compared in its escaped form.
std::string error_output(std::string_view message) {
  return normalised("::core::compile_error! { " + fenk::syntax::string_literal_text(message) + " }");
}

TEST(Boundary, EveryExceptionBecomesOneErrorAtTheCallSite) {
  struct Case {
    const char* name;
    TokenStream (*run)();
    std::string message;
  };
  // The lambdas that only throw spell out their return type; without it they would return void and
  // could not convert to the function pointer. The last one returns normally with a token that
  // cannot be encoded, so the guard has to cover the encoding as well as the callback.
  const std::vector<Case> cases{
      {"InternalError", []() -> TokenStream { throw InternalError("invariant broken"); },
       "internal error in the derive: invariant broken"},
      {"bad_alloc", []() -> TokenStream { throw std::bad_alloc(); },
       "internal error in the derive: std::bad_alloc"},
      {"not an exception", []() -> TokenStream { throw 42; },
       "internal error in the derive: unknown exception"},
      {"token the wire cannot hold", [] { return TokenStream{TokenTree::ident("")}; },
       "internal error in the derive: wire: empty identifier"},
  };
  for (const Case& c : cases) {
    const TokenStream out = decoded(guarded_output(c.run));
    EXPECT_EQ(tokens_text(out), error_output(c.message)) << c.name;
    // An internal error has no place in the user's source, so the top-level tokens must still
    // point at the call site after decoding.
    for (const TokenTree& t : out) EXPECT_EQ(t.span, fenk::call_site) << c.name;
  }
}

// The bridge's side of the C interface, for tests: a fixed table of variables.
int table_env(void* ctx, const std::uint8_t* name, std::size_t name_len, const std::uint8_t** value,
              std::size_t* value_len) {
  // The context pointer is the MapEnv given to call(); it is only read here, which is what makes
  // the const_cast there acceptable.
  const auto* vars = static_cast<const MapEnv*>(ctx);
  // The caller receives a pointer, so the bytes must outlive this function. They stay valid until
  // the next variable found on the same thread overwrites them.
  static thread_local std::string answer;
  // The name arrives as pointer and length, so it is not assumed to end in a zero byte.
  auto v = vars->var(std::string_view(reinterpret_cast<const char*>(name), name_len));
  // Zero means the variable is not set; the two output parameters are left untouched in that case.
  if (!v) return 0;
  answer = *v;
  *value = reinterpret_cast<const std::uint8_t*>(answer.data());
  *value_len = answer.size();
  return 1;
}

// The tokens are also empty when nothing was produced, so produced is what tells an empty output
// from no output.
struct CallResult {
  int produced;
  TokenStream tokens;
};

CallResult call(std::uint32_t kind, const std::vector<std::uint8_t>& input, const MapEnv* env) {
  std::uint8_t* out = nullptr;
  std::size_t len = 0;
  // Without an environment both the callback and its context are null, which is how a caller
  // offers no variables.
  const int produced = fenk_expand(kind, input.data(), input.size(), env ? table_env : nullptr,
                                   const_cast<MapEnv*>(env), &out, &len);
  CallResult result{produced, {}};
  if (produced == 1) {
    // The span refers to the buffer that fenk_expand handed out, so decoding has to finish before
    // fenk_free.
    auto tokens = fenk::syntax::decode_output(std::span<const std::uint8_t>(out, len));
    if (tokens.ok())
      result.tokens = tokens.take();
    else
      ADD_FAILURE() << tokens.error().messages.front().message;
  }
  // Runs on both paths; out still holds its initial null if the call did not set it.
  fenk_free(out);
  return result;
}

TEST(Boundary, ServesEveryKindThroughTheCEntryPoint) {
  const Lexed lexed = lex_source("#[derive(Parser)] struct Cli { name: String }");
  const std::vector<std::uint8_t> input = fenk::syntax::encode_tokens(lexed.tokens);
  MapEnv env;
  env.set("CARGO_PKG_NAME", "my-tool");

  const CallResult roundtrip = call(static_cast<std::uint32_t>(RequestKind::Roundtrip), input, &env);
  EXPECT_EQ(roundtrip.produced, 1);
  // Encoding the result again and comparing bytes checks whatever the wire format stores for a
  // token, not just its text.
  EXPECT_EQ(fenk::syntax::encode_tokens(roundtrip.tokens), input);

  // The package name arrives through the callback; without one it is empty.
  const std::string parser =
      tokens_text(call(static_cast<std::uint32_t>(RequestKind::Parser), input, &env).tokens);
  EXPECT_NE(parser.find(normalised("fenk::Command::new(\"my-tool\")")), std::string::npos) << parser;
  const std::string unnamed =
      tokens_text(call(static_cast<std::uint32_t>(RequestKind::Parser), input, nullptr).tokens);
  EXPECT_NE(unnamed.find(normalised("fenk::Command::new(\"\")")), std::string::npos) << unnamed;

  for (RequestKind kind : {RequestKind::Args, RequestKind::Subcommand, RequestKind::ValueEnum}) {
    // A struct is the wrong shape for Subcommand and ValueEnum, yet the call still reports 1: an
    // error of the derive is delivered as output tokens and not as a failed call.
    EXPECT_EQ(call(static_cast<std::uint32_t>(kind), input, &env).produced, 1);
  }

  // An unknown kind and a malformed buffer also come back as compile errors, so they reach the
  // user through the same channel.
  EXPECT_EQ(tokens_text(call(99, input, &env).tokens),
            error_output("internal error in the derive: unknown request kind 99"));
  EXPECT_EQ(tokens_text(call(static_cast<std::uint32_t>(RequestKind::Args), {0x0A}, &env).tokens),
            error_output("malformed token buffer: group close without an open group"));
  // An empty request is valid: zero bytes in give zero tokens out, still with 1 as the result. The
  // data pointer of an empty vector may be null.
  const CallResult empty = call(static_cast<std::uint32_t>(RequestKind::Roundtrip), {}, &env);
  EXPECT_EQ(empty.produced, 1);
  EXPECT_TRUE(empty.tokens.empty());
}

}  // namespace
