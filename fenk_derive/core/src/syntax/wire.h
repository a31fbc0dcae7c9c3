#pragma once
// The wire format between the proc-macro bridge (fenk_derive/src/bridge.rs, which mirrors
// this description) and the core: a token stream flattened into bytes. The same layout
// carries the derive input into the core and the generated tokens back out.
//
//   buffer := token*
//   token  := 0x01 span len text    identifier, its text without any `r#`
//           | 0x02 span len text    raw identifier (written `r#text`)
//           | 0x03 span char        punctuation, Spacing::Alone
//           | 0x04 span char        punctuation, Spacing::Joint
//           | 0x05 span len text    literal, its exact source text
//           | 0x06 span token* 0x0A group in parentheses
//           | 0x07 span token* 0x0A group in braces
//           | 0x08 span token* 0x0A group in brackets
//           | 0x09 span token* 0x0A invisible group (Delimiter::None)
//   span   := u32, little-endian: the span id (0 is the call site; a group has one id)
//   len    := u32, little-endian: the byte length of the text that follows
//   text   := `len` bytes of UTF-8, never empty
//   char   := one byte, one of  = < > ! ~ + - * / % ^ & | @ . , ; : # $ ? '
//
// Lifetimes travel as the compiler hands them over: a joint `'` followed by an identifier.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "syntax/tokens.h"

namespace fenk::syntax {

namespace wire {
inline constexpr std::uint8_t kIdent = 0x01;
inline constexpr std::uint8_t kRawIdent = 0x02;
inline constexpr std::uint8_t kPunctAlone = 0x03;
inline constexpr std::uint8_t kPunctJoint = 0x04;
inline constexpr std::uint8_t kLiteral = 0x05;
inline constexpr std::uint8_t kOpenParenthesis = 0x06;
inline constexpr std::uint8_t kOpenBrace = 0x07;
inline constexpr std::uint8_t kOpenBracket = 0x08;
inline constexpr std::uint8_t kOpenNone = 0x09;
inline constexpr std::uint8_t kClose = 0x0A;

// Deepest group nesting the decoder accepts by default; the lexer has the same cap, and
// the recursive code behind the entry points relies on it.
inline constexpr std::size_t kMaxGroupDepth = 256;
}  // namespace wire

// True for the characters a punctuation token may hold (the set in the grammar above).
bool is_wire_punct(char c);

// Decodes a whole buffer into tokens. Fails, at the call site, with "malformed token
// buffer: <what>" on an unknown tag, a truncated token, an unbalanced group close or an
// unclosed group, empty or non-UTF-8 text, or a character that is no punctuation; with
// "token tree nested too deeply (more than <n> groups)" past `max_depth` nested groups.
// Never reads outside `bytes`.
Result<TokenStream> decode_tokens(std::span<const std::uint8_t> bytes,
                                  std::size_t max_depth = wire::kMaxGroupDepth);

// Encodes tokens in the layout above. Raises InternalError for an empty text, a punct that
// is not one punctuation character, or a text of 4 GiB or more: such a token is a bug in
// the core.
std::vector<std::uint8_t> encode_tokens(const TokenStream& tokens);

}  // namespace fenk::syntax
