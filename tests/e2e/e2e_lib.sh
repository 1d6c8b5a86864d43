# Shared steps of the end-to-end tests: each test gets its own Xvfb, its own copy of the
# prepared Wine prefix and its own run folder holding a copy of Tockle.exe.
set -uo pipefail

source "$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)/wine_env.sh"

: "${TOCKLE_EXE:?path of Tockle.exe}"
: "${WINPROBE_EXE:?path of winprobe.exe}"
: "${TOCKLE_WINE_TEMPLATE:?path of the prepared prefix}"

readonly TOCKLE_CLASS=TockleClock
readonly DATA_FILE_NAME="闹钟数据.INI"
readonly COMMAND_SHOW=8001
readonly COMMAND_HIDE=8002
readonly COMMAND_CLOSE=8003
readonly WAIT_SECONDS=30
readonly FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1

fail() {
  echo "FAIL: $*" >&2
  if [[ -n "${RUN_DIR:-}" && -d "$RUN_DIR" ]]; then
    echo "--- Tockle's focused control holds ---" >&2
    probe focused-text "$TOCKLE_CLASS" >&2 || echo "(no focused control)" >&2
    echo "--- windows of Tockle's class ---" >&2
    probe find "$TOCKLE_CLASS" >&2 || echo "(none)" >&2
    echo "--- data file ---" >&2
    if [[ -f "$DATA_FILE" ]]; then iconv -f CP936 -t UTF-8 "$DATA_FILE" | tr -d '\r' >&2; else echo "(none)" >&2; fi
  fi
  if [[ -n "${RUN_DIR:-}" && -s "$RUN_DIR/probe.log" ]]; then
    echo "--- last probes ---" >&2
    tail -n 8 "$RUN_DIR/probe.log" >&2
  fi
  if [[ -n "${RUN_DIR:-}" && -s "$RUN_DIR/wine.log" ]]; then
    echo "--- wine output ---" >&2
    grep -v ':trace:' "$RUN_DIR/wine.log" | tail -n 20 >&2
  fi
  exit 1
}

# e2e_begin [DPI]: display, prefix copy with its server running, run folder.
e2e_begin() {
  wine_env_begin
  wine_env_start_xvfb || fail "no Xvfb"
  wine_env_template "$TOCKLE_WINE_TEMPLATE" || fail "no Wine prefix template"
  wine_env_use_prefix "$TOCKLE_WINE_TEMPLATE" "$WINE_ENV_SCRATCH/prefix"
  wine_env_start_server
  e2e_run_folder "${1:-}"
}

# e2e_begin_faked CLOCK_LINE [DPI]: as e2e_begin, with the wall clock of this test's wineserver
# (and of what runs through `faked`) taken from clock_file, which starts with CLOCK_LINE
# ("@date time" or "+seconds"); writing a new line into it moves the clock. The shell's own
# clock stays real, so its time-outs never jump.
e2e_begin_faked() {
  [[ -f "$FAKETIME_LIB" ]] || fail "no $FAKETIME_LIB (Debian package faketime)"
  wine_env_begin
  wine_env_start_xvfb || fail "no Xvfb"
  wine_env_template "$TOCKLE_WINE_TEMPLATE" || fail "no Wine prefix template"
  wine_env_use_prefix "$TOCKLE_WINE_TEMPLATE" "$WINE_ENV_SCRATCH/prefix"
  clock_file="$WINE_ENV_SCRATCH/faketime"
  echo "$1" >"$clock_file"
  faked wine_env_start_server
  e2e_run_folder "${2:-}"
}

# The monotonic counters stay real: only the clock is changed, as a user or the time check does.
faked() {
  LD_PRELOAD="$FAKETIME_LIB" FAKETIME_TIMESTAMP_FILE="$clock_file" FAKETIME_NO_CACHE=1 \
    FAKETIME_DONT_FAKE_MONOTONIC=1 "$@"
}

# e2e_run_folder [DPI]: the screen's DPI, and a run folder holding a copy of Tockle.exe.
e2e_run_folder() {
  if [[ -n "${1:-}" ]]; then
    wine_env_set_dpi "$1" || fail "cannot set the DPI to $1"
  fi
  RUN_DIR="$WINE_ENV_SCRATCH/run"
  DATA_FILE="$RUN_DIR/$DATA_FILE_NAME"
  mkdir -p "$RUN_DIR"
  cp "$TOCKLE_EXE" "$RUN_DIR/Tockle.exe"
}

# Starts Tockle from its run folder; TOCKLE_PID is the Linux PID of its Windows process.
start_tockle() {
  (cd "$RUN_DIR" && exec "$WINE64" Tockle.exe </dev/null >>"$RUN_DIR/wine.log" 2>&1) &
  TOCKLE_PID=$!
  wine_env_track "$TOCKLE_PID"
}

# Each probe's arguments and exit status go to probe.log, so a failure shows what was asked.
probe() {
  local status=0
  "$WINE64" "$WINPROBE_EXE" "$@" 2>>"$RUN_DIR/wine.log" || status=$?
  echo "probe $* -> $status" >>"$RUN_DIR/probe.log"
  return "$status"
}

wait_window() { probe wait "$TOCKLE_CLASS" "$1" "${2:-$WAIT_SECONDS}"; }

# The one line winprobe prints for the Tockle window, e.g. "... visible=1 width=193 ...".
window_field() {
  probe find "$TOCKLE_CLASS" | head -n 1 | tr ' ' '\n' | sed -n "s/^$1=//p"
}

# wait_exit PID: waits for the process to end and sets EXIT_CODE; false on time-out.
wait_exit() {
  wine_env_wait_gone "$1" "${2:-$WAIT_SECONDS}" || return 1
  wait "$1"
  EXIT_CODE=$?
}

# write_data_file TEXT: the data file as Tockle keeps it, GBK with CR LF line ends.
write_data_file() {
  printf '%s\n' "$1" | sed 's/$/\r/' | iconv -f UTF-8 -t CP936 >"$DATA_FILE"
}

# data_value SECTION KEY: the value in the data file, empty when absent.
data_value() {
  [[ -f "$DATA_FILE" ]] || return 0
  iconv -f CP936 -t UTF-8 "$DATA_FILE" | tr -d '\r' | awk -v section="[$1]" -v key="$2" '
    /^\[/ { inside = ($0 == section); next }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }'
}

data_value_is() { [[ "$(data_value "$1" "$2")" == "$3" ]]; }

# A user's desktop in the test's display: openbox as window manager, and Wine told to leave
# its windows to it.
start_desktop() {
  "$WINE64" reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f </dev/null >/dev/null 2>&1
  openbox </dev/null >/dev/null 2>&1 &
  wine_env_track $!
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wine_env_wait_for "$WAIT_SECONDS" wm_running || fail "openbox did not come up"
}

# The X window of the Tockle process that is mapped on screen.
tockle_x_window() {
  xdotool search --all --onlyvisible --pid "$TOCKLE_PID" 2>/dev/null | head -n 1
}

# move_pointer X Y: the pointer to a screen point. xdotool's --sync waits for a motion
# event, which never comes when the pointer is already there.
move_pointer() {
  if [[ "$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | paste -sd,)" != "$1,$2" ]]; then
    xdotool mousemove --sync "$1" "$2"
  fi
}

# debugstr_wn form of a text: every UTF-16 unit above ASCII as a backslash and four hex digits.
wine_trace_text() {
  local text=$1 i char
  for ((i = 0; i < ${#text}; i++)); do
    char=${text:i:1}
    if [[ "$char" =~ [[:print:]] && $(printf '%d' "'$char") -lt 128 ]]; then
      printf '%s' "$char"
    else
      printf '\\%04x' "'$char"
    fi
  done
}

# Start Tockle with WINEDEBUG=-all,trace+font for these: texts are painted, not controls,
# so what a page or the header shows is read from Wine's trace of the text calls.
# painted_since LINE TEXT: TEXT was drawn after line LINE of the Wine log.
# The log is read to its end (a pipe cut short by an early match fails under pipefail),
# and texts reach awk through the environment, which keeps their backslashes.
painted_since() {
  TRACED="L\"$(wine_trace_text "$2")\"" awk -v from="$1" \
    'NR > from && /NtGdiExtTextOutW/ && index($0, ENVIRON["TRACED"]) { found = 1 } END { exit !found }' \
    "$RUN_DIR/wine.log"
}
