#include "syntax/quote.h"

#include <string>

#include "syntax/lexer.h"
#include "syntax/literals.h"

namespace fenk::syntax {

namespace {

const Hole* find_hole(std::initializer_list<Hole> holes, std::string_view name) {
  for (const Hole& hole : holes) {
    if (hole.name == name) return &hole;
  }
  return nullptr;
}

// The lexer caps group depth, so this recursion is bounded.
TokenStream splice(TokenStream&& tokens, std::initializer_list<Hole> holes, std::string_view tmpl) {
  TokenStream out;
  out.reserve(tokens.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    TokenTree& token = tokens[i];
    if (token.is_punct('#') && i + 1 < tokens.size() && tokens[i + 1].is_ident() && !tokens[i + 1].raw) {
      const Hole* hole = find_hole(holes, tokens[i + 1].text);
      if (hole == nullptr) {
        throw InternalError("quote: unknown hole `#" + tokens[i + 1].text +
                            "` in template: " + std::string(tmpl));
      }
      // A template punct before a hole was lexed as joined to the `#`; it stands alone.
      if (!out.empty() && out.back().kind == TokenKind::Punct) out.back().spacing = Spacing::Alone;
      append(out, hole->tokens);
      ++i;
      continue;
    }
    if (token.kind == TokenKind::Group) token.stream = splice(std::move(token.stream), holes, tmpl);
    out.push_back(std::move(token));
  }
  return out;
}

}  // namespace

TokenStream quote(SpanId span, std::string_view tmpl, std::initializer_list<Hole> holes) {
  auto lexed = lex_with_span(tmpl, span);
  if (!lexed.ok()) {
    const std::string message = lexed.error().messages.empty() ? "" : lexed.error().messages.front().message;
    throw InternalError("quote: template does not lex (" + message + "): " + std::string(tmpl));
  }
  return splice(lexed.take(), holes, tmpl);
}

TokenTree string_literal(std::string_view value, SpanId span) {
  return TokenTree::literal(string_literal_text(value), span);
}

TokenTree char_literal(std::string_view utf8_char, SpanId span) {
  return TokenTree::literal(char_literal_text(utf8_char), span);
}

TokenTree integer_literal(std::uint64_t value, std::string_view suffix, SpanId span) {
  return TokenTree::literal(std::to_string(value) + std::string(suffix), span);
}

TokenTree ident(std::string_view text, SpanId span) {
  if (text.size() > 2 && text.substr(0, 2) == "r#")
    return TokenTree::ident(std::string(text.substr(2)), span, true);
  return TokenTree::ident(std::string(text), span);
}

}  // namespace fenk::syntax
