#pragma once
// The item model: one ItemModel per container, field and variant, built by six
// constructors in fixed phases (defaults, kind pass, call pass, doc calls, sort checks).
// Generators read finished models only through the emitted-piece operations below.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "attr.h"
#include "syntax/ast.h"
#include "syntax/env.h"
#include "utils/located.h"
#include "utils/ty.h"

namespace fenk::model {

using syntax::Env;
using syntax::ParsedField;
using syntax::ParsedInput;
using syntax::ParsedVariant;

#define FENK_CASE_STYLES(X)                                 \
  X(Camel, "camel", "camelcase")                            \
  X(Kebab, "kebab", "kebabcase")                            \
  X(Pascal, "pascal", "pascalcase")                         \
  X(ScreamingSnake, "screamingsnake", "screamingsnakecase") \
  X(Snake, "snake", "snakecase")                            \
  X(Lower, "lower", "lowercase")                            \
  X(Upper, "upper", "uppercase")                            \
  X(Verbatim, "verbatim", "verbatimcase")

enum class CaseStyle {
#define FENK_X(name, a, b) name,
  FENK_CASE_STYLES(FENK_X)
#undef FENK_X
};

// The name of an item: derived from an identifier, or explicit tokens (an `id`/`name`
// entry, or the package name that `Parser` gives its container).
struct ItemName {
  struct Derived {
    TokenTree ident;
  };
  struct Explicit {
    TokenStream tokens;
  };
  std::variant<Derived, Explicit> form;

  static ItemName derived(TokenTree ident) { return ItemName{Derived{std::move(ident)}}; }
  static ItemName explicit_tokens(TokenStream tokens) { return ItemName{Explicit{std::move(tokens)}}; }
  bool is_derived() const { return form.index() == 0; }
};

// Reads a rename_all / rename_all_env literal: "unsupported casing: `<text>`" at it.
Result<Located<CaseStyle>> parse_case_style(const TokenTree& literal);
// A derived name converted (one string literal, call site); explicit tokens unchanged.
TokenStream convert_name_case(const ItemName& name, CaseStyle style);
// The first character of the converted name as a char literal (call site), or
// `($name).chars().next().unwrap()` for explicit tokens. A derived name that converts to
// nothing (`__`) has no first character: an error at the name's identifier.
Result<TokenStream> convert_first_char(const ItemName& name, CaseStyle style);

#define FENK_ITEM_KINDS(X)     \
  X(Arg, "arg")                \
  X(Command, "command")        \
  X(Value, "value")            \
  X(FromGlobal, "from_global") \
  X(Subcommand, "subcommand")  \
  X(Flatten, "flatten")        \
  X(Skip, "skip")              \
  X(ExternalSubcommand, "external_subcommand")

struct ItemKind {
  enum class Tag {
#define FENK_X(name, text) name,
    FENK_ITEM_KINDS(FENK_X)
#undef FENK_X
  };
  Tag tag = Tag::Arg;
  // Arg, Command, FromGlobal, Subcommand, Flatten: the class of the declared type.
  std::optional<Located<FieldTypeKind>> cls;
  // Skip: the skip entry's value (if any) and the namespace of the kind it replaced.
  std::optional<EntryValue> skip_value;
  AttrNamespace skip_ns = AttrNamespace::Arg;
};

std::string_view kind_text(const ItemKind& kind);
AttrNamespace kind_namespace(const ItemKind& kind);
// The class held by Arg/Command/FromGlobal/Subcommand/Flatten, or null.
const Located<FieldTypeKind>* kind_class(const ItemKind& kind);

struct BuilderCall {
  TokenTree method;  // its span is where the compiler reports problems with the call
  TokenStream args;  // without the parentheses
};

struct SettingCall {
  // Explicit: a call from an entry with a value or arguments. Implied: a bare key.
  std::variant<BuilderCall, TokenTree> form;
  bool is_explicit() const { return form.index() == 0; }
  SpanId span() const;  // the explicit call's method, or the bare key
};

struct DeprecationNote {
  SpanId span = call_site;
  std::string id;
  std::string version;
  std::string description;
};

struct ItemModel {
  ItemName name;
  Located<CaseStyle> name_case;
  Located<CaseStyle> env_case;
  std::optional<DeclaredType> declared_type;
  Located<ItemKind> kind;
  std::vector<BuilderCall> doc_calls;
  std::vector<BuilderCall> builder_calls;
  std::vector<DeprecationNote> deprecations;
  std::vector<BuilderCall> group_calls;
  ItemName group_id;
  std::optional<SettingCall> value_parser;
  std::optional<SettingCall> action;
  std::optional<BuilderCall> display_order;
  std::optional<BuilderCall> help_heading;
  bool verbatim_doc = false;
  bool force_long_help = false;
  bool is_positional = true;
  bool is_group_skipped = false;
};

// The defaults of a fresh record; cannot fail.
ItemModel new_item_model(ItemName name, TokenTree identifier, std::optional<DeclaredType> declared_type,
                         Located<CaseStyle> name_case, Located<CaseStyle> env_case, Located<ItemKind> kind);

// ---- Constructors. Each returns the finished model or the first error. `env` answers the
// package-variable look-ups of bare about/author/version.
Result<ItemModel> model_args_struct(const ParsedInput& input, ItemName name, const Env& env);
Result<ItemModel> model_subcommand_enum(const ParsedInput& input, ItemName name, const Env& env);
Result<ItemModel> model_value_enum(const ParsedInput& input, ItemName name, const Env& env);
// `field` must be a named field.
Result<ItemModel> model_struct_field(const ParsedField& field, Located<CaseStyle> name_case,
                                     Located<CaseStyle> env_case, const Env& env);
Result<ItemModel> model_subcommand_variant(const ParsedVariant& variant, Located<CaseStyle> name_case,
                                           Located<CaseStyle> env_case, const Env& env);
Result<ItemModel> model_value_enum_variant(const ParsedVariant& variant, Located<CaseStyle> name_case,
                                           Located<CaseStyle> env_case, const Env& env);

// ---- Emitted pieces of a finished item. None fails or changes the item.
const ItemName& id_name(const ItemModel& item);
const ItemName& group_id_name(const ItemModel& item);
TokenStream name_in_case(const ItemModel& item);
TokenStream value_name_literal(const ItemModel& item);
Located<CaseStyle> name_case(const ItemModel& item);
Located<CaseStyle> env_case(const ItemModel& item);
Located<ItemKind> located_kind(const ItemModel& item);
bool positional(const ItemModel& item);
bool group_skipped(const ItemModel& item);
TokenStream field_call_tokens(const ItemModel& item);    // doc calls, then builder calls
TokenStream final_call_tokens(const ItemModel& item);    // same chain
TokenStream initial_call_tokens(const ItemModel& item);  // display order, then help heading
TokenStream display_order_tokens(const ItemModel& item);
TokenStream help_heading_tokens(const ItemModel& item);
TokenStream group_call_tokens(const ItemModel& item);
// The first builder call named default_value or default_value_os, or null.
const BuilderCall* default_value_call(const ItemModel& item);
BuilderCall resolved_value_parser(const ItemModel& item, const DeclaredType& ty);
BuilderCall resolved_action(const ItemModel& item, const DeclaredType& ty);
TokenStream deprecation_tokens(const ItemModel& item);  // always empty

TokenStream name_tokens(const ItemName& name);         // derived: string literal (call site)
TokenStream call_tokens(const BuilderCall& call);      // `.method(args)`
const TokenStream& same_ref(const BuilderCall& call);  // the arguments alone

// Default calls by type (also used by resolved_*).
BuilderCall default_action_call(const DeclaredType& ty, SpanId span);
BuilderCall default_value_parser_call(const DeclaredType& ty, SpanId span);

// The address in the note line of the typed-default messages.
inline constexpr const char* arg_attributes_doc_url =
    "https://docs.rs/fenk/latest/fenk/_derive/index.html#arg-attributes";

}  // namespace fenk::model
