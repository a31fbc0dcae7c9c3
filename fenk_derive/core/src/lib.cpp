/*
 * Serves one derive request from wire bytes to wire bytes. `fenk_expand` wraps the C callback as
 * an `Env` and runs `serve_request` inside `guarded_output`, which decodes the bytes, parses them,
 * calls the generator for the request kind and encodes the result. Parse and generator errors come
 * back as ordinary tokens, while exceptions are caught at that boundary and become a compile error
 * too. Input that crosses the inline nesting limit is served again from the same bytes on a larger
 * stack.
 */
#include "lib.h"

#include <pthread.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "derives/generators.h"
#include "placeholders.h"
#include "syntax/literals.h"
#include "syntax/parser.h"
#include "syntax/quote.h"

namespace fenk::derive {

using syntax::DataKind;
using syntax::FieldsKind;
using syntax::ParsedInput;

namespace {

using Generator = Result<TokenStream> (*)(const ParsedInput&, const Env&);

// Steps shared by the four entry points; `fail` builds the failure output from the parsed
// input and the generator's error. The parsed input views `input` rather than copying it.
template <class Fail>
TokenStream expand_with(std::shared_ptr<const TokenStream> input, const Env& env, Generator generate,
                        Fail&& fail) {
  // A parse failure returns without calling `fail`, because the placeholders need an identifier
  // that only a parsed input has.
  auto parsed = syntax::parse_derive_input(std::move(input));
  if (!parsed.ok()) return compile_error_tokens(parsed.error());
  auto generated = generate(parsed.value(), env);
  if (generated.ok()) return generated.take();
  return fail(parsed.value(), generated.take_error());
}

TokenStream expand_args_of(std::shared_ptr<const TokenStream> input, const Env& env) {
  return expand_with(std::move(input), env, generate_args, [](const ParsedInput& parsed, SpannedError error) {
    return errors_with_placeholders(std::move(error), args_placeholder(parsed.ident));
  });
}

TokenStream expand_subcommand_of(std::shared_ptr<const TokenStream> input, const Env& env) {
  return expand_with(
      std::move(input), env, generate_subcommand, [](const ParsedInput& parsed, SpannedError error) {
        return errors_with_placeholders(std::move(error), subcommand_placeholder(parsed.ident));
      });
}

TokenStream expand_value_enum_of(std::shared_ptr<const TokenStream> input, const Env& env) {
  return expand_with(
      std::move(input), env, generate_value_enum, [](const ParsedInput& parsed, SpannedError error) {
        return errors_with_placeholders(std::move(error), value_enum_placeholder(parsed.ident));
      });
}

TokenStream expand_parser_of(std::shared_ptr<const TokenStream> input, const Env& env) {
  return expand_with(
      std::move(input), env, generate_parser, [](const ParsedInput& parsed, SpannedError error) {
        return parser_failure_output(parsed.ident, parsed.data, parsed.fields.kind, std::move(error));
      });
}

// The core's view of the bridge's environment callback.
class BridgeEnv final : public Env {
 public:
  BridgeEnv(fenk_env_fn fn, void* ctx) : fn_(fn), ctx_(ctx) {}

  // The value is copied out, so the result does not depend on the bridge's memory. Length is
  // tested before the pointer: a variable set to nothing may come with a null `value` and still
  // gives an empty string, whereas null with a non-zero length counts as unset, as does a missing
  // callback.
  std::optional<std::string> var(std::string_view name) const override {
    if (fn_ == nullptr) return std::nullopt;
    const std::uint8_t* value = nullptr;
    std::size_t len = 0;
    if (fn_(ctx_, reinterpret_cast<const std::uint8_t*>(name.data()), name.size(), &value, &len) == 0)
      return std::nullopt;
    if (len == 0) return std::string();
    if (value == nullptr) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(value), len);
  }

 private:
  fenk_env_fn fn_;
  void* ctx_;
};

}  // namespace

// The copy gives the parsed input an owner to share, which a caller's reference cannot offer.
// `serve_request` avoids it by moving its decoded tokens into the shared pointer.
TokenStream expand_args(const TokenStream& input, const Env& env) {
  return expand_args_of(std::make_shared<const TokenStream>(input), env);
}

TokenStream expand_subcommand(const TokenStream& input, const Env& env) {
  return expand_subcommand_of(std::make_shared<const TokenStream>(input), env);
}

TokenStream expand_value_enum(const TokenStream& input, const Env& env) {
  return expand_value_enum_of(std::make_shared<const TokenStream>(input), env);
}

TokenStream expand_parser(const TokenStream& input, const Env& env) {
  return expand_parser_of(std::make_shared<const TokenStream>(input), env);
}

TokenStream compile_error_tokens(const SpannedError& error) {
  TokenStream out;
  // Using both spans lets rustc underline the whole offending range, since it joins the first and
  // last tokens of the macro call.
  for (const ErrorMessage& m : error.messages) {
    TokenTree message = TokenTree::group(
        syntax::Delimiter::Brace, {TokenTree::literal(syntax::string_literal_text(m.message), m.end)}, m.end);
    append(out, syntax::quote(m.start, "::core::compile_error! #message", {{"message", std::move(message)}}));
  }
  return out;
}

TokenStream errors_with_placeholders(SpannedError error, TokenStream placeholders) {
  TokenStream out = std::move(placeholders);
  append(out, compile_error_tokens(error));
  return out;
}

TokenStream parser_failure_output(const TokenTree& identifier, DataKind data, FieldsKind fields,
                                  SpannedError error) {
  TokenStream placeholders;
  switch (data) {
    case DataKind::Struct:
      switch (fields) {
        case FieldsKind::Named:
        case FieldsKind::Unit:
          placeholders = parser_placeholder(identifier);
          append(placeholders, args_placeholder(identifier));
          break;
        case FieldsKind::Unnamed:
          break;
      }
      break;
    case DataKind::Enum:
      placeholders = parser_placeholder(identifier);
      append(placeholders, subcommand_placeholder(identifier));
      break;
    case DataKind::Union:
      break;
  }
  return errors_with_placeholders(std::move(error), std::move(placeholders));
}

TokenStream serve_request(std::uint32_t kind, std::span<const std::uint8_t> input, const Env& env) {
  auto decoded = syntax::decode_tokens(input);
  if (!decoded.ok()) return compile_error_tokens(decoded.error());
  // Answered ahead of the parser, so even tokens that form no valid item come back unchanged.
  if (static_cast<RequestKind>(kind) == RequestKind::Roundtrip) return decoded.take();
  // Moved, not copied: the parsed input views these tokens.
  auto tokens = std::make_shared<const TokenStream>(decoded.take());
  switch (static_cast<RequestKind>(kind)) {
    case RequestKind::Args:
      return expand_args_of(std::move(tokens), env);
    case RequestKind::Subcommand:
      return expand_subcommand_of(std::move(tokens), env);
    case RequestKind::ValueEnum:
      return expand_value_enum_of(std::move(tokens), env);
    case RequestKind::Parser:
      return expand_parser_of(std::move(tokens), env);
    case RequestKind::Roundtrip:
      break;
  }
  // `RequestKind` has a fixed underlying type, so casting any 32-bit value to it is defined; a
  // kind of 9 matches no case and ends here, after its input has been decoded.
  throw InternalError("unknown request kind " + std::to_string(kind));
}

// Building the message allocates and may itself throw; the catch keeps that from leaving a
// `noexcept` function, which would terminate the process.
std::optional<std::vector<std::uint8_t>> internal_error_output(std::string_view what) noexcept {
  try {
    return syntax::encode_output(compile_error_tokens(
        SpannedError::at(call_site, "internal error in the derive: " + std::string(what))));
  } catch (...) {
    return std::nullopt;
  }
}

bool run_on_large_stack(void (*work)(void*), void* ctx) noexcept {
  // pthreads pass a single pointer, so function and context travel together. `call` lives in this
  // frame, which works only because the thread is joined before returning.
  struct Call {
    void (*work)(void*);
    void* ctx;
  } call{work, ctx};
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  const auto body = [](void* p) -> void* {
    const Call* c = static_cast<const Call*>(p);
    c->work(c->ctx);
    return nullptr;
  };
  pthread_t thread;
  // If the stack size is refused, `&&` stops before a thread is created, so `work` never runs on a
  // default-sized stack. The size is 64 << 20 = 67108864 bytes.
  const bool started =
      pthread_attr_setstacksize(&attr, kStackBytes) == 0 && pthread_create(&thread, &attr, body, &call) == 0;
  pthread_attr_destroy(&attr);
  if (started) pthread_join(thread, nullptr);
  return started;
}

}  // namespace fenk::derive

extern "C" int fenk_expand(std::uint32_t kind, const std::uint8_t* input, std::size_t input_len,
                           fenk_env_fn env, void* env_ctx, std::uint8_t** out,
                           std::size_t* out_len) noexcept {
  using namespace fenk::derive;
  *out = nullptr;
  *out_len = 0;
  const BridgeEnv bridge_env(env, env_ctx);
  const std::span<const std::uint8_t> bytes(input_len == 0 ? nullptr : input, input_len);
  // Consumes nothing it refers to, so it can run twice; each run decodes the bytes afresh.
  const auto serve = [&] { return serve_request(kind, bytes, bridge_env); };
  std::optional<std::vector<std::uint8_t>> output;
  bool deep = false;
  {
    // A thread costs more than a shallow derive (a fresh stack and allocator arena to fault
    // in), so only input that needs the stack pays for one.
    const fenk::syntax::NestingLimitScope inline_limit(fenk::syntax::kInlineNestingDepth);
    output = guarded_output(serve);
    // Has to be read while the scope object still exists.
    deep = inline_limit.crossed();
  }
  if (deep) {
    // Without a thread, the answer under the inline limit stands.
    std::optional<std::vector<std::uint8_t>> again;
    // The full limit is opened inside the callable, on the new thread, after the inline scope has
    // ended. The lambda is `noexcept` because nothing may be thrown out of a thread's start
    // routine.
    const bool ran = run_on_large_stack_of([&]() noexcept {
      const fenk::syntax::NestingLimitScope full_limit(fenk::syntax::kMaxNestingDepth);
      again = guarded_output(serve);
    });
    // The second answer replaces the first even when it is nullopt, in which case the call returns
    // 0 and not the inline-limit result.
    if (ran) output = std::move(again);
  }
  if (!output) return 0;
  // malloc, not new[]: a zero-length answer still needs a non-null, freeable pointer.
  auto* data = static_cast<std::uint8_t*>(std::malloc(output->empty() ? 1 : output->size()));
  // `*out` and `*out_len` still hold the null and 0 set on entry, as on the other failure return.
  if (data == nullptr) return 0;
  // `memcpy` must not be given a null source even for zero bytes, and an empty vector's `data()`
  // may be null.
  if (!output->empty()) std::memcpy(data, output->data(), output->size());
  *out = data;
  *out_len = output->size();
  return 1;
}

// Must stay paired with the `malloc` in `fenk_expand`.
extern "C" void fenk_free(std::uint8_t* data) noexcept {
  std::free(data);
}
