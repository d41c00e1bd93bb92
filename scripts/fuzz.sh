#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in their own folder and runs one of them.
#
#   scripts/fuzz.sh                 run getData_fuzz for 60 s
#   scripts/fuzz.sh 600             run it for 600 s
#   scripts/fuzz.sh --smoke         only replay the committed seed corpus (a few seconds)
#   FUZZ_TARGET=getData_fuzz FUZZ_BUILD_DIR=build/fuzz-mine FUZZ_MAX_LEN=4096 scripts/fuzz.sh 600
#
# The seed corpus lives in tests/fuzz/corpus/<target>/ and is never written to; the growing corpus and
# any crash files go to build/fuzz/corpus-<target>/ and build/fuzz/artifacts/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
target="${FUZZ_TARGET:-getData_fuzz}"
seeds="$root/tests/fuzz/corpus/${target%_fuzz}"
mode="${1:-60}"

cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "$target"

mkdir -p "$build/corpus-$target" "$build/artifacts"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
if [ "$mode" = "--smoke" ]; then
  exec "$build/$target" -runs=0 "$seeds"
fi
exec "$build/$target" -max_total_time="$mode" -max_len="${FUZZ_MAX_LEN:-65536}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$build/artifacts/" "$build/corpus-$target" "$seeds"
