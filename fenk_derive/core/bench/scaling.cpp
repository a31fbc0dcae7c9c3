// How the derive's cost grows with its input: time and peak memory of one call through the C
// entry point, for inputs growing in width (fields, variants), in depth (nested types, nested
// bindings in an attribute value) and in both (nested options around a wide tuple). Each size
// runs in a process of its own, so that its peak resident set is its own. Prints a markdown
// table; bench/scaling.md keeps the figures. Not a test: nothing here passes or fails.
//
//   cmake --build build/core --target fenk_bench_scaling && build/core/fenk_bench_scaling

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lib.h"
#include "syntax/lexer.h"
#include "syntax/wire.h"

namespace {

using fenk::derive::RequestKind;

std::string repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

std::string fields(int n) {
  std::string src = "struct S {\n";
  for (int i = 0; i < n; ++i) {
    src += "    /// Field number " + std::to_string(i) + ".\n    #[arg(long)]\n    field_" +
           std::to_string(i) + ": Option<u32>,\n";
  }
  return src + "}\n";
}

std::string variants(int n) {
  std::string src = "enum E {\n";
  for (int i = 0; i < n; ++i) {
    src += "    /// Variant number " + std::to_string(i) + ".\n    Variant" + std::to_string(i) +
           " { #[arg(long)] x: u8 },\n";
  }
  return src + "}\n";
}

std::string nested_types(int depth) {
  return "struct S {\n    #[arg(skip)]\n    a: " + repeat("Option<", depth) + "u8" + repeat(">", depth) +
         ",\n}\n";
}

std::string nested_bindings(int depth) {
  return "struct S {\n    #[arg(long, default_value_t = f::<" + repeat("A<", depth) + "u8" +
         repeat("> = u8", depth) + ">())]\n    a: u8,\n}\n";
}

std::string options_around_tuple(int depth, int width) {
  return "struct S {\n    #[arg(skip)]\n    a: " + repeat("Option<", depth) + "(" + repeat("u8, ", width) +
         ")" + repeat(">", depth) + ",\n}\n";
}

struct Case {
  std::string family;
  std::string size;
  RequestKind kind;
  std::string source;
};

struct Figures {
  double median_ms = 0;
  long peak_kb = 0;   // the process's peak resident set
  long added_kb = 0;  // how much the derive calls raised it over what the input took
  std::size_t errors = 0;
};

long peak_rss_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Runs the case `runs` times (in this process) and measures it.
Figures measure(const Case& c, int runs) {
  fenk::syntax::SourceMap map;
  auto lexed = fenk::syntax::lex(c.source, map);
  if (!lexed.ok()) {
    std::fprintf(stderr, "%s %s does not lex\n", c.family.c_str(), c.size.c_str());
    std::exit(2);
  }
  const std::vector<std::uint8_t> input = fenk::syntax::encode_tokens(lexed.value());
  lexed = fenk::syntax::TokenStream{};
  const long before = peak_rss_kb();
  std::vector<double> times;
  Figures f;
  for (int r = 0; r < runs; ++r) {
    std::uint8_t* out = nullptr;
    std::size_t len = 0;
    const auto start = std::chrono::steady_clock::now();
    fenk_expand(static_cast<std::uint32_t>(c.kind), input.data(), input.size(), nullptr, nullptr, &out, &len);
    const auto stop = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    if (r == 0) {
      auto tokens = fenk::syntax::decode_output(std::span<const std::uint8_t>(out, len),
                                                2 * fenk::syntax::wire::kMaxGroupDepth);
      if (tokens.ok()) {
        for (const auto& t : tokens.value()) f.errors += t.is_ident("compile_error") ? 1 : 0;
      }
    }
    fenk_free(out);
  }
  std::sort(times.begin(), times.end());
  f.median_ms = times[times.size() / 2];
  f.peak_kb = peak_rss_kb();
  f.added_kb = f.peak_kb - before;
  return f;
}

}  // namespace

int main() {
  std::vector<Case> cases;
  for (int n : {100, 1000, 5000})
    cases.push_back({"fields", std::to_string(n), RequestKind::Parser, fields(n)});
  for (int n : {1000, 4000})
    cases.push_back({"variants", std::to_string(n), RequestKind::Subcommand, variants(n)});
  for (int d : {10, 100, 1000})
    cases.push_back({"nested types", std::to_string(d), RequestKind::Args, nested_types(d)});
  for (int d : {500, 1000, 2000, 5000, 10000, 20000})
    cases.push_back({"nested bindings", std::to_string(d), RequestKind::Args, nested_bindings(d)});
  for (int d : {1, 16, 64, 126}) {
    cases.push_back({"options around a 50,000-tuple", std::to_string(d), RequestKind::Args,
                     options_around_tuple(d, 50000)});
  }

  std::printf("| input | size | source KB | median ms | peak RSS MB | added by the derive MB | errors |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
  for (const Case& c : cases) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return 1;
    const pid_t child = fork();
    if (child == 0) {
      close(pipe_fds[0]);
      const int runs = c.source.size() > 100000 ? 3 : 7;
      const Figures f = measure(c, runs);
      if (write(pipe_fds[1], &f, sizeof f) != static_cast<ssize_t>(sizeof f)) _exit(3);
      _exit(0);
    }
    close(pipe_fds[1]);
    Figures f;
    const bool got = read(pipe_fds[0], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
    close(pipe_fds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double source_kb = static_cast<double>(c.source.size()) / 1024.0;
    if (!got || !WIFEXITED(status)) {
      std::printf("| %s | %s | %.0f | died (%s %d) | %.0f | | |\n", c.family.c_str(), c.size.c_str(),
                  source_kb, WIFSIGNALED(status) ? "signal" : "status",
                  WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status),
                  static_cast<double>(usage.ru_maxrss) / 1024.0);
    } else {
      std::printf("| %s | %s | %.0f | %.2f | %.1f | %.1f | %zu |\n", c.family.c_str(), c.size.c_str(),
                  source_kb, f.median_ms, static_cast<double>(f.peak_kb) / 1024.0,
                  static_cast<double>(f.added_kb) / 1024.0, f.errors);
    }
    std::fflush(stdout);
  }
  return 0;
}
