/*
 * Reads an item's helper attributes into a flat list of entries and gives checked access to their
 * values. read_attr_entries picks the attributes whose path is a namespace, runs parse_attr_entry
 * over each list and stamps the namespace on the results. Callers then go through require_value or
 * require_string_literal, which return either an error at the key or a pointer into the entry. The
 * enums and the text lookups here expand from the same macro lists in the header, so a new name is
 * added there once.
 */
#include "attr.h"

#include "syntax/literals.h"
#include "utils/messages.h"

namespace fenk::model {

std::string_view namespace_text(AttrNamespace ns) {
  switch (ns) {
#define FENK_X(name, text)  \
  case AttrNamespace::name: \
    return text;
    FENK_ATTR_NAMESPACES(FENK_X)
#undef FENK_X
  }
  // Reached only by a value outside the enum, since the macro makes a case for every namespace.
  return {};
}

std::string_view known_key_text(KnownKey key) {
  switch (key) {
#define FENK_X(name, text) \
  case KnownKey::name:     \
    return text;
    FENK_KNOWN_KEYS(FENK_X)
#undef FENK_X
  }
  return {};
}

// Expands to one comparison per listed key, tried in list order.
std::optional<KnownKey> known_key_from_text(std::string_view text) {
#define FENK_X(name, key_text) \
  if (text == key_text) return KnownKey::name;
  FENK_KNOWN_KEYS(FENK_X)
#undef FENK_X
  return std::nullopt;
}

namespace {

// The namespace an attribute is written in: its path must be exactly one (non-raw)
// identifier with a namespace's text.
std::optional<Located<AttrNamespace>> attribute_namespace(const Attribute& attr) {
  // No identifier, or one that is not a namespace (doc, for instance), gives nullopt, which the
  // caller treats as an attribute to skip, not an error.
  const TokenTree* ident = attr.single_ident();
  if (ident == nullptr) return std::nullopt;
#define FENK_X(name, text) \
  if (ident->is_ident(text)) return Located<AttrNamespace>(AttrNamespace::name, ident->span);
  FENK_ATTR_NAMESPACES(FENK_X)
#undef FENK_X
  return std::nullopt;
}

// The string literal inside the invisible group(s) that come next (a macro's fragment
// holding nothing else), or null.
const TokenTree* string_literal_in_fragment(const syntax::ParseStream& input) {
  // This test also guarantees that peek() below has a token to point at.
  if (!input.peek_group(syntax::Delimiter::None)) return nullptr;
  const TokenTree* t = input.peek();
  while (t->is_group(syntax::Delimiter::None) && t->stream.size() == 1) t = &t->stream.front();
  // A group holding several tokens stops the unwrapping and is still a group here, so it gives
  // null and the caller parses it as an expression. So do numbers and byte strings.
  if (!t->is_literal()) return nullptr;
  const syntax::LiteralKind kind = syntax::literal_kind(t->text);
  return kind == syntax::LiteralKind::Str || kind == syntax::LiteralKind::RawStr ? t : nullptr;
}

// Parses inside the group with a stream of its own, so input does not move and the caller must
// step past the group. Depth is carried over, so the count goes on from the outer stream instead
// of starting afresh.
Result<std::vector<Expr>> parse_argument_list(const syntax::ParseStream& input, const TokenTree& group) {
  syntax::ParseStream args(group.stream, group.span, input.keep());
  args.depth = input.depth;
  return args.parse_terminated<Expr>([](syntax::ParseStream& in) { return in.parse_expr(); });
}

}  // namespace

// The first error ends the reading and drops the entries gathered so far.
Result<std::vector<AttrEntry>> read_attr_entries(const std::vector<Attribute>& attributes) {
  std::vector<AttrEntry> entries;
  for (const Attribute& attr : attributes) {
    std::optional<Located<AttrNamespace>> ns = attribute_namespace(attr);
    if (!ns) continue;
    const std::string_view ns_text = namespace_text(ns->value);
    switch (attr.meta) {
      case Attribute::Meta::Path:
        // #[arg]
        return SpannedError::at(ns->span, message_text(Message::AttrNeedsArguments, {ns_text}));
      case Attribute::Meta::NameValue:
        // #[arg = "x"]
        return SpannedError::at(attr.eq.span, message_text(Message::AttrNeedsParentheses, {ns_text}));
      case Attribute::Meta::List:
        break;
    }
    // #[arg(...)], #[arg[...]], #[arg{...}]
    // Types inside the values (`f::<Vec<T>>()`) view one copy of the tokens instead of each
    // copying what lies below it.
    auto kept = std::make_shared<const TokenStream>(attr.list.stream);
    syntax::ParseStream input(*kept, attr.list.span, kept);
    FENK_ASSIGN(std::vector<AttrEntry> parsed, input.parse_terminated<AttrEntry>(parse_attr_entry));
    for (AttrEntry& entry : parsed) {
      // parse_attr_entry cannot know the namespace, so its placeholder is replaced here:
      // #[arg(long, env = "X")] gives two entries, both Arg with the span of arg.
      entry.ns = *ns;
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

// A key followed by neither '=' nor a parenthesis is left without a value, and what follows it
// stays unread for the caller.
Result<AttrEntry> parse_attr_entry(syntax::ParseStream& input) {
  AttrEntry entry;
  FENK_ASSIGN(entry.key, input.parse_ident());
  entry.known_key = known_key_from_text(entry.key.ident_as_written());
  entry.ns = Located<AttrNamespace>(AttrNamespace::Fenk, entry.key.span);

  if (input.peek_punct('=')) {
    // key = "literal" | key = expression
    const SpanId eq_span = input.next().span;
    EntryValue value;
    // Tried before parse_expr, which would make the value an Expression that
    // require_string_literal then refuses.
    if (const TokenTree* literal = string_literal_in_fragment(input)) {
      // key = $value   (a macro's `$value:literal`: the literal keeps its own span)
      input.next();
      value.form = EntryValue::Form::StringLiteral;
      value.literal = *literal;
    } else if (input.peek_string_literal()) {
      value.form = EntryValue::Form::StringLiteral;
      value.literal = input.next();
    } else {
      Result<Expr> expr = input.parse_expr();
      // The nesting limit error is passed on as it is; any other parse failure is replaced by the
      // message at the '=' sign.
      if (!expr.ok() && syntax::is_nesting_limit_error(expr.error())) return expr.take_error();
      if (!expr.ok()) return SpannedError::at(eq_span, message_text(Message::ExpectedValueAfterEq));
      value.form = EntryValue::Form::Expression;
      value.expr = expr.take();
    }
    entry.value = std::move(value);
  } else if (input.peek_group(syntax::Delimiter::Parenthesis)) {
    // key(args...)
    FENK_ASSIGN(std::vector<Expr> args, parse_argument_list(input, *input.peek()));
    input.next();
    EntryValue value;
    // Empty parentheses still count as a value: key() has an ArgumentList with no args, so
    // require_value accepts it.
    value.form = EntryValue::Form::ArgumentList;
    value.args = std::move(args);
    entry.value = std::move(value);
  }
  return entry;
}

// The pointer is into entry, so it is valid only while the entry lives and its value is not
// replaced.
Result<const EntryValue*> require_value(const AttrEntry& entry) {
  if (!entry.value) {
    return SpannedError::at(entry.key.span,
                            message_text(Message::RequiresValue, {entry.key.ident_as_written()}));
  }
  return &*entry.value;
}

Result<const TokenTree*> require_string_literal(const AttrEntry& entry) {
  // A missing value is reported first: a bare key gets the requires-a-value error, while key = 1
  // and key("x") get the string-literal one below.
  FENK_ASSIGN(const EntryValue* value, require_value(entry));
  switch (value->form) {
    case EntryValue::Form::StringLiteral:
      return &value->literal;
    case EntryValue::Form::Expression:
    case EntryValue::Form::ArgumentList:
      break;
  }
  return SpannedError::at(entry.key.span,
                          message_text(Message::OnlyStringLiterals, {entry.key.ident_as_written()}));
}

// Appends without clearing output. The arguments of key(a, b) come out as a , b, and those of
// key() add nothing.
void entry_value_tokens(const EntryValue& value, TokenStream& output) {
  switch (value.form) {
    case EntryValue::Form::StringLiteral:
      output.push_back(value.literal);
      return;
    case EntryValue::Form::Expression:
      syntax::append(output, value.expr.tokens);
      return;
    case EntryValue::Form::ArgumentList:
      for (std::size_t i = 0; i < value.args.size(); ++i) {
        if (i > 0) output.push_back(TokenTree::punct(','));
        syntax::append(output, value.args[i].tokens);
      }
      return;
  }
}

syntax::SpanRange entry_value_span(const EntryValue& value) {
  switch (value.form) {
    case EntryValue::Form::StringLiteral:
      return {value.literal.span, value.literal.span};
    case EntryValue::Form::Expression:
      return {syntax::first_span(value.expr.tokens), syntax::last_span(value.expr.tokens)};
    case EntryValue::Form::ArgumentList:
      // front() and back() need at least one argument, so an empty list gives a default range.
      // Otherwise the range runs over the arguments and leaves out the parentheses.
      if (value.args.empty()) return {};
      return {syntax::first_span(value.args.front().tokens), syntax::last_span(value.args.back().tokens)};
  }
  return {};
}

}  // namespace fenk::model
