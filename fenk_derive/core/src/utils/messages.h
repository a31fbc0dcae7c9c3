#pragma once
// Every error message the item model raises, written once. A template's `{}` marks are
// filled in order by `message_text`; everything else stands as the user reads it.

#include <initializer_list>
#include <string>
#include <string_view>

namespace fenk::model {

#define FENK_MODEL_MESSAGES(X)                                                        \
  /* attribute entries */                                                             \
  X(AttrNeedsArguments, "expected attribute arguments in parentheses: #[{}(...)]")    \
  X(AttrNeedsParentheses, "expected parentheses: #[{}(...)]")                         \
  X(ExpectedValueAfterEq, "expected `string literal` or `expression` after `=`")      \
  X(RequiresValue, "attribute `{}` requires a value")                                 \
  X(OnlyStringLiterals, "attribute `{}` can only accept string literals")             \
  /* case styles */                                                                   \
  X(UnsupportedCasing, "unsupported casing: `{}`")                                    \
  X(NoCharForShort, "the name `{}` has no character for `short`")                     \
  /* kind pass */                                                                     \
  X(DoesNotAcceptValue, "attribute `{}` does not accept a value")                     \
  X(KindCannotBeUsedWith, "`{}` cannot be used with `{}`")                            \
  /* call pass */                                                                     \
  X(ExpectedNamespace, "Expected `{}` attribute instead of `{}`")                     \
  X(UnknownAttribute, "Unknown `#[{}({})]` attribute ({} exists)")                    \
  X(CannotUseWithSkip, "`{}` cannot be used with `#[{}(skip)]")                       \
  X(CannotUseWithFromGlobal, "`{}` cannot be used with `#[arg(from_global)]")         \
  /* typed defaults: the key, then the documentation address */                       \
  X(OnlyOnFieldLevel,                                                                 \
    "#[arg({})] (without an argument) can be used only on field level\n\n"            \
    "= note: see {}\n\n")                                                             \
  X(OnlyOnVecTypes, "#[arg({})] can be used only on Vec types\n\n= note: see {}\n\n") \
  /* package metadata: key, variable, key, key */                                     \
  X(CannotDeriveFromManifest,                                                         \
    "cannot derive `{}` from Cargo.toml\n\n"                                          \
    "= note: `{}` environment variable is not set\n\n"                                \
    "= help: use `{} = \"...\"` to set {} manually\n\n")                              \
  /* constructors */                                                                  \
  X(NotForValueEnum, "{} doesn't exist for `ValueEnum` enums")                        \
  X(NoMethodsForSubcommand, "methods in attributes are not allowed for subcommand")   \
  X(NoMethodsForFlatten, "methods are not allowed for flattened entry")

enum class Message {
#define FENK_X(name, text) name,
  FENK_MODEL_MESSAGES(FENK_X)
#undef FENK_X
};

// The template of `message`, with its `{}` marks.
std::string_view message_template(Message message);

// The template with each `{}` replaced by the next of `args`, in order. Missing arguments
// leave their mark empty; extra ones are ignored.
std::string message_text(Message message, std::initializer_list<std::string_view> args = {});

// The descriptions of the deprecation notes (they are recorded, never shown).
inline constexpr std::string_view note_version = "4.0.0";
inline constexpr std::string_view note_old_attribute_id = "old_attribute";
inline constexpr std::string_view note_old_attribute =
    "Attribute `#[{}(...)]` has been deprecated in favor of `#[{}(...)]`";
inline constexpr std::string_view note_bare_value_parser_id = "bare_value_parser";
inline constexpr std::string_view note_bare_value_parser =
    "`#[arg(value_parser)]` is now the default and is no longer needed`";
inline constexpr std::string_view note_bare_action_id = "bare_action";
inline constexpr std::string_view note_bare_action =
    "`#[arg(action)]` is now the default and is no longer needed`";
inline constexpr std::string_view note_id_only_for_arg_id = "id_is_only_for_arg";
inline constexpr std::string_view note_id_for_name =
    "`#[{}(id)] was allowed by mistake, instead use `#[{}(name)]`";
inline constexpr std::string_view note_name_for_id =
    "`#[arg(name)] was allowed by mistake, instead use `#[arg(id)]` or `#[arg(value_name)]`";

// `tmpl` with each `{}` replaced by the next of `args` (the rule of `message_text`).
std::string fill_template(std::string_view tmpl, std::initializer_list<std::string_view> args);

}  // namespace fenk::model
