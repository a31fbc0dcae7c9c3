#!/usr/bin/env bash
# Runs every test: the C++ core's suites through CTest, then the Rust tests through cargo,
# and closes with one summary line over both.
set -euo pipefail
cd "$(dirname "$0")"
build=${FENK_BUILD_DIR:-build/core}
jobs=$(nproc 2>/dev/null || echo 8)
log=$(mktemp)
trap 'rm -f "$log"' EXIT

cmake -S fenk_derive/core -B "$build" -DFENK_WERROR="${FENK_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs" | tee "$log"
cargo test --workspace 2>&1 | tee -a "$log"

cpp_passed=$(sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\2 \1/p' "$log" |
  awk '{ print $1 - $2 }')
read -r rust_passed rust_failed < <(sed -n 's/^test result: [a-zA-Z]*\. \([0-9]*\) passed; \([0-9]*\) failed.*/\1 \2/p' "$log" |
  awk '{ p += $1; f += $2 } END { print p + 0, f + 0 }')
echo "all: $((cpp_passed + rust_passed)) passed, $rust_failed failed"
