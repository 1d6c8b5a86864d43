#!/usr/bin/env bash
# Remakes the pictures in docs/images from the real Tockle.exe under Wine: a prepared
# data file, a private Xvfb and Wine prefix, a click on each tab, and a reminder window
# opened by an alarm at a faked time. The clock is faked (libfaketime) only inside this
# script's Wine, so every run shows the same date and time.
# Usage: scripts/make_screenshots.sh [BUILD_DIR]   (default build/x, after a build)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build/x}" && pwd)"
images="$root/docs/images"
for needed in "$build/Tockle.exe" "$build/winprobe.exe"; do
  [[ -f "$needed" ]] || { echo "make_screenshots: no $needed; build first (bash scripts/run.sh)" >&2; exit 1; }
done
faketime_library=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1
[[ -f "$faketime_library" ]] || { echo "make_screenshots: needs the faketime package" >&2; exit 1; }

source "$root/scripts/wine_env.sh"
wine_env_begin
wine_env_start_xvfb
wine_env_template "$build/wine/template"
wine_env_use_prefix "$build/wine/template" "$WINE_ENV_SCRATCH/prefix"

readonly MAIN_CLASS=TockleClock
readonly REMINDER_CLASS=TockleClockX
readonly WAIT_SECONDS=30
# Half an hour before the alarm for the pages, the clock standing still so that every run
# shows the same second; then a jump to just before the alarm, the clock running. No birthday
# or schedule is due within its advance notice then, so the one reminder is the alarm's.
readonly PAGES_TIME="2026-12-13 08:30:00"
readonly ALARM_TIME="2026-12-13 08:59:57"
readonly TAB_WIDTH=32
readonly TAB_ROW_MIDDLE=10
readonly PAGE_NAMES=(alarms stopwatch countdowns birthdays schedules settings)

clock_file="$WINE_ENV_SCRATCH/clock"
echo "$PAGES_TIME" >"$clock_file"
# Wine's timers run on the monotonic clock, which must keep going while the time stands.
faked_clock=(env LD_PRELOAD="$faketime_library" FAKETIME_TIMESTAMP_FILE="$clock_file" FAKETIME_NO_CACHE=1
  FAKETIME_DONT_FAKE_MONOTONIC=1)
# Only Tockle runs on the faked clock: with the server faked too, Tockle never made its window.
wine_env_start_server

run="$WINE_ENV_SCRATCH/run"
mkdir -p "$run"
cp "$build/Tockle.exe" "$run/Tockle.exe"
printf '%s\n' \
  '[设置]' '显示=1' '区域=0' \
  '[闹钟]' '0=9时0分||是|晨会' '1=7时30分|一二三四五|是|起床' '2=12时15分|一三五|否|午休' '3=22时0分|六日|是|看书' \
  '[秒表]' '0=125300' '1=41200' '2=83456' \
  '[计时]' '0=1500' '1=300' '2=180' '3=60' \
  '[生日]' '0=妈妈|农历|1968年8月15日0时0分|提前3天提醒' '1=小明|公历|2015年12月20日0时0分|提前3天提醒' \
  '[日程]' '0=交房租|公历|2021年3月5日9时0分|提前1天提醒|按月重复(忽略年月)' \
  '1=体检|公历|2027年1月8日8时0分|提前3天提醒|' |
  sed 's/$/\r/' | iconv -f UTF-8 -t CP936 >"$run/闹钟数据.INI"

probe() { "$WINE64" "$build/winprobe.exe" "$@" 2>/dev/null; }
field() { probe find "$1" | head -n 1 | tr ' ' '\n' | sed -n "s/^$2=//p"; }
settle() { probe idle "$MAIN_CLASS" "$WAIT_SECONDS" >/dev/null || { echo "make_screenshots: Tockle did not settle" >&2; exit 1; }; }

# as_colour: the one pixel of ImageMagick's txt: output, as RRGGBB.
as_colour() { sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tail -n 1 | tr a-f A-F; }

# hover_gone PAGE: the black outline of the hovered tab is off that tab's corner. Wine
# notices the pointer has left a window on a timer of its own, after the program went idle.
hover_gone() {
  local corner
  corner=$(import -display "$DISPLAY" -window root -crop "1x1+$((client_left + $1 * TAB_WIDTH))+$client_top" \
    +repage -depth 8 txt:- | as_colour)
  [[ "$corner" != 000000 ]]
}

# shoot CLASS NAME [RRGGBB]: the whole window of that class into docs/images/NAME.png. With a
# colour, a flashing window is taken again until its pixel at (10, 10) shows that colour.
shoot() {
  local left top width height picture="$images/$2.png"
  left=$(field "$1" left) top=$(field "$1" top) width=$(field "$1" width) height=$(field "$1" height)
  for _ in $(seq 100); do
    import -display "$DISPLAY" -window root -crop "${width}x${height}+${left}+${top}" +repage "$picture"
    if [[ -z "${3:-}" || "$(convert "$picture" -crop 1x1+10+10 -depth 8 txt:- | as_colour)" == "$3" ]]; then
      echo "make_screenshots: $picture"
      return 0
    fi
  done
  echo "make_screenshots: $2 never showed $3" >&2
  exit 1
}

(cd "$run" && exec "${faked_clock[@]}" "$WINE64" Tockle.exe </dev/null >"$run/wine.log" 2>&1) &
wine_env_track $!
probe wait "$MAIN_CLASS" painted "$WAIT_SECONDS" >/dev/null || { echo "make_screenshots: no Tockle window" >&2; tail -n 20 "$run/wine.log" >&2; exit 1; }
settle
client_left=$(field "$MAIN_CLASS" client_left)
client_top=$(field "$MAIN_CLASS" client_top)
mkdir -p "$images"

for page in "${!PAGE_NAMES[@]}"; do
  xdotool mousemove $((client_left + page * TAB_WIDTH + TAB_WIDTH / 2)) $((client_top + TAB_ROW_MIDDLE)) click 1
  settle
  # Off the window, so no hover shows in the picture.
  xdotool mousemove 0 0
  settle
  wine_env_wait_for "$WAIT_SECONDS" hover_gone "$page" ||
    { echo "make_screenshots: the tab's hover stayed after the pointer left" >&2; exit 1; }
  shoot "$MAIN_CLASS" "${PAGE_NAMES[$page]}"
done

# The main window stands where the reminder opens: hide it first.
probe command "$MAIN_CLASS" 8002 >/dev/null
probe wait "$MAIN_CLASS" hidden "$WAIT_SECONDS" >/dev/null
# An offset from the real clock, so that the faked one runs on from the alarm time.
printf '%+d\n' $(($(date -d "$ALARM_TIME" +%s) - $(date +%s))) >"$clock_file"
# What Windows tells every top-level window once the clock has been set.
probe time-changed "$MAIN_CLASS" >/dev/null
probe wait "$REMINDER_CLASS" visible 60 >/dev/null || { echo "make_screenshots: the alarm opened no reminder" >&2; exit 1; }
probe idle "$REMINDER_CLASS" "$WAIT_SECONDS" >/dev/null || true
# The band's own colour, not the faded one of the other flash phase.
shoot "$REMINDER_CLASS" reminder 6A5ACD
