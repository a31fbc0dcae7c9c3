/*
 * Turns Rust source into tokens for the tests, and turns tokens, spans and errors into strings
 * that EXPECT_EQ can compare. lex_source pairs the tokens with the source map filled while lexing,
 * and the functions that print positions need that same map, because a span is an id that has no
 * line or column of its own. tokens_text gives printed source, while tokens_structure also shows
 * token kinds and punct spacing.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

using fenk::SpannedError;
using fenk::syntax::SourceMap;
using fenk::syntax::TokenStream;

Lexed lex_source(std::string_view src) {
  Lexed lexed;
  auto result = fenk::syntax::lex(src, lexed.map);
  if (!result.ok()) {
    const std::string text = error_text(result.error(), lexed.map);
    ADD_FAILURE() << "test source does not lex: " << text << "\nsource:\n" << src;
    // ADD_FAILURE only records the failure and lets execution go on, so the throw is what keeps a
    // caller from working on an empty token stream.
    throw std::runtime_error("test source does not lex: " + text);
  }
  lexed.tokens = result.take();
  return lexed;
}

std::string tokens_text(const TokenStream& tokens) {
  return fenk::syntax::to_string(tokens);
}

std::string tokens_structure(const TokenStream& tokens) {
  using fenk::syntax::Delimiter;
  using fenk::syntax::Spacing;
  using fenk::syntax::TokenKind;
  std::string out;
  for (const auto& token : tokens) {
    if (!out.empty()) out += ' ';
    switch (token.kind) {
      case TokenKind::Ident:
        out += (token.raw ? "RawIdent(" : "Ident(") + token.text + ")";
        break;
      case TokenKind::Punct:
        out += (token.spacing == Spacing::Joint ? "Joint(" : "Punct(") + token.text + ")";
        break;
      case TokenKind::Literal:
        out += "Lit(" + token.text + ")";
        break;
      case TokenKind::Group: {
        // Groups recurse, so `(b [c])` gives `(Ident(b) [Ident(c)])`. The inner call starts from
        // its own empty string, which keeps a leading space out of the delimiters.
        const std::string inner = tokens_structure(token.stream);
        switch (token.delimiter) {
          case Delimiter::Parenthesis:
            out += "(" + inner + ")";
            break;
          case Delimiter::Bracket:
            out += "[" + inner + "]";
            break;
          case Delimiter::Brace:
            out += "{" + inner + "}";
            break;
          case Delimiter::None:
            out += "None(" + inner + ")";
            break;
        }
        break;
      }
    }
  }
  return out;
}

std::string normalised(std::string_view rust_src) {
  return tokens_text(lex_source(rust_src).tokens);
}

std::string error_text(const SpannedError& error, const SourceMap& map) {
  std::string out;
  for (const auto& message : error.messages) {
    // The separator goes before every message but the first, so there is no trailing newline.
    if (!out.empty()) out += '\n';
    out += map.describe(message.start) + ": " + message.message;
  }
  return out;
}

std::string error_range_text(const SpannedError& error, const SourceMap& map) {
  std::string out;
  for (const auto& message : error.messages) {
    if (!out.empty()) out += '\n';
    out += map.describe(message.start) + "-" + map.describe(message.end) + ": " + message.message;
  }
  return out;
}

std::string span_text(fenk::SpanId span, const SourceMap& map) {
  return map.describe(span);
}
