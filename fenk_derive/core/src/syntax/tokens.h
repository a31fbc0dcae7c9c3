#pragma once
// The token model: what enters and leaves every derive call. Mirrors the compiler's token
// trees (identifiers, punctuation with spacing, literals as exact source text, delimited
// groups including invisible ones), each carrying an opaque span id.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/result.h"
#include "syntax/token_pool.h"

namespace fenk::syntax {

enum class TokenKind : std::uint8_t { Ident, Punct, Literal, Group };
enum class Spacing : std::uint8_t { Alone, Joint };
// `None` is the invisible group that a macro_rules fragment arrives in.
enum class Delimiter : std::uint8_t { Parenthesis, Brace, Bracket, None };

struct TokenTree;
using TokenStream = std::vector<TokenTree, PooledAllocator<TokenTree>>;

// Large members first, so a token packs into 64 bytes: streams of them are built, moved and
// copied throughout every derive call.
struct TokenTree {
  // Ident: its text without any `r#` prefix. Literal: its exact source text (`"a\n"`,
  // `r#"x"#`, `1u8`, `'c'`). Punct: the one character.
  std::string text;
  TokenStream stream;  // Group contents
  SpanId span = call_site;
  TokenKind kind = TokenKind::Punct;
  bool raw = false;                       // Ident written as `r#text`
  Spacing spacing = Spacing::Alone;       // Punct
  Delimiter delimiter = Delimiter::None;  // Group

  static TokenTree ident(std::string text, SpanId span = call_site, bool raw = false);
  static TokenTree punct(char c, Spacing spacing = Spacing::Alone, SpanId span = call_site);
  static TokenTree literal(std::string text, SpanId span = call_site);
  static TokenTree group(Delimiter delimiter, TokenStream stream, SpanId span = call_site);

  bool is_ident() const { return kind == TokenKind::Ident; }
  // An identifier with exactly this text, not raw.
  bool is_ident(std::string_view t) const { return kind == TokenKind::Ident && !raw && text == t; }
  bool is_punct(char c) const { return kind == TokenKind::Punct && text.size() == 1 && text[0] == c; }
  bool is_literal() const { return kind == TokenKind::Literal; }
  bool is_group(Delimiter d) const { return kind == TokenKind::Group && delimiter == d; }
  char punct_char() const { return kind == TokenKind::Punct && !text.empty() ? text[0] : '\0'; }
  // The identifier as written: `r#type` for a raw one.
  std::string ident_as_written() const { return raw ? "r#" + text : text; }
};

// Appends `more` to `out`.
void append(TokenStream& out, const TokenStream& more);
void append(TokenStream& out, TokenStream&& more);

// `tokens` with every token (recursively, group delimiters included) set to `span`; the
// rvalue overload works in place.
TokenStream respan(const TokenStream& tokens, SpanId span);
TokenStream respan(TokenStream&& tokens, SpanId span);

// The span of a token sequence: its first token's span (spans cannot be joined on stable
// Rust), or the call site for an empty sequence. `last_span` gives the last token's span.
SpanId first_span(const TokenStream& tokens);
SpanId last_span(const TokenStream& tokens);

// Token text as Rust source, one space between tokens except after a joint punct; an
// invisible group prints its contents only. Used for golden files and test comparison.
std::string to_string(const TokenStream& tokens);
std::string to_string(const TokenTree& token);

// `to_string` laid out on lines with indentation (a line break after `;`, `{`, `}` and
// after a `,` directly inside braces), for readable golden expansions.
std::string to_pretty_string(const TokenStream& tokens);

}  // namespace fenk::syntax
