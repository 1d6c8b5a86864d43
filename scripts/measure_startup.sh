#!/usr/bin/env bash
# Measures, under the same Wine in a private Xvfb: start to first paint of Tockle.exe against
# a minimal static Win32 window (median of 5, and the ratio), resident memory of both after
# 10 s, and the CPU time Tockle uses in 60 s while hidden in the tray.
# Usage: scripts/measure_startup.sh [CROSS_BUILD_DIR]   (default build/x, built by the test command)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build/x}" && pwd)"
for exe in Tockle.exe minimal_window.exe winprobe.exe; do
  [[ -f "$build/$exe" ]] || {
    echo "missing $build/$exe: build the cross tree first (scripts/test.sh or cmake --build)" >&2
    exit 1
  }
done

source "$root/scripts/measure_lib.sh"
measure_start_wine
cp "$build/Tockle.exe" "$build/minimal_window.exe" "$run_dir/"
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "Start to first paint (ms, process creation to a visible, fully painted window; warm wineserver)"
tockle_times=()
minimal_times=()
for round in 1 2 3 4 5; do
  tockle_times+=("$(probe paint-time "$(winepath_of "$run_dir/Tockle.exe")" TockleClock)")
  minimal_times+=("$(probe paint-time "$(winepath_of "$run_dir/minimal_window.exe")" TockleMinimalWindow)")
  echo "  round $round: Tockle ${tockle_times[-1]}, minimal window ${minimal_times[-1]}"
done
tockle_median=$(printf '%s\n' "${tockle_times[@]}" | median)
minimal_median=$(printf '%s\n' "${minimal_times[@]}" | median)
echo "  median: Tockle $tockle_median ms, minimal window $minimal_median ms," \
  "ratio $(awk -v a="$tockle_median" -v b="$minimal_median" 'BEGIN { printf "%.2f", a / b }')"

# spawn EXE CLASS: starts the exe from the run folder and waits for its window.
spawn() {
  (cd "$run_dir" && exec "$WINE64" "$1" </dev/null >>"$run_dir/wine.log" 2>&1) &
  spawned=$!
  wine_env_track "$spawned"
  probe wait "$2" exists 30 >/dev/null
}
resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

echo "Resident memory 10 s after start"
spawn Tockle.exe TockleClock
tockle_pid=$spawned
spawn minimal_window.exe TockleMinimalWindow
minimal_pid=$spawned
sleep 10
echo "  Tockle $(($(resident_kib "$tockle_pid") / 1024)) MiB, minimal window $(($(resident_kib "$minimal_pid") / 1024)) MiB"
probe close TockleClock >/dev/null
probe close TockleMinimalWindow >/dev/null
wine_env_wait_gone "$tockle_pid" 30
wine_env_wait_gone "$minimal_pid" 30

echo "CPU time over 60 s while hidden in the tray"
printf '[设置]\r\n显示=0\r\n' | iconv -f UTF-8 -t CP936 >"$run_dir/闹钟数据.INI"
spawn Tockle.exe TockleClock
probe idle TockleClock 30 >/dev/null
server_pid=$(prefix_wineserver_pid)
ticks_per_second=$(getconf CLK_TCK)
tockle_before=$(cpu_ticks "$spawned")
server_before=$( [[ -n "$server_pid" ]] && cpu_ticks "$server_pid" || echo 0)
sleep 60
tockle_used=$(($(cpu_ticks "$spawned") - tockle_before))
server_used=$(( $( [[ -n "$server_pid" ]] && cpu_ticks "$server_pid" || echo 0) - server_before))
awk -v t="$tockle_used" -v s="$server_used" -v hz="$ticks_per_second" 'BEGIN {
  printf "  Tockle %.2f s (%.2f%% of one core); its wineserver %.2f s\n", t / hz, 100 * t / hz / 60, s / hz }'
probe close TockleClock >/dev/null
wine_env_wait_gone "$spawned" 30
