#!/usr/bin/env bash
# Fills the seed directory given (default build/fuzz/seeds) with the inputs the tests know:
# the golden expansion inputs, the diagnostic cases, the hand-written corpus and the
# regression corpus.
set -euo pipefail
cd "$(dirname "$0")/../../.."
out=${1:-build/fuzz/seeds}
mkdir -p "$out"
for f in fenk_derive/core/tests/golden/*.rs; do
  case "$f" in *.expanded.rs) continue ;; esac
  cp "$f" "$out/golden_$(basename "$f")"
done
for f in fenk/tests/ui/*.rs; do cp "$f" "$out/ui_$(basename "$f")"; done
for f in fenk_derive/core/fuzz/corpus/* fenk_derive/core/fuzz/regressions/*; do
  cp "$f" "$out/$(basename "$(dirname "$f")")_$(basename "$f")"
done
echo "$(ls "$out" | wc -l) seeds in $out"
