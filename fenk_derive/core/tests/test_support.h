#pragma once
// Helpers shared by every C++ test suite: Rust source lexed with spans that know their line and
// column, token streams and errors printed as comparable text.
//
//   Lexed input = lex_source("struct S { a: u8 }");
//   EXPECT_EQ(tokens_text(generated), normalised("impl S { }"));
//   EXPECT_EQ(error_text(result.error(), input.map), "1:12: expected `,`");

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "syntax/lexer.h"
#include "syntax/parser.h"
#include "syntax/tokens.h"

// Tokens lexed from test source, with the map that turns their spans back into line:column.
struct Lexed {
  fenk::syntax::TokenStream tokens;
  fenk::syntax::SourceMap map;
};

// Lexes `src` with a span per token. A lex error fails the current test (ADD_FAILURE, with the
// error's line:column and message) and then throws std::runtime_error, so the test stops there.
Lexed lex_source(std::string_view src);

// to_string of the tokens.
std::string tokens_text(const fenk::syntax::TokenStream& tokens);

// The tokens' kinds and texts, to check what the lexer made of a source:
// `Ident(a) RawIdent(type) Joint(:) Punct(:) Lit("x") (Ident(b)) [..] {..} None(..)`.
std::string tokens_structure(const fenk::syntax::TokenStream& tokens);

// `rust_src` lexed and printed by to_string, to compare with tokens_text of generated tokens.
// Fails the test (and throws) when `rust_src` does not lex.
std::string normalised(std::string_view rust_src);

// Every message of `error` as "<line>:<col>: <message>" at its start span ("call_site: ..." for
// the call site), joined with "\n".
std::string error_text(const fenk::SpannedError& error, const fenk::syntax::SourceMap& map);

// Like error_text with start and end: "<line>:<col>-<line>:<col>: <message>".
std::string error_range_text(const fenk::SpannedError& error, const fenk::syntax::SourceMap& map);

// "line:col", or "call_site" for the call site.
std::string span_text(fenk::SpanId span, const fenk::syntax::SourceMap& map);

// A way a source nests: `prefix`, `open` repeated, `core`, `close` repeated, `suffix`.
struct NestingCase {
  std::string what;
  std::string open, core, close;
  std::string prefix, suffix;
  bool groups;  // each level opens a group, which the lexer caps below the parser's limit
};

// Parses each case nested 200 levels deep, which must succeed, and (unless it nests groups) one
// level past kMaxNestingDepth, which must fail with `limit`. `parse` maps tokens to a Result.
// Run it on the large stack deep parses need.
template <class Parse>
void expect_nesting_limit(const std::vector<NestingCase>& cases, const std::string& limit, Parse parse) {
  for (const NestingCase& c : cases) {
    for (int depth : {200, fenk::syntax::kMaxNestingDepth + 1}) {
      if (c.groups && depth > 200) continue;
      std::string src = c.prefix;
      for (int i = 0; i < depth; ++i) src += c.open;
      src += c.core;
      for (int i = 0; i < depth; ++i) src += c.close;
      src += c.suffix;
      const Lexed lexed = lex_source(src);
      auto parsed = parse(lexed.tokens);
      if (depth == 200) {
        EXPECT_TRUE(parsed.ok()) << c.what << ": " << error_text(parsed.error(), lexed.map);
      } else if (parsed.ok()) {
        ADD_FAILURE() << c.what;
      } else {
        EXPECT_EQ(parsed.error().messages.front().message, limit) << c.what;
      }
    }
  }
}
