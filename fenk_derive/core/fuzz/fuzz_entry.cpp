// Feeds arbitrary bytes to the core's front doors (see fuzz_checks.h): no input may crash,
// hang, leak or trip a sanitizer, and every output must be a buffer the bridge can rebuild.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto broken = fenk::fuzz::run_fuzz_input(std::span<const std::uint8_t>(data, size))) {
    std::fprintf(stderr, "fuzz_entry: %s\n", broken->c_str());
    std::abort();
  }
  return 0;
}
