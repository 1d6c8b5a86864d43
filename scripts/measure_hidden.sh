#!/usr/bin/env bash
# Measures how often Tockle.exe wakes and how much CPU it uses while hidden in the tray:
# over 60 s, the voluntary context switches of its main thread (each timer wake-up is
# one) and of the whole process, and the CPU time of the process and of its wineserver.
# Usage: scripts/measure_hidden.sh [CROSS_BUILD_DIR]   (default build/x: Tockle.exe, winprobe.exe)
# MEASURE_SECONDS=N measures for N seconds instead of 60; MEASURE_ALARM_TOMORROW=1 gives
# Tockle one enabled alarm that next rings tomorrow, so the wake timer stands armed.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build/x}" && pwd)"
for exe in Tockle.exe winprobe.exe; do
  [[ -f "$build/$exe" ]] || {
    echo "missing $build/$exe: build the cross tree first (scripts/test.sh or cmake --build)" >&2
    exit 1
  }
done
seconds=${MEASURE_SECONDS:-60}

source "$root/scripts/measure_lib.sh"
measure_start_wine
cp "$build/Tockle.exe" "$run_dir/"
switches() { awk '/^voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }' "$@" 2>/dev/null; }

# Hidden from the start, as after a logon with the window last hidden.
data='[设置]\r\n显示=0\r\n'
if [[ "${MEASURE_ALARM_TOMORROW:-0}" == 1 ]]; then
  # A one-off alarm two minutes ago next rings tomorrow at that time.
  read -r hour minute < <(date -d '2 minutes ago' '+%-H %-M')
  data+="[闹钟]\\r\\n0=${hour}时${minute}分||是|明天\\r\\n"
fi
printf "$data" | iconv -f UTF-8 -t CP936 >"$run_dir/闹钟数据.INI"
(cd "$run_dir" && exec "$WINE64" Tockle.exe </dev/null >>"$run_dir/wine.log" 2>&1) &
pid=$!
wine_env_track "$pid"
probe wait TockleClock exists 30 >/dev/null || {
  echo "Tockle's window never appeared" >&2
  exit 1
}
probe idle TockleClock 30 >/dev/null || {
  echo "Tockle never went idle" >&2
  exit 1
}
server_pid=$(prefix_wineserver_pid)
hz=$(getconf CLK_TCK)

main_before=$(switches "/proc/$pid/task/$pid/status")
all_before=$(switches /proc/"$pid"/task/*/status)
cpu_before=$(cpu_ticks "$pid")
server_before=$([[ -n "$server_pid" ]] && cpu_ticks "$server_pid" || echo 0)
sleep "$seconds"
main_used=$(($(switches "/proc/$pid/task/$pid/status") - main_before))
all_used=$(($(switches /proc/"$pid"/task/*/status) - all_before))
cpu_used=$(($(cpu_ticks "$pid") - cpu_before))
server_used=$(($([[ -n "$server_pid" ]] && cpu_ticks "$server_pid" || echo 0) - server_before))

echo "Hidden in the tray for $seconds s:"
echo "  wake-ups of the main thread: $main_used ($((main_used * 60 / seconds)) a minute); whole process: $all_used"
awk -v t="$cpu_used" -v s="$server_used" -v hz="$hz" 'BEGIN {
  printf "  CPU: Tockle %d ticks of %d ms (%.2f s); its wineserver %d ticks (%.2f s)\n", t, 1000 / hz, t / hz, s, s / hz }'
probe close TockleClock >/dev/null
wine_env_wait_gone "$pid" 30
