/*
 * Turns the doc attributes of an item into help texts in two steps. The first collects text lines
 * from the attributes; the second takes those lines and builds the short and long text, either
 * reflowed into paragraphs or kept as written. The steps share only the list of lines. Blank lines
 * in that list carry meaning: in both modes one blank line is enough to produce a long text, which
 * is why the first step strips them from the end.
 */
#include "utils/doc_comments.h"

#include <algorithm>
#include <string_view>

#include "syntax/case.h"
#include "syntax/literals.h"

namespace fenk::model {

namespace {

// The value of `#[doc = "..."]`; what `///` and `/** */` become.
std::optional<std::string> doc_value(const syntax::Attribute& attr) {
  const syntax::TokenTree* ident = attr.single_ident();
  if (ident == nullptr || !ident->is_ident("doc")) return std::nullopt;
  if (attr.meta != syntax::Attribute::Meta::NameValue) return std::nullopt;
  // A macro's `#[doc = $text]` puts the literal in an invisible group.
  const syntax::TokenStream* value = &attr.value.tokens;
  // Loops because the invisible groups can be nested, one inside another.
  while (value->size() == 1 && value->front().is_group(syntax::Delimiter::None))
    value = &value->front().stream;
  // Rejects an empty value and expressions such as `concat!("a")`, which is three tokens.
  if (value->size() != 1 || !value->front().is_literal()) return std::nullopt;
  return syntax::string_literal_value(value->front().text);
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.append(separator);
    out.append(parts[i]);
  }
  return out;
}

bool any_blank(const DocLines& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return syntax::is_blank(l); });
}

// The paragraphs of the lines, each its trimmed lines joined with " ".
std::vector<std::string> paragraphs(const DocLines& lines) {
  std::vector<std::string> result;
  std::size_t i = 0;
  while (i < lines.size()) {
    while (i < lines.size() && syntax::is_blank(lines[i])) ++i;
    // Without this exit, trailing blank lines would add an empty paragraph, and the long text
    // would end in "\n\n".
    if (i == lines.size()) break;
    std::vector<std::string> trimmed;
    while (i < lines.size() && !syntax::is_blank(lines[i]))
      trimmed.push_back(syntax::trim_whitespace(lines[i++]));
    result.push_back(join(trimmed, " "));
  }
  return result;
}

void remove_single_final_period(std::string& text) {
  // An empty text fails the first test, so `pop_back` never runs on it. "Done." loses its period,
  // "Wait..." keeps all three.
  const std::string_view t = text;
  if (t.ends_with('.') && !t.ends_with("..")) text.pop_back();
}

FormattedHelp preprocessed(const DocLines& lines, bool force_long) {
  FormattedHelp help;
  if (!any_blank(lines)) {
    std::vector<std::string> trimmed;
    for (const std::string& line : lines) trimmed.push_back(syntax::trim_whitespace(line));
    help.short_text = join(trimmed, " ");
  } else {
    // Lines "A.", "", "b", "c" give the short text "A" and the long text "A.\n\nb c".
    const std::vector<std::string> paras = paragraphs(lines);
    if (!paras.empty()) help.short_text = paras.front();
    help.long_text = join(paras, "\n\n");
  }
  // Copied before the period is removed, so a forced long text keeps its final ".".
  if (!help.long_text && force_long) help.long_text = help.short_text;
  remove_single_final_period(help.short_text);
  return help;
}

FormattedHelp verbatim(const DocLines& lines, bool force_long) {
  FormattedHelp help;
  const auto first_blank =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return syntax::is_blank(l); });
  if (first_blank != lines.end()) {
    help.short_text = join(std::vector<std::string>(lines.begin(), first_blank), "\n");
    help.long_text = join(lines, "\n");
  } else {
    help.short_text = join(lines, "\n");
    if (force_long) help.long_text = help.short_text;
  }
  return help;
}

}  // namespace

DocLines extract_doc_lines(const std::vector<syntax::Attribute>& attributes) {
  DocLines lines;
  bool seen_text = false;
  for (const syntax::Attribute& attr : attributes) {
    std::optional<std::string> value = doc_value(attr);
    if (!value) continue;
    // Once text was seen, a blank value is kept as a blank line, since it separates paragraphs.
    if (!seen_text && syntax::is_blank(*value)) continue;
    seen_text = true;
    std::string_view rest = *value;
    while (true) {
      const std::size_t newline = rest.find('\n');
      std::string_view line = rest.substr(0, newline);
      // Further spaces stay, so indentation survives in verbatim help.
      if (line.starts_with(' ')) line.remove_prefix(1);
      lines.emplace_back(line);
      if (newline == std::string_view::npos) break;
      rest.remove_prefix(newline + 1);
    }
  }
  while (!lines.empty() && syntax::is_blank(lines.back())) lines.pop_back();
  return lines;
}

FormattedHelp format_doc_lines(const DocLines& lines, bool preprocess, bool force_long) {
  return preprocess ? preprocessed(lines, force_long) : verbatim(lines, force_long);
}

}  // namespace fenk::model
