#!/bin/sh
# Kills a saving process at random moments (1,000 times unless told otherwise) and
# checks after each kill that the data file holds the old or the new list whole and
# that the next start leaves no temporary file. By hand; not part of the test command.
# Usage: scripts/kill_stress.sh [KILLS]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-1000}
build="$root/build/bench"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target kill_saves >/dev/null

folder=$(mktemp -d "${TMPDIR:-/tmp}/tockle-kill-XXXXXX")
trap 'rm -rf "$folder"' EXIT
started=$(date +%s)
status=0
"$build/kill_saves" "$kills" "$folder" || status=$?
echo "time: $(($(date +%s) - started)) s"
exit "$status"
