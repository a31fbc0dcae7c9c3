#pragma once
// Values and spellings of string and character literals.

#include <optional>
#include <string>
#include <string_view>

namespace fenk::syntax {

enum class LiteralKind { Str, RawStr, ByteStr, RawByteStr, CStr, RawCStr, Char, Byte, Int, Float, Invalid };

// The kind of a literal token from its source text.
LiteralKind literal_kind(std::string_view text);

// The value of a (raw or cooked) string literal `"..."` / `r#"..."#`, escapes resolved and
// any suffix ignored; nullopt for any other literal or malformed text.
std::optional<std::string> string_literal_value(std::string_view text);

// The source text of a string literal holding `value`: quotes, backslashes, line breaks,
// tabs and other control characters escaped, everything else written as is.
std::string string_literal_text(std::string_view value);

// The source text of a character literal holding the one UTF-8 character `ch`.
std::string char_literal_text(std::string_view ch);

// True when `text` is exactly one literal token as the compiler's lexer reads it in a stream
// of tokens separated by spaces: the same text, so that a run of such literals can go through
// one parse of their text. False for anything else (`-1`, two literals, an unterminated
// string, text with an embedded space outside quotes); such a literal must travel alone.
bool is_single_literal(std::string_view text);

}  // namespace fenk::syntax
