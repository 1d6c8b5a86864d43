#!/bin/sh
# A long run of the data-file fuzz target, by hand: builds it in build/fuzz (clang,
# sanitizers), runs a fixed number of inputs over a copy of the seed corpus and
# prints inputs, time, coverage and any crash. The test command's short run stays
# in tests/fuzz/run_fuzz.sh.
# Usage: scripts/fuzz_long.sh [INPUTS]   (default 10000000)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
inputs=${1:-10000000}
build="$root/build/fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DTOCKLE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target fuzz_data_file >/dev/null
binary=$(find "$build" -type f -executable -name fuzz_data_file | head -n 1)

work=$(mktemp -d "${TMPDIR:-/tmp}/tockle-fuzz-long-XXXXXX")
mkdir "$work/corpus"
started=$(date +%s)
status=0
"$binary" -runs="$inputs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" \
  "$work/corpus" "$root/tests/fuzz/corpus" >"$work/log" 2>&1 || status=$?
seconds=$(($(date +%s) - started))

grep -E '^stat::|DONE' "$work/log" | tail -n 7
echo "inputs asked: $inputs, wall time: ${seconds} s, exit status: $status"
crashes=$(find "$work" -maxdepth 1 -name 'crash-*' -o -maxdepth 1 -name 'leak-*' -o -maxdepth 1 -name 'timeout-*' | wc -l)
echo "crash, leak and time-out inputs: $crashes"
if [ "$status" -ne 0 ] || [ "$crashes" -ne 0 ]; then
  echo "kept in $work" >&2
  exit 1
fi
rm -rf "$work"
