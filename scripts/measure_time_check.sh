#!/usr/bin/env bash
# Measures the online clock check: the time from its start to the clock being set against
# a server on 127.0.0.1 with a counting clock setter (native benchmark, no waits), and the
# CPU time Tockle.exe uses in 60 s hidden in the tray, offline, with the clock check off and
# with it on (its thread then waits for connectivity). Needs root for unshare -n.
# Usage: scripts/measure_time_check.sh [BENCH_BUILD_DIR] [CROSS_BUILD_DIR]
#        (defaults build/bench and build/x, built by the test command)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench="$(cd "${1:-$root/build/bench}" && pwd)"
build="$(cd "${2:-$root/build/x}" && pwd)"
for file in "$bench/tockle_bench" "$build/Tockle.exe" "$build/winprobe.exe"; do
  [[ -f "$file" ]] || {
    echo "missing $file: build the benchmark and cross trees first (scripts/test.sh or cmake --build)" >&2
    exit 1
  }
done

if [[ -z "${TOCKLE_OFFLINE_NAMESPACE:-}" ]]; then
  echo "Start of the check to the clock set, loopback server, no first wait (the program adds 5 s)"
  "$bench/tockle_bench" --benchmark_filter='BM_TimeCheck' --benchmark_min_time=1 2>/dev/null |
    sed -n 's/^BM_TimeCheckToClockSet_/  /p'
  # The Wine session in a network namespace with no network, Wine's services included: the
  # connectivity test asks them, and started outside they would see the host's network.
  TOCKLE_OFFLINE_NAMESPACE=1 exec unshare -n bash "$0" "$bench" "$build"
fi

source "$root/scripts/measure_lib.sh"
measure_start_wine
cp "$build/Tockle.exe" "$run_dir/"
ticks_per_second=$(getconf CLK_TCK)

connectivity_asked() { (($(grep -c 'InternetGetConnectedState (' "$run_dir/wine.log") >= $1)); }

# measure_offline OPTION6_TEXT LABEL: Tockle's CPU seconds over 60 s, hidden and offline.
measure_offline() {
  printf '[设置]\r\n显示=0\r\n6=%s\r\n' "$1" | iconv -f UTF-8 -t CP936 >"$run_dir/闹钟数据.INI"
  : >"$run_dir/wine.log"
  (cd "$run_dir" && WINEDEBUG=trace+wininet exec "$WINE64" Tockle.exe </dev/null >>"$run_dir/wine.log" 2>&1) &
  local pid=$!
  wine_env_track "$pid"
  probe wait TockleClock exists 30 >/dev/null
  probe idle TockleClock 30 >/dev/null
  if [[ "$1" == 1* ]]; then
    # Measured once the check's thread has asked twice: it is then in its offline loop.
    wine_env_wait_for 30 connectivity_asked 2 || {
      echo "the clock check is not waiting for connectivity" >&2
      exit 1
    }
  fi
  local before questions
  before=$(cpu_ticks "$pid")
  questions=$(grep -c 'InternetGetConnectedState (' "$run_dir/wine.log" || true)
  sleep 60
  local used=$(($(cpu_ticks "$pid") - before))
  questions=$(($(grep -c 'InternetGetConnectedState (' "$run_dir/wine.log" || true) - questions))
  probe close TockleClock >/dev/null
  wine_env_wait_gone "$pid" 30
  awk -v t="$used" -v hz="$ticks_per_second" -v q="$questions" -v label="$2" 'BEGIN {
    printf "  %s: %.2f s (%.2f%% of one core), connectivity asked %d times in the 60 s\n", label, t / hz, 100 * t / hz / 60, q }'
}

echo "CPU time over 60 s, hidden in the tray, offline"
measure_offline "0|每次开软件联网校对时间" "clock check off"
measure_offline "1|每次开软件联网校对时间" "clock check on "
