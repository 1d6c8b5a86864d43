#!/bin/sh
# Runs an already built libFuzzer target over a copy of the seed corpus for a
# bounded time; builds nothing.
# Usage: run_fuzz.sh FUZZER_BINARY [SECONDS]   (the two may also come in the other order)
set -eu

case "${1:-}" in
  ''|*[!0-9]*) binary=${1:-}; seconds=${2:-30} ;;
  *) seconds=$1; binary=${2:-} ;;
esac
if [ -z "$binary" ] || [ ! -x "$binary" ]; then
  echo "usage: $0 FUZZER_BINARY [SECONDS]" >&2
  exit 2
fi

corpus=$(cd "$(dirname "$0")/corpus" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tockle-fuzz-run-XXXXXX")
mkdir "$work/corpus"

status=0
"$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/corpus" "$corpus" || status=$?

if [ "$status" -ne 0 ]; then
  echo "fuzzer failed (exit $status); crash inputs kept in $work" >&2
  exit "$status"
fi
rm -rf "$work"
