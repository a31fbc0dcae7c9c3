// The package variables are read while the derive expands, so their text is fixed into the
// generated code.

#include "item/internal.h"
#include "syntax/quote.h"
#include "utils/messages.h"

namespace fenk::model {

Result<std::optional<BuilderCall>> call_from_package_env(const TokenTree& key, std::string_view variable,
                                                         const Env& env) {
  const std::optional<std::string> value = env.var(variable);
  if (!value) {
    const std::string k = key.ident_as_written();
    return SpannedError::at(key.span, message_text(Message::CannotDeriveFromManifest, {k, variable, k, k}));
  }
  if (value->empty()) return std::optional<BuilderCall>();
  const std::string text = key.is_ident("author") ? edit_author_text(*value) : *value;
  return std::optional<BuilderCall>(BuilderCall{key, {syntax::string_literal(text, key.span)}});
}

// The authors list separates names with ':'; a ':' inside `<...>` (an address) stays.
// ASCII only is inspected, so walking bytes keeps UTF-8 intact.
std::string edit_author_text(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t depth = 0;
  for (const char c : text) {
    if (depth > 0 && c == '>') {
      --depth;
      out.push_back(c);
    } else if (c == '<') {
      ++depth;
      out.push_back(c);
    } else if (depth == 0 && c == ':') {
      out.append(", ");
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace fenk::model
