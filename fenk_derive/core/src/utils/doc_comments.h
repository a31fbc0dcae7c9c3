#pragma once
// Doc comments as help texts: the text lines of an item's doc attributes, and the short and
// long help made of them.

#include <optional>
#include <string>
#include <vector>

#include "syntax/ast.h"

namespace fenk::model {

// The lines of one item's doc attributes, in source order; never ends with a blank line.
using DocLines = std::vector<std::string>;

struct FormattedHelp {
  std::string short_text;                // always present, may be empty
  std::optional<std::string> long_text;  // only when there is one
};

// Takes an item's attributes (source order); gives the lines of its `doc = "<literal>"`
// attributes: values blank as a whole dropped before the first text, every value split at
// "\n", one leading space removed from each line, blank lines dropped from the end. Other
// attributes, `#[doc(hidden)]` and `doc = <non-literal>` contribute nothing.
DocLines extract_doc_lines(const std::vector<syntax::Attribute>& attributes);

// Takes doc lines; gives the help texts. With `preprocess`, lines are trimmed and joined into
// paragraphs (the short text is the first one, without a single final "."; the long text all
// of them, when there are several). Without it, lines stay as written: the short text ends at
// the first blank line. `force_long` makes a long text even from a single paragraph.
FormattedHelp format_doc_lines(const DocLines& lines, bool preprocess, bool force_long);

}  // namespace fenk::model
