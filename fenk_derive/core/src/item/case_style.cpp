/*
 * Reads casing literals and applies a casing to item names. parse_case_style brings a literal to
 * one normal form and looks it up in the FENK_CASE_STYLES table. convert_name_case and
 * convert_first_char share convert_text for derived names, while explicit tokens bypass the casing
 * altogether.
 */
#include <string>

#include "item/internal.h"
#include "syntax/case.h"
#include "syntax/literals.h"
#include "syntax/quote.h"
#include "syntax/unicode.h"
#include "utils/messages.h"

namespace fenk::model {

namespace {

std::string without_underscores(std::string text) {
  std::erase(text, '_');
  return text;
}

// `text` in `style`. `keep_underscores` leaves the separators of lower and upper in (their
// first character is the same either way).
std::string convert_text(std::string_view text, CaseStyle style, bool keep_underscores) {
  switch (style) {
    case CaseStyle::Camel:
      return syntax::to_camel_case(text);
    case CaseStyle::Kebab:
      return syntax::to_kebab_case(text);
    case CaseStyle::Pascal:
      return syntax::to_pascal_case(text);
    case CaseStyle::ScreamingSnake:
      return syntax::to_screaming_snake_case(text);
    case CaseStyle::Snake:
      return syntax::to_snake_case(text);
    // Built from snake case with the separators taken out: `max_depth` becomes "max_depth", then
    // "maxdepth". Upper does the same from screaming snake and gives "MAXDEPTH".
    case CaseStyle::Lower: {
      std::string snake = syntax::to_snake_case(text);
      return keep_underscores ? snake : without_underscores(std::move(snake));
    }
    case CaseStyle::Upper: {
      std::string screaming = syntax::to_screaming_snake_case(text);
      return keep_underscores ? screaming : without_underscores(std::move(screaming));
    }
    case CaseStyle::Verbatim:
      return std::string(text);
  }
  return std::string(text);
}

// Expands to one test per table row, so each style answers to its short and its long spelling,
// such as "kebab" and "kebabcase". The text must already be normalised.
std::optional<CaseStyle> case_style_from_normalised(std::string_view text) {
#define FENK_X(name, short_text, long_text) \
  if (text == short_text || text == long_text) return CaseStyle::name;
  FENK_CASE_STYLES(FENK_X)
#undef FENK_X
  return std::nullopt;
}

}  // namespace

Result<Located<CaseStyle>> parse_case_style(const TokenTree& literal) {
  const std::string value = syntax::string_literal_value(literal.text).value_or(std::string());
  // Going through Pascal case removes separators, and lowercasing removes the rest of the
  // difference: "SCREAMING_SNAKE_CASE" becomes "ScreamingSnakeCase", then "screamingsnakecase".
  const std::string normalised = syntax::lowercase_string(syntax::to_pascal_case(value));
  if (std::optional<CaseStyle> style = case_style_from_normalised(normalised)) {
    return Located<CaseStyle>(*style, literal.span);
  }
  return SpannedError::at(literal.span, message_text(Message::UnsupportedCasing, {normalised}));
}

TokenStream convert_name_case(const ItemName& name, CaseStyle style) {
  if (const auto* explicit_name = std::get_if<ItemName::Explicit>(&name.form)) return explicit_name->tokens;
  const TokenTree& ident = std::get<ItemName::Derived>(name.form).ident;
  return {syntax::string_literal(convert_text(ident.text, style, false))};
}

Result<TokenStream> convert_first_char(const ItemName& name, CaseStyle style) {
  if (const auto* explicit_name = std::get_if<ItemName::Explicit>(&name.form)) {
    // Explicit tokens may be an expression whose value is unknown here, so the generated code
    // takes the character at run time. The parentheses keep several tokens together as one
    // receiver.
    return syntax::quote(call_site, "(#name).chars().next().unwrap()", {{"name", explicit_name->tokens}});
  }
  const TokenTree& ident = std::get<ItemName::Derived>(name.form).ident;
  const std::string converted = convert_text(ident.text, style, true);
  if (converted.empty()) {
    return SpannedError::at(ident.span, message_text(Message::NoCharForShort, {ident.ident_as_written()}));
  }
  // Cuts by the decoded length, not by one byte, so a first letter such as `é`, two bytes in
  // UTF-8, stays whole.
  const syntax::DecodedChar first = syntax::decode_utf8(converted, 0);
  return TokenStream{syntax::char_literal(std::string_view(converted).substr(0, first.length))};
}

}  // namespace fenk::model
