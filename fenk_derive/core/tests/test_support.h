#pragma once
// Helpers shared by every C++ test suite: Rust source lexed with spans that know their line and
// column, token streams and errors printed as comparable text.
//
//   Lexed input = lex_source("struct S { a: u8 }");
//   EXPECT_EQ(tokens_text(generated), normalised("impl S { }"));
//   EXPECT_EQ(error_text(result.error(), input.map), "1:12: expected `,`");

#include <string>
#include <string_view>

#include "syntax/lexer.h"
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
