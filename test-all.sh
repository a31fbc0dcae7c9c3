#!/usr/bin/env bash
# Runs every test: the C++ core's suites through CTest, then the Rust tests through cargo.
set -euo pipefail
cd "$(dirname "$0")"
build=${FENK_BUILD_DIR:-build/core}
jobs=$(nproc 2>/dev/null || echo 8)
cmake -S fenk_derive/core -B "$build" -DFENK_WERROR="${FENK_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
cargo test --workspace
