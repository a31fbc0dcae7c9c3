#pragma once
// What the fuzz target checks for one input, shared with the C++ suites (which replay the
// regression corpus through it): no crash, no hang, and every output a buffer the bridge can
// read back and rebuild into compiler tokens.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "syntax/tokens.h"

namespace fenk::fuzz {

// Why the bridge would refuse to rebuild `tokens` (the first offending token, printed), or
// nullopt when every token passes its rules: a literal is exactly one literal token (a
// number may carry a leading `-`); an identifier is a word (`$crate` too; no raw `_`,
// `self`, `Self`, `super` or `crate`; beyond ASCII, letters and digits as Unicode classes
// them); a punct is one of the characters the compiler's `Punct` takes; all text UTF-8.
std::optional<std::string> rebuild_refusal(const syntax::TokenStream& tokens);

// `tokens` with pieces put in invisible groups the way macro_rules fragments arrive: bit 0 of
// `mode` wraps literals (`$l:literal`), bit 1 lifetimes (`$l:lifetime`), bit 2 what follows
// an `=` up to the next `,` (`$e:expr`), bit 3 what follows a `:` up to the next `,`, `=` or
// `>` (`$t:ty`). Every token keeps its span; the groups take their first token's.
syntax::TokenStream wrap_in_fragments(syntax::TokenStream tokens, std::uint8_t mode);

// Runs one fuzz input, when its tokens pass the rebuild rules (the compiler hands over no
// others): as a wire buffer (decoded, re-encoded to itself, expanded by every
// entry point) and as Rust source (lexed, expanded plainly and with the fragment wrapping the
// input's next-to-last byte selects), in the environment its last byte selects (two bits for
// each of CARGO_PKG_NAME, _VERSION, _AUTHORS, _DESCRIPTION: unset, empty, Unicode, authors
// with `:` and `<>`). Gives the first broken rule, or nullopt.
std::optional<std::string> run_fuzz_input(std::span<const std::uint8_t> data);

}  // namespace fenk::fuzz
