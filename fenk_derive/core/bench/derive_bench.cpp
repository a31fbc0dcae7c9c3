// Times the core alone on given derive inputs: each input file (Rust source of one item) is
// lexed and encoded once, then handed to `fenk_expand` as the bridge hands it, over and over.
//
//   fenk_derive_bench [--rounds R] [--calls C] KIND:UNITS:FILE...
//
// KIND is args, subcommand, value_enum or parser; UNITS what the time is divided by (the
// structs or variants the item stands for). Prints one line per input:
//   core <file> <median µs per unit> <first quartile> <third quartile> <output bytes>
// over R rounds of C calls each, after one warm-up call (a compiler process runs many derives,
// so what counts is the steady cost of one).

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lib.h"
#include "syntax/lexer.h"
#include "syntax/wire.h"

namespace {

using fenk::derive::RequestKind;

struct Input {
  std::string file;
  RequestKind kind = RequestKind::Parser;
  double units = 1;
  std::vector<std::uint8_t> wire;
};

int bench_env(void*, const std::uint8_t*, std::size_t, const std::uint8_t** value, std::size_t* value_len) {
  static constexpr std::string_view kValue = "bench";
  *value = reinterpret_cast<const std::uint8_t*>(kValue.data());
  *value_len = kValue.size();
  return 1;
}

[[noreturn]] void die(const std::string& why) {
  std::fprintf(stderr, "fenk_derive_bench: %s\n", why.c_str());
  std::exit(2);
}

bool parse_kind(std::string_view text, RequestKind& kind) {
  if (text == "args")
    kind = RequestKind::Args;
  else if (text == "subcommand")
    kind = RequestKind::Subcommand;
  else if (text == "value_enum")
    kind = RequestKind::ValueEnum;
  else if (text == "parser")
    kind = RequestKind::Parser;
  else
    return false;
  return true;
}

Input load(const std::string& spec) {
  const std::size_t a = spec.find(':');
  const std::size_t b = a == std::string::npos ? a : spec.find(':', a + 1);
  if (b == std::string::npos) die("expected KIND:UNITS:FILE, got " + spec);
  Input input;
  if (!parse_kind(std::string_view(spec).substr(0, a), input.kind)) die("unknown kind in " + spec);
  input.units = std::atof(spec.substr(a + 1, b - a - 1).c_str());
  if (input.units <= 0) die("UNITS must be positive in " + spec);
  input.file = spec.substr(b + 1);
  std::ifstream in(input.file, std::ios::binary);
  if (!in) die("cannot read " + input.file);
  std::stringstream text;
  text << in.rdbuf();
  fenk::syntax::SourceMap map;
  auto tokens = fenk::syntax::lex(text.str(), map);
  if (!tokens.ok()) die(input.file + " does not lex");
  input.wire = fenk::syntax::encode_tokens(tokens.value());
  return input;
}

std::size_t expand_once(const Input& input) {
  std::uint8_t* out = nullptr;
  std::size_t len = 0;
  if (fenk_expand(static_cast<std::uint32_t>(input.kind), input.wire.data(), input.wire.size(), bench_env,
                  nullptr, &out, &len) != 1)
    die("no output for " + input.file);
  fenk_free(out);
  return len;
}

double quantile(std::vector<double> xs, double q) {
  std::sort(xs.begin(), xs.end());
  const double at = q * static_cast<double>(xs.size() - 1);
  const auto lo = static_cast<std::size_t>(at);
  const std::size_t hi = std::min(lo + 1, xs.size() - 1);
  return xs[lo] + (xs[hi] - xs[lo]) * (at - static_cast<double>(lo));
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 15;
  int calls = 200;
  std::vector<Input> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--rounds" || arg == "--calls") && i + 1 < argc) {
      (arg == "--rounds" ? rounds : calls) = std::max(1, std::atoi(argv[++i]));
    } else {
      inputs.push_back(load(argv[i]));
    }
  }
  if (inputs.empty()) die("usage: fenk_derive_bench [--rounds R] [--calls C] KIND:UNITS:FILE...");
  for (const Input& input : inputs) {
    const std::size_t bytes = expand_once(input);
    std::vector<double> per_unit;
    for (int r = 0; r < rounds; ++r) {
      const auto start = std::chrono::steady_clock::now();
      for (int c = 0; c < calls; ++c) expand_once(input);
      const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
      per_unit.push_back(took.count() / calls / input.units);
    }
    std::printf("core %s %.2f %.2f %.2f %zu\n", input.file.c_str(), quantile(per_unit, 0.5),
                quantile(per_unit, 0.25), quantile(per_unit, 0.75), bytes);
  }
  return 0;
}
