#pragma once
// The wire format between the proc-macro bridge (fenk_derive/src/bridge.rs, which mirrors
// this description) and the core: a token stream flattened into bytes. This layout carries
// the derive input into the core; the generated tokens come back in the output layout below.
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
//
// The core's answer adds to this a text that the bridge parses in one call, so that literals
// and the groups made only of call-site tokens cost the bridge no call and no construction of
// their own in its (unoptimised) code:
//
//   output := len text instr*
//   text   := Rust source of every token marked below as coming from the text, in order,
//             a space between two only where the lexer needs one to read each as itself
//             with its spacing (a joint punct is followed directly by the next punct); empty
//             when no token comes from it
//   instr  := 0x01 .. 0x05 as `token`   the token, built on its own
//           | 0x06 .. 0x09 span instr* 0x0A
//                                       a group built from the trees its instrs give
//           | 0x0B n                    the next n trees of the parsed text as they are (their
//                                       spans are the call site)
//           | 0x0C span                 the next tree of the parsed text, its span set to `span`
//           | 0x0D span index           the identifier built `index`-th (each 0x01, 0x02, 0x0E
//                                       and 0x0F builds one), again, at `span`
//           | 0x0E span len text        a non-ASCII identifier, for the compiler to check
//           | 0x0F span len text        the same, raw
//           | 0x10 .. 0x13 span instr* 0x0A
//                                       as 0x06 .. 0x09, and the group is also kept: the next
//                                       in the table of kept groups, numbered from 0 in the
//                                       order their 0x0A (or their 0x16) come
//           | 0x14 span kept            a copy of kept group `kept`, its span set to `span`
//           | 0x15 span kept            kept group `kept` itself, its span set to `span`; the
//                                       table holds it no more (its last use)
//           | 0x16 span                 as 0x0C, and the tree, a group, is also kept: the next
//                                       in the table of kept groups
//   n      := number, never 0
//   index  := number
//   kept   := number
//   number := a u32 in one to five bytes, seven bits in each, the lowest first, every byte but
//             the last with its high bit set: the bridge reads most in one byte, where a
//             fixed four would cost it four checked reads
//
// Spans in the output are numbers too: every `span` of an instr (`token` included) is a
// number there, while `len` stays a u32.
//
// A tree set from text is a leaf, or a group whose contents all carry the call site: a
// group's span applies to its delimiters only. A group met again (same delimiter, same
// contents with the same spans) is a copy of the one sent first, whose stream the compiler
// shares, so its tokens cost no call and no construction a second time. What the text holds
// always parses to exactly the trees the instructions take: the core checks every token it
// puts there.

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
inline constexpr std::uint8_t kTake = 0x0B;
inline constexpr std::uint8_t kTakeWithSpan = 0x0C;
inline constexpr std::uint8_t kIdentAgain = 0x0D;
inline constexpr std::uint8_t kUncheckedIdent = 0x0E;
inline constexpr std::uint8_t kUncheckedRawIdent = 0x0F;
inline constexpr std::uint8_t kOpenKeptParenthesis = 0x10;
inline constexpr std::uint8_t kOpenKeptBrace = 0x11;
inline constexpr std::uint8_t kOpenKeptBracket = 0x12;
inline constexpr std::uint8_t kOpenKeptNone = 0x13;
inline constexpr std::uint8_t kKeptGroupAgain = 0x14;
inline constexpr std::uint8_t kKeptGroupLast = 0x15;
inline constexpr std::uint8_t kTakeKept = 0x16;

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

// Encodes the core's answer in the output layout above. From the text come the literals
// (those `is_single_literal` accepts; others travel alone) and every group whose contents,
// all the way down, carry the call site and can be spelled as text; the identifiers and
// punctuation of the other groups travel alone, since a tree taken from the parse would only
// be handed back to the compiler to be converted again. Inside the text, an identifier is
// ASCII and not `$crate`, a `'` starts a lifetime, and a joint punct is followed by another
// punct of the text (and a `/` not by `/` or `*`). Raises InternalError for an empty text,
// an ASCII identifier that `Ident::new` would refuse (a letter or `_`, then letters, digits
// and `_`; a raw one not `_`, `crate`, `self`, `super` or `Self`), a punct that is not one
// punctuation character, or a text of 4 GiB or more: such a token is a bug in the core.
// Non-ASCII identifiers are left to the compiler to check. An identifier met before in the
// same answer (same text, same rawness) is sent as its index; a group of two trees or more
// that the bridge would build a second time (same delimiter, same contents and spans), or a
// group of four tokens or more that the text would hold a second time, as a copy of the
// first.
std::vector<std::uint8_t> encode_output(const TokenStream& tokens);

// Decodes an output buffer as the bridge does, parsing its text with the core's lexer (which
// splits spacing as the compiler's does for the tokens `encode_output` puts there). For
// tests and the fuzzer. Fails with "malformed token buffer: <what>" on the faults
// `decode_tokens` reports, on text that does not lex, and when the instructions take more or
// fewer trees than the text holds, and past `max_depth` nested groups.
Result<TokenStream> decode_output(std::span<const std::uint8_t> bytes,
                                  std::size_t max_depth = wire::kMaxGroupDepth);

}  // namespace fenk::syntax
