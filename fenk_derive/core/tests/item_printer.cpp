/*
 * Turns an item model into labelled lines of text that tests can compare. print_item builds the
 * full listing from small helpers that render names, calls, settings and kinds, with tokens going
 * through compact_tokens and positions through the source map. print_item_parts filters that
 * listing by label, so the two rely on the same `label: text` line form. Nothing is kept between
 * calls.
 */
#include "item_printer.h"

#include <algorithm>
#include <vector>

#include "test_support.h"

using namespace fenk::model;

std::string case_style_text(CaseStyle style) {
  switch (style) {
    case CaseStyle::Camel:
      return "camel";
    case CaseStyle::Kebab:
      return "kebab";
    case CaseStyle::Pascal:
      return "pascal";
    case CaseStyle::ScreamingSnake:
      return "screaming_snake";
    case CaseStyle::Snake:
      return "snake";
    case CaseStyle::Lower:
      return "lower";
    case CaseStyle::Upper:
      return "upper";
    case CaseStyle::Verbatim:
      return "verbatim";
  }
  // The switch has no default, so a compiler can warn when a new style lacks a case; this line is
  // reached only by a value that matches none.
  return "?";
}

namespace {

bool is_word(const fenk::syntax::TokenTree& t) {
  return t.is_ident() || t.is_literal();
}

// Puts a space only where two words would run together and after a comma or semicolon that has a
// successor. `x = 3` prints as `x=3`, `a,b` as `a, b`, and `(u8,)` gets no space before its
// bracket, because each group's contents start with no previous token.
void append_compact(std::string& out, const TokenStream& tokens) {
  const fenk::syntax::TokenTree* prev = nullptr;
  for (const fenk::syntax::TokenTree& t : tokens) {
    if (prev != nullptr && ((is_word(*prev) && is_word(t)) || prev->is_punct(',') || prev->is_punct(';')))
      out += ' ';
    switch (t.kind) {
      case fenk::syntax::TokenKind::Ident:
        out += t.ident_as_written();
        break;
      case fenk::syntax::TokenKind::Literal:
      case fenk::syntax::TokenKind::Punct:
        out += t.text;
        break;
      case fenk::syntax::TokenKind::Group: {
        static constexpr const char* open[] = {"(", "{", "[", ""};
        static constexpr const char* close[] = {")", "}", "]", ""};
        // The delimiter's numeric value indexes both tables, so their order must follow the
        // enum's. The last entry prints a group's contents with no brackets.
        const auto d = static_cast<std::size_t>(t.delimiter);
        out += open[d];
        append_compact(out, t.stream);
        out += close[d];
        break;
      }
    }
    prev = &t;
  }
}

}  // namespace

std::string compact_tokens(const TokenStream& tokens) {
  std::string out;
  append_compact(out, tokens);
  return out;
}

std::string call_text(const BuilderCall& call) {
  return call.method.ident_as_written() + "(" + compact_tokens(call.args) + ")";
}

// Backticks mark an explicit name, so a test can tell it from a derived one with the same
// spelling.
std::string item_name_text(const ItemName& name) {
  if (const auto* derived = std::get_if<ItemName::Derived>(&name.form))
    return derived->ident.ident_as_written();
  return "`" + compact_tokens(std::get<ItemName::Explicit>(name.form).tokens) + "`";
}

// Prints the kind, optional details in brackets, then the kind's own span. The field type class
// has a separate span inside the brackets because the two positions can differ.
std::string kind_text_with_spans(const Located<ItemKind>& kind, const fenk::syntax::SourceMap& map) {
  std::string out(kind_text(kind.value));
  if (const Located<FieldTypeKind>* cls = kind_class(kind.value)) {
    out += " [" + std::string(field_type_kind_text(cls->value)) + " @" + span_text(cls->span, map) + "]";
  }
  if (kind.value.tag == ItemKind::Tag::Skip) {
    out += " [";
    // With a skip value this reads like `` [`3` in ...] ``, without one `[in ...]`.
    if (kind.value.skip_value) {
      TokenStream value;
      entry_value_tokens(*kind.value.skip_value, value);
      out += "`" + compact_tokens(value) + "` ";
    }
    out += "in " + std::string(namespace_text(kind.value.skip_ns)) + "]";
  }
  return out + " @" + span_text(kind.span, map);
}

namespace {

std::string calls_text(const std::vector<BuilderCall>& calls) {
  std::string out;
  for (const BuilderCall& call : calls) {
    if (!out.empty()) out += ' ';
    out += call_text(call);
  }
  return out;
}

// An explicit setting shows its call; an implied one has no call to show, so its position is
// printed instead.
std::string setting_text(const SettingCall& setting, const fenk::syntax::SourceMap& map) {
  if (const auto* call = std::get_if<BuilderCall>(&setting.form)) return "explicit " + call_text(*call);
  return "implied @" + span_text(setting.span(), map);
}

}  // namespace

std::string print_item(const ItemModel& item, const fenk::syntax::SourceMap& map) {
  std::string out;
  auto line = [&out](std::string_view label, const std::string& text) {
    out.append(label).append(": ").append(text).append("\n");
  };
  // These four lines are printed for every item. Most of the later ones appear only when there is
  // something to show, which is why print_item_parts has to cope with absent labels.
  line("kind", kind_text_with_spans(item.kind, map));
  line("name", item_name_text(item.name));
  line("cases", case_style_text(item.name_case.value) + ", " + case_style_text(item.env_case.value));
  line("group id", item_name_text(item.group_id));
  if (!item.doc_calls.empty()) line("doc", calls_text(item.doc_calls));
  if (!item.builder_calls.empty()) line("calls", calls_text(item.builder_calls));
  if (!item.group_calls.empty()) line("group calls", calls_text(item.group_calls));
  if (item.value_parser) line("value parser", setting_text(*item.value_parser, map));
  if (item.action) line("action", setting_text(*item.action, map));
  if (item.display_order) line("display order", call_text(*item.display_order));
  if (item.help_heading) line("help heading", call_text(*item.help_heading));
  std::string flags;
  auto flag = [&flags](bool on, std::string_view name) {
    if (!on) return;
    if (!flags.empty()) flags += ' ';
    flags += name;
  };
  flag(item.verbatim_doc, "verbatim_doc");
  flag(item.force_long_help, "force_long_help");
  // The flag is the negation of the field: a positional item prints nothing here.
  flag(!item.is_positional, "not_positional");
  flag(item.is_group_skipped, "group_skipped");
  if (!flags.empty()) line("flags", flags);
  // Each deprecation gets its own line, so the label `note` can occur several times.
  for (const DeprecationNote& note : item.deprecations) {
    line("note", note.id + " " + note.version + " @" + span_text(note.span, map) + " " + note.description);
  }
  return out;
}

namespace {

// A final newline adds no empty last line: `a\nb\n` and `a\nb` both give two lines. A blank line
// in between is kept as an empty string.
std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

std::string label_of(const std::string& line) {
  // Cuts at the first `: `, so later ones in the text do no harm. Without any, find gives npos and
  // the whole line is the label, which lets callers pass bare labels.
  return line.substr(0, line.find(": "));
}

}  // namespace

// Only the labels in `wanted` matter, not the text after them, so a test can pass its expected
// text and compare it with the result. Labels come out in order of first appearance, joined by
// newlines with none at the end.
std::string print_item_parts(const ItemModel& item, const fenk::syntax::SourceMap& map,
                             std::string_view wanted) {
  std::vector<std::string> labels;
  for (const std::string& line : split_lines(wanted)) {
    const std::string label = label_of(line);
    if (std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
  }
  const std::vector<std::string> printed = split_lines(print_item(item, map));
  std::string out;
  for (const std::string& label : labels) {
    bool shown = false;
    for (const std::string& line : printed) {
      // Keeps scanning after a match so that every `note` line is shown, including ones the caller
      // did not list.
      if (label_of(line) != label) continue;
      if (!out.empty()) out += "\n";
      out += line;
      shown = true;
    }
    // A label with no printed line still yields one: asking for `flags` on an item without flags
    // gives `flags: (none)`, so a test can state that a part is absent.
    if (!shown) out += (out.empty() ? "" : "\n") + label + ": (none)";
  }
  return out;
}
