#pragma once
// A Rust lexer producing the core's token trees. Used for templates, tests and the fuzzer;
// real derive input arrives as tokens through the bridge.

#include <string_view>
#include <vector>

#include "syntax/tokens.h"

namespace fenk::syntax {

struct SourcePos {
  std::uint32_t line = 0;    // 1-based; 0 for the call site
  std::uint32_t column = 0;  // 1-based, in characters
};

// Span ids for lexed test input: every token gets a fresh id that maps back to its line and
// column. Id 0 is the call site.
class SourceMap {
 public:
  SourceMap() : positions_{SourcePos{}} {}
  SpanId add(SourcePos pos) {
    positions_.push_back(pos);
    return static_cast<SpanId>(positions_.size() - 1);
  }
  SourcePos at(SpanId span) const { return span < positions_.size() ? positions_[span] : SourcePos{}; }
  // "line:col", or "call_site" for id 0.
  std::string describe(SpanId span) const;

 private:
  std::vector<SourcePos> positions_;
};

// Lexes Rust source into token trees. Every token (a group: its opening delimiter) gets a
// new span in `map`. Comments are dropped, except doc comments, which become attributes as
// the compiler hands them over: `/// x` is `# [doc = " x"]`, `//! x` is `# ! [doc = " x"]`,
// `/** x */` and `/*! x */` likewise, the text as an escaped string literal.
// Fails (at the offending position) on unbalanced delimiters, unterminated literals or
// comments, and characters that start no token.
Result<TokenStream> lex(std::string_view source, SourceMap& map);

// Lexes `source` giving every token the one span `span` (templates).
Result<TokenStream> lex_with_span(std::string_view source, SpanId span);

}  // namespace fenk::syntax
