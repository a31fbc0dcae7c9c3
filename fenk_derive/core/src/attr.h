#pragma once
// Attribute entries: the helper attributes of one item read into a flat list.

#include <optional>
#include <string_view>
#include <vector>

#include "syntax/ast.h"
#include "syntax/parser.h"
#include "utils/located.h"

namespace fenk::model {

using syntax::Attribute;
using syntax::Expr;
using syntax::TokenStream;
using syntax::TokenTree;

#define FENK_ATTR_NAMESPACES(X) \
  X(Fenk, "fenk")               \
  X(Tindravel, "tindravel")     \
  X(Command, "command")         \
  X(Group, "group")             \
  X(Arg, "arg")                 \
  X(Value, "value")

enum class AttrNamespace {
#define FENK_X(name, text) name,
  FENK_ATTR_NAMESPACES(FENK_X)
#undef FENK_X
};
std::string_view namespace_text(AttrNamespace ns);

// clang-format off
#define FENK_KNOWN_KEYS(X) \
  X(Short, "short") \
  X(Long, "long") \
  X(ValueParser, "value_parser") \
  X(Action, "action") \
  X(Env, "env") \
  X(Flatten, "flatten") \
  X(ValueEnum, "value_enum") \
  X(FromGlobal, "from_global") \
  X(Subcommand, "subcommand") \
  X(VerbatimDocComment, "verbatim_doc_comment") \
  X(ExternalSubcommand, "external_subcommand") \
  X(About, "about") \
  X(LongAbout, "long_about") \
  X(LongHelp, "long_help") \
  X(Author, "author") \
  X(Version, "version") \
  X(RenameAllEnv, "rename_all_env") \
  X(RenameAll, "rename_all") \
  X(Skip, "skip") \
  X(DefaultValueT, "default_value_t") \
  X(DefaultValuesT, "default_values_t") \
  X(DefaultValueOsT, "default_value_os_t") \
  X(DefaultValuesOsT, "default_values_os_t") \
  X(NextDisplayOrder, "next_display_order") \
  X(NextHelpHeading, "next_help_heading")
// clang-format on

enum class KnownKey {
#define FENK_X(name, text) name,
  FENK_KNOWN_KEYS(FENK_X)
#undef FENK_X
};
std::string_view known_key_text(KnownKey key);
// The key whose text is exactly `text` (case-sensitive, as written), or nullopt.
std::optional<KnownKey> known_key_from_text(std::string_view text);

// The value of an entry: `key = "lit"`, `key = expr`, or `key(args...)`.
struct EntryValue {
  enum class Form { StringLiteral, Expression, ArgumentList };
  Form form = Form::Expression;
  TokenTree literal;       // StringLiteral
  Expr expr;               // Expression
  std::vector<Expr> args;  // ArgumentList
};

struct AttrEntry {
  Located<AttrNamespace> ns{AttrNamespace::Fenk, call_site};
  TokenTree key;
  std::optional<KnownKey> known_key;
  std::optional<EntryValue> value;
};

// Reads the helper attributes among `attributes` (source order) into entries, or the first
// parse error. Attributes whose path is not exactly one namespace identifier are skipped.
Result<std::vector<AttrEntry>> read_attr_entries(const std::vector<Attribute>& attributes);
// Parses one entry `key`, `key = value` or `key(args)`.
Result<AttrEntry> parse_attr_entry(syntax::ParseStream& input);
// "attribute `<key>` requires a value" at the key.
Result<const EntryValue*> require_value(const AttrEntry& entry);
// "attribute `<key>` can only accept string literals" at the key (after require_value).
Result<const TokenTree*> require_string_literal(const AttrEntry& entry);
// Appends the value's tokens: a literal, an expression's tokens, or the argument list's
// expressions joined by `,` (call site), without parentheses.
void entry_value_tokens(const EntryValue& value, TokenStream& output);
// The span range of a value's tokens, first to last.
syntax::SpanRange entry_value_span(const EntryValue& value);

}  // namespace fenk::model
