// Typed defaults: the runtime takes defaults as text only, so a typed value is converted on
// first use inside a block that keeps the text in its own lazily initialised static.

#include <algorithm>

#include "item/internal.h"
#include "syntax/quote.h"
#include "utils/messages.h"

namespace fenk::model {

namespace {

using syntax::quote;

// In these templates a punct before a hole is written apart from it (`< #ty`): written against
// the `#`, the lexer would make it joint with whatever the hole starts with.

enum class BlockForm { Text, Os, ValueEnum };

// The error is placed on the key's own span. `known_key` is dereferenced, so the entry's key must
// already have been recognised.
SpannedError at_key(const AttrEntry& entry, Message message) {
  return SpannedError::at(entry.key.span,
                          message_text(message, {known_key_text(*entry.known_key), arg_attributes_doc_url}));
}

// An empty `known_key` compares unequal to every value, so entries with an unrecognised key are
// passed over instead of dereferenced.
bool has_value_enum_entry(const std::vector<AttrEntry>& entries) {
  return std::any_of(entries.begin(), entries.end(),
                     [](const AttrEntry& e) { return e.known_key == KnownKey::ValueEnum; });
}

// Emits a Rust block whose value is a `'static` borrow of the converted text. The `let val: #ty`
// annotation checks the user's expression against the declared type before conversion, so a bare
// `8` becomes a `u16` when the field is one. Each form demands something else of the type:
// `ToString`, `fenk::ValueEnum`, or a conversion into `OsString`.
TokenStream single_block(SpanId span, BlockForm form, const TokenStream& ty, const TokenStream& dflt) {
  switch (form) {
    case BlockForm::Text:
      return quote(span,
                   "{ static DEFAULT_VALUE: ::std::sync::OnceLock<String> = ::std::sync::OnceLock::new();"
                   "  let s = DEFAULT_VALUE.get_or_init(|| {"
                   "    let val: #ty = #default;"
                   "    ::std::string::ToString::to_string(&val)"
                   "  });"
                   "  let s: &'static str = &*s;"
                   "  s }",
                   {{"ty", ty}, {"default", dflt}});
    // Yields a `str` for `default_value_os_t` as well, since this function is not told which key
    // was used. The `unwrap` panics on first use if the default has no possible value.
    case BlockForm::ValueEnum:
      return quote(span,
                   "{ static DEFAULT_VALUE: ::std::sync::OnceLock<String> = ::std::sync::OnceLock::new();"
                   "  let s = DEFAULT_VALUE.get_or_init(|| {"
                   "    let val: #ty = #default;"
                   "    fenk::ValueEnum::to_possible_value(&val).unwrap().get_name().to_owned()"
                   "  });"
                   "  let s: &'static str = &*s;"
                   "  s }",
                   {{"ty", ty}, {"default", dflt}});
    case BlockForm::Os:
      return quote(span,
                   "{ static DEFAULT_VALUE: ::std::sync::OnceLock<::std::ffi::OsString> = "
                   "::std::sync::OnceLock::new();"
                   "  let s = DEFAULT_VALUE.get_or_init(|| {"
                   "    let val: #ty = #default;"
                   "    ::std::ffi::OsString::from(val)"
                   "  });"
                   "  let s: &'static ::std::ffi::OsStr = &*s;"
                   "  s }",
                   {{"ty", ty}, {"default", dflt}});
  }
  return {};
}

// `DEFAULT_STRINGS` owns the converted texts and `DEFAULT_VALUES` holds borrows into it, so the
// strings are initialised inside the other's initialiser and both are statics. The `Borrow` bound
// lets the list hold values or references: for an inner type `u16`, both `[1u16, 2]` and a
// `&[u16]` slice fit.
TokenStream list_block(SpanId span, BlockForm form, bool os, const TokenStream& inner,
                       const TokenStream& values) {
  TokenStream to_text;
  switch (form) {
    case BlockForm::Text:
      to_text = quote(span, "|val| val.borrow().to_string()");
      break;
    // `into()` finds its target, `OsString`, through the return type of `iter_to_vals`. The caller
    // picks this form only when `os` is set, so the `String` block at the end never receives it.
    case BlockForm::Os:
      to_text = quote(span, "|val| val.borrow().into()");
      break;
    case BlockForm::ValueEnum:
      // Both variants copy the name into a `String`; with `os` the helper's item type is
      // `OsString`, hence the extra `.into()`.
      to_text =
          os ? quote(span,
                     "|val| { fenk::ValueEnum::to_possible_value(val.borrow()).unwrap().get_name().to_owned()"
                     ".into() }")
             : quote(span,
                     "|val| { "
                     "fenk::ValueEnum::to_possible_value(val.borrow()).unwrap().get_name().to_owned() }");
      break;
  }
  if (os) {
    return quote(span,
                 "{ {"
                 "  fn iter_to_vals<T>(iterable: impl IntoIterator<Item = T>) -> impl Iterator<Item = "
                 "::std::ffi::OsString>"
                 "  where T: ::std::borrow::Borrow< #inner> {"
                 "    iterable.into_iter().map(#to_text)"
                 "  }"
                 "  static DEFAULT_STRINGS: ::std::sync::OnceLock<Vec<::std::ffi::OsString>> = "
                 "::std::sync::OnceLock::new();"
                 "  static DEFAULT_VALUES: ::std::sync::OnceLock<Vec<&::std::ffi::OsStr>> = "
                 "::std::sync::OnceLock::new();"
                 "  DEFAULT_VALUES.get_or_init(|| {"
                 "    DEFAULT_STRINGS.get_or_init(|| iter_to_vals(#values).collect())"
                 "      .iter().map(::std::ffi::OsString::as_os_str).collect()"
                 "  }).iter().copied()"
                 "} }",
                 {{"inner", inner}, {"to_text", std::move(to_text)}, {"values", values}});
  }
  return quote(span,
               "{ {"
               "  fn iter_to_vals<T>(iterable: impl IntoIterator<Item = T>) -> impl Iterator<Item = String>"
               "  where T: ::std::borrow::Borrow< #inner> {"
               "    iterable.into_iter().map(#to_text)"
               "  }"
               "  static DEFAULT_STRINGS: ::std::sync::OnceLock<Vec<String>> = ::std::sync::OnceLock::new();"
               "  static DEFAULT_VALUES: ::std::sync::OnceLock<Vec<&str>> = ::std::sync::OnceLock::new();"
               "  DEFAULT_VALUES.get_or_init(|| {"
               "    DEFAULT_STRINGS.get_or_init(|| iter_to_vals(#values).collect())"
               "      .iter().map(::std::string::String::as_str).collect()"
               "  }).iter().copied()"
               "} }",
               {{"inner", inner}, {"to_text", std::move(to_text)}, {"values", values}});
}

}  // namespace

// The `_os_t` keys produce the same two builder method names as the `_t` keys and differ only in
// the argument. `entry.known_key` must be set, and any key other than the two plural ones takes
// the single-value path.
Result<BuilderCall> typed_default_call(const AttrEntry& entry, const ItemModel& item,
                                       const std::vector<AttrEntry>& entries) {
  const KnownKey key = *entry.known_key;
  const bool plural = key == KnownKey::DefaultValuesT || key == KnownKey::DefaultValuesOsT;
  const bool os = key == KnownKey::DefaultValueOsT || key == KnownKey::DefaultValuesOsT;
  if (!item.declared_type) return at_key(entry, Message::OnlyOnFieldLevel);
  const DeclaredType& ty = *item.declared_type;
  const SpanId span = entry.key.span;
  // `ValueEnum` outranks `Os`: `default_values_os_t` beside `value_enum` gives `ValueEnum` while
  // `os` stays true, so `list_block` makes `OsString` items from the names.
  const BlockForm form = has_value_enum_entry(entries) ? BlockForm::ValueEnum
                         : os                          ? BlockForm::Os
                                                       : BlockForm::Text;

  if (!plural) {
    // #[arg(default_value_t)], #[arg(default_value_t = expr)], and the _os_t forms
    TokenStream dflt;
    if (entry.value) {
      entry_value_tokens(*entry.value, dflt);
    } else {
      // The qualified path also works for a type such as `Vec<u8>`, which Rust does not let an
      // expression follow directly with `::default()`.
      dflt = quote(call_site, "< #ty as ::std::default::Default>::default()", {{"ty", ty.tokens}});
    }
    return BuilderCall{syntax::ident("default_value", span), single_block(span, form, ty.tokens, dflt)};
  }

  // #[arg(default_values_t = [a, b])], #[arg(default_values_os_t = [a, b])]
  FENK_ASSIGN(const EntryValue* value, require_value(entry));
  // The list path has no `Default` fallback, and a type not classified as `Vec` is refused before
  // its inner type is asked for.
  if (classify_field_type(ty).value != FieldTypeKind::Vec) return at_key(entry, Message::OnlyOnVecTypes);
  TokenStream values;
  entry_value_tokens(*value, values);
  return BuilderCall{syntax::ident("default_values", span),
                     list_block(span, form, os, inner_value_type(ty).tokens, values)};
}

}  // namespace fenk::model
