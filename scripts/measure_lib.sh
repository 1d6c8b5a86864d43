# What the measuring scripts share: a private Wine session for the cross build's programs
# and the readings they take of a running process. Source it after setting $build.

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine_env.sh"

# measure_start_wine: Xvfb, a fresh prefix from the build's template and its wineserver,
# all stopped on exit; $run_dir is an empty folder to run the programs from.
measure_start_wine() {
  wine_env_begin
  wine_env_start_xvfb
  wine_env_template "$build/wine/template"
  wine_env_use_prefix "$build/wine/template" "$WINE_ENV_SCRATCH/prefix"
  wine_env_start_server
  run_dir="$WINE_ENV_SCRATCH/run"
  mkdir -p "$run_dir"
}

probe() { "$WINE64" "$build/winprobe.exe" "$@" </dev/null 2>/dev/null; }

# cpu_ticks PID: user and system time of the process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The wineserver of this session's prefix, or nothing: other sessions may run their own.
prefix_wineserver_pid() {
  (pgrep -x wineserver64 || pgrep -x wineserver || true) | while read -r candidate; do
    tr '\0' '\n' <"/proc/$candidate/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && echo "$candidate"
  done | head -n 1 || true  # head may cut the loop short, which pipefail would count as failure
}
