/*
 * Turns doc comments into a short help call and, when a long key is given, a long one. It has to
 * run after the call pass, which sets the two flags that steer the formatting.
 */
#include "item/internal.h"
#include "syntax/quote.h"
#include "utils/doc_comments.h"

namespace fenk::model {

void record_doc_calls(ItemModel& item, const std::vector<Attribute>& attributes, std::string_view short_key,
                      std::optional<std::string_view> long_key) {
  const DocLines lines = extract_doc_lines(attributes);
  if (lines.empty()) return;
  const FormattedHelp help = format_doc_lines(lines, !item.verbatim_doc, item.force_long_help);
  item.doc_calls.push_back(BuilderCall{syntax::ident(short_key), {syntax::string_literal(help.short_text)}});
  if (!long_key) return;
  // The long call is made even without a long text, with `None` as its argument.
  TokenTree long_arg = help.long_text ? syntax::string_literal(*help.long_text) : syntax::ident("None");
  item.doc_calls.push_back(BuilderCall{syntax::ident(*long_key), {std::move(long_arg)}});
}

}  // namespace fenk::model
