#pragma once
// Where the compiler's calls enter the core: the four derive entry points, their failure
// output, and the one C entry point the proc-macro bridge calls.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "syntax/ast.h"
#include "syntax/env.h"
#include "syntax/tokens.h"
#include "syntax/wire.h"

namespace fenk::derive {

using syntax::Env;
using syntax::TokenStream;
using syntax::TokenTree;

// Each takes the tokens of one struct, enum or union definition and returns the one token
// stream handed back to the compiler: the generated code; on a generator failure the
// derive's placeholders and then the error's compile errors; when the input does not parse,
// the parse error's compile errors alone. Failures travel inside the output, never raised.
TokenStream expand_args(const TokenStream& input, const Env& env);
TokenStream expand_subcommand(const TokenStream& input, const Env& env);
TokenStream expand_value_enum(const TokenStream& input, const Env& env);
TokenStream expand_parser(const TokenStream& input, const Env& env);

// One `::core::compile_error! { "message" }` per message of `error`, in order: the path and
// `!` at the message's start span, the braces and the string literal at its end span.
TokenStream compile_error_tokens(const SpannedError& error);

// `placeholders`, then the compile errors of `error`.
TokenStream errors_with_placeholders(SpannedError error, TokenStream placeholders);

// The failure output of `#[derive(Parser)]`: the placeholders chosen by the input's shape
// (`data`, and for a struct `fields`) followed by the compile errors. A struct with named
// fields or a unit struct gets the Parser and Args placeholders, an enum the Parser and
// Subcommand ones, a tuple struct or a union none.
TokenStream parser_failure_output(const TokenTree& identifier, syntax::DataKind data,
                                  syntax::FieldsKind fields, SpannedError error);

// What the bridge asks for; the values are part of the C interface below.
enum class RequestKind : std::uint32_t {
  Args = 0,
  Subcommand = 1,
  ValueEnum = 2,
  Parser = 3,
  Roundtrip = 4,  // the input tokens unchanged, to prove the bridge lossless
};

// Decodes `input`, serves `kind` and returns the output tokens; a malformed input buffer or
// an unknown kind gives its compile error at the call site. May raise (InternalError,
// std::bad_alloc): callers go through `guarded_output`.
TokenStream serve_request(std::uint32_t kind, std::span<const std::uint8_t> input, const Env& env);

// The encoded compile error "internal error in the derive: <what>" at the call site, or
// nullopt when even that cannot be built (out of memory).
std::optional<std::vector<std::uint8_t>> internal_error_output(std::string_view what) noexcept;

// The noexcept boundary: runs `run` (returning a TokenStream) and encodes its tokens. Every
// exception becomes the one compile error of `internal_error_output`.
template <class Run>
std::optional<std::vector<std::uint8_t>> guarded_output(Run&& run) noexcept {
  try {
    return syntax::encode_output(run());
  } catch (const std::exception& e) {
    return internal_error_output(e.what());
  } catch (...) {
    return internal_error_output("unknown exception");
  }
}

// The stack a derive call runs on when its input nests past syntax::kInlineNestingDepth:
// deep enough that the parser's nesting limit, not the stack, ends any input, with headroom
// for sanitizer builds.
inline constexpr std::size_t kStackBytes = std::size_t{64} << 20;

// Runs `work(ctx)` on a thread of its own with a stack of kStackBytes and joins it before
// returning; nothing is shared but `ctx`. Gives false, having run nothing, when no thread
// can be started. `work` must not raise.
[[nodiscard]] bool run_on_large_stack(void (*work)(void*), void* ctx) noexcept;

// run_on_large_stack for a callable that must not raise.
template <class Work>
[[nodiscard]] bool run_on_large_stack_of(Work&& work) noexcept {
  using Callable = std::remove_reference_t<Work>;
  return run_on_large_stack([](void* p) { (*static_cast<Callable*>(p))(); }, &work);
}

}  // namespace fenk::derive

extern "C" {

// Answers one environment look-up for the core. Returns 1 and sets `*value`/`*value_len`
// when the variable is set and valid Unicode (the bytes stay owned by the bridge and valid
// until `fenk_expand` returns); returns 0 when it is unset or not Unicode.
typedef int (*fenk_env_fn)(void* ctx, const std::uint8_t* name, std::size_t name_len,
                           const std::uint8_t** value, std::size_t* value_len);

// Serves one derive call, on the caller's stack under syntax::kInlineNestingDepth, and again
// on a stack of its own (run_on_large_stack) under syntax::kMaxNestingDepth when the input
// nests deeper, so real code pays for no thread. `kind` is a `RequestKind`; `input` the wire buffer (wire.h)
// of the item. On return 1, `*out`/`*out_len` hold the output wire buffer, to be released with `fenk_free`; 0
// means no output could be built at all (out of memory). Never unwinds.
int fenk_expand(std::uint32_t kind, const std::uint8_t* input, std::size_t input_len, fenk_env_fn env,
                void* env_ctx, std::uint8_t** out, std::size_t* out_len) noexcept;

// Releases an output buffer of `fenk_expand` (null is allowed).
void fenk_free(std::uint8_t* data) noexcept;
}
