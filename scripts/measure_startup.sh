#!/usr/bin/env bash
# Measures, under the same Wine in a private Xvfb: start to first paint of Tockle.exe against
# a minimal static Win32 window and resident memory of both 10 s after start (medians of
# alternating rounds, and the ratios), then the CPU time Tockle uses in 60 s while hidden in
# the tray. An earlier build given as a second argument is measured in the same rounds, so
# that before and after see the same machine load.
# Usage: scripts/measure_startup.sh [CROSS_BUILD_DIR [EARLIER_TOCKLE_EXE]]
#        (default build/x, built by the test command)
#        TOCKLE_ROUNDS=N (default 7); TOCKLE_SKIP_IDLE=1 leaves out the 60 s idle reading.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build/x}" && pwd)"
earlier_exe="${2:-}"
rounds=${TOCKLE_ROUNDS:-7}
for exe in Tockle.exe minimal_window.exe winprobe.exe; do
  [[ -f "$build/$exe" ]] || {
    echo "missing $build/$exe: build the cross tree first (scripts/test.sh or cmake --build)" >&2
    exit 1
  }
done
[[ -z "$earlier_exe" || -f "$earlier_exe" ]] || {
  echo "missing $earlier_exe" >&2
  exit 1
}

source "$root/scripts/measure_lib.sh"
measure_start_wine
cp "$build/Tockle.exe" "$build/minimal_window.exe" "$run_dir/"
programs=(Tockle.exe minimal_window.exe)
if [[ -n "$earlier_exe" ]]; then
  cp "$earlier_exe" "$run_dir/Tockle_earlier.exe"
  programs+=(Tockle_earlier.exe)
fi
class_of() { [[ $1 == minimal_window.exe ]] && echo TockleMinimalWindow || echo TockleClock; }

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
fastest() { sort -g | head -n 1; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# in_round_order ROUND: the programs, turned by one place each round so none always goes first.
in_round_order() {
  local count=${#programs[@]} i
  for ((i = 0; i < count; i++)); do echo "${programs[(($1 + i) % count)]}"; done
}

echo "Start to first paint (ms, process creation to a visible, fully painted window; warm wineserver)"
declare -A paint_times=()
for ((round = 1; round <= rounds; round++)); do
  line="  round $round:"
  for program in $(in_round_order "$round"); do
    took=$(probe paint-time "$(winepath_of "$run_dir/$program")" "$(class_of "$program")")
    paint_times[$program]+="$took "
    line+=" $program $took"
  done
  echo "$line"
done
# The fastest round shows the start itself when other work on the machine slows some rounds.
for summary in median fastest; do
  declare -A paint_summary=()
  for program in "${programs[@]}"; do
    paint_summary[$program]=$(printf '%s\n' ${paint_times[$program]} | $summary)
  done
  minimal_paint=${paint_summary[minimal_window.exe]}
  echo "  $summary: minimal window $minimal_paint ms"
  for program in "${programs[@]}"; do
    [[ $program == minimal_window.exe ]] && continue
    echo "  $summary: $program ${paint_summary[$program]} ms, ratio $(ratio "${paint_summary[$program]}" "$minimal_paint")"
  done
done

# spawn EXE: starts the exe from the run folder and waits for its window.
spawn() {
  (cd "$run_dir" && exec "$WINE64" "$1" </dev/null >>"$run_dir/wine.log" 2>&1) &
  spawned=$!
  wine_env_track "$spawned"
  probe wait "$(class_of "$1")" exists 30 >/dev/null
}
resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# One Tockle at a time (a second start hands over to the first), each beside a minimal window.
echo "Resident memory 10 s after start (KiB)"
declare -A resident=()
for ((round = 1; round <= rounds; round++)); do
  line="  round $round:"
  for program in $(in_round_order "$round"); do
    [[ $program == minimal_window.exe ]] && continue
    spawn "$program"
    tockle_pid=$spawned
    spawn minimal_window.exe
    minimal_pid=$spawned
    sleep 10
    resident[$program]+="$(resident_kib "$tockle_pid") "
    resident[minimal_window.exe]+="$(resident_kib "$minimal_pid") "
    line+=" $program $(resident_kib "$tockle_pid") (minimal $(resident_kib "$minimal_pid"))"
    probe close TockleClock >/dev/null
    probe close TockleMinimalWindow >/dev/null
    wine_env_wait_gone "$tockle_pid" 30
    wine_env_wait_gone "$minimal_pid" 30
  done
  echo "$line"
done
minimal_resident=$(printf '%s\n' ${resident[minimal_window.exe]} | median)
echo "  median: minimal window $minimal_resident KiB"
for program in "${programs[@]}"; do
  [[ $program == minimal_window.exe ]] && continue
  value=$(printf '%s\n' ${resident[$program]} | median)
  echo "  median: $program $value KiB, ratio $(ratio "$value" "$minimal_resident")"
done

[[ "${TOCKLE_SKIP_IDLE:-0}" == 1 ]] && exit 0
echo "CPU time over 60 s while hidden in the tray"
printf '[设置]\r\n显示=0\r\n' | iconv -f UTF-8 -t CP936 >"$run_dir/闹钟数据.INI"
spawn Tockle.exe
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
