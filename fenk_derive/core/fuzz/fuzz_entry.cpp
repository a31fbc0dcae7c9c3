// Feeds arbitrary bytes to the core's front doors: as a wire buffer to the decoder and, when
// it decodes, to every entry point through the C boundary; and as Rust source to the lexer
// and, when it lexes, to every entry point (so the parser and generators see realistic
// input). No input may crash, hang, leak or trip a sanitizer, and every output must be a
// buffer the bridge can read back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "lib.h"
#include "syntax/lexer.h"
#include "syntax/wire.h"

namespace {

using fenk::derive::RequestKind;

int fuzz_env(void*, const std::uint8_t* name, std::size_t name_len, const std::uint8_t** value,
             std::size_t* value_len) {
  static constexpr std::string_view kName = "fuzz-tool";
  const std::string_view asked(reinterpret_cast<const char*>(name), name_len);
  if (asked == "CARGO_PKG_AUTHORS") return 0;  // one variable unset, the rest set
  *value = reinterpret_cast<const std::uint8_t*>(kName.data());
  *value_len = kName.size();
  return 1;
}

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "fuzz_entry: %s\n", what);
    std::abort();
  }
}

bool encodable(const fenk::syntax::TokenStream& tokens) {
  try {
    (void)fenk::syntax::encode_output(tokens);
    return true;
  } catch (const fenk::InternalError&) {
    return false;
  }
}

void expand_everything(const std::uint8_t* bytes, std::size_t size) {
  for (RequestKind kind : {RequestKind::Args, RequestKind::Subcommand, RequestKind::ValueEnum,
                           RequestKind::Parser, RequestKind::Roundtrip}) {
    std::uint8_t* out = nullptr;
    std::size_t out_len = 0;
    const int produced =
        fenk_expand(static_cast<std::uint32_t>(kind), bytes, size, fuzz_env, nullptr, &out, &out_len);
    check(produced == 1 && out != nullptr, "no output");
    // Output nests a few groups deeper than the input it embeds.
    auto back = fenk::syntax::decode_output(std::span<const std::uint8_t>(out, out_len),
                                            2 * fenk::syntax::wire::kMaxGroupDepth);
    check(back.ok(), "output does not decode");
    auto input = fenk::syntax::decode_tokens(std::span<const std::uint8_t>(bytes, size));
    // Tokens no compiler makes (an identifier `1a`) come back as the internal error instead.
    if (kind == RequestKind::Roundtrip && input.ok() && back.ok() && encodable(input.value())) {
      check(fenk::syntax::encode_tokens(back.value()) == std::vector<std::uint8_t>(bytes, bytes + size),
            "roundtrip changed the tokens");
    }
    fenk_free(out);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As a wire buffer: the decoder must answer, and what it takes must re-encode to itself.
  auto decoded = fenk::syntax::decode_tokens(std::span<const std::uint8_t>(data, size));
  if (decoded.ok()) {
    const std::vector<std::uint8_t> again = fenk::syntax::encode_tokens(decoded.value());
    check(again.size() == size && (size == 0 || std::memcmp(again.data(), data, size) == 0),
          "decode then encode changed the buffer");
    expand_everything(data, size);
  }

  // As Rust source.
  fenk::syntax::SourceMap map;
  auto lexed = fenk::syntax::lex(std::string_view(reinterpret_cast<const char*>(data), size), map);
  if (lexed.ok()) {
    const std::vector<std::uint8_t> buffer = fenk::syntax::encode_tokens(lexed.value());
    expand_everything(buffer.data(), buffer.size());
  }
  return 0;
}
