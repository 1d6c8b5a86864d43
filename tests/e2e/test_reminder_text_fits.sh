# A reminder for an alarm with a 24-character name, rung late: the detail keeps the time and
# "晚了…" whole, shortens the name with "…", and no text runs past the window's right edge.
# Run at 96 DPI, and at 144 by test_reminder_text_fits_144.sh. The window's picture is kept in
# the build folder (shots/reminder_text_<DPI>.png) for a person to look at.
source "$(dirname "$0")/e2e_lib.sh"

readonly REMINDER_CLASS=TockleClockX
readonly LONG_NAME=一二三四五六七八九十一二三四五六七八九十一二三四
readonly TEXT_DPI=${DPI:-96}
readonly BAND_COLOUR=6A5ACD
# The band spans the top 110 units; the text ends 7 units short of the right edge.
readonly BAND_UNITS=110
readonly CLEAR_UNITS=5
[[ -f "$FAKETIME_LIB" ]] || fail "no $FAKETIME_LIB (Debian package faketime)"

if ((TEXT_DPI == 96)); then e2e_begin; else e2e_begin "$TEXT_DPI"; fi
clock_file="$WINE_ENV_SCRATCH/faketime"
run_from() { printf '%+d\n' $(($(date -d "2024-06-03 $1" +%s) - $(date +%s))) >"$clock_file"; }
run_from 08:58:00
write_data_file "[设置]
显示=1
[闹钟]
0=9时0分||是|${LONG_NAME}"

header_seconds_painted() {
  grep -o 'NtGdiExtTextOutW.*L"08:58:[0-5][0-9]"' "$RUN_DIR/wine.log" | sed 's/.*L"//' | sort -u | wc -l
}
ticking() { (($(header_seconds_painted) >= 2)); }

LD_PRELOAD="$FAKETIME_LIB" FAKETIME_TIMESTAMP_FILE="$clock_file" FAKETIME_NO_CACHE=1 \
  FAKETIME_DONT_FAKE_MONOTONIC=1 WINEDEBUG=-all,trace+font start_tockle
wait_window visible || fail "the $TOCKLE_CLASS window never showed"
wine_env_wait_for "$WAIT_SECONDS" ticking || fail "the header clock never ran on"
probe command "$TOCKLE_CLASS" "$COMMAND_HIDE" || fail "cannot hide the main window"
wait_window hidden || fail "the main window did not hide"

line=$(wc -l <"$RUN_DIR/wine.log")
run_from 09:07:00
probe time-changed "$TOCKLE_CLASS" || fail "cannot tell Tockle the clock was set"
probe wait "$REMINDER_CLASS" visible "$WAIT_SECONDS" || fail "no reminder after the clock went past 09:00"

# late_detail_painted: a detail that starts with the time and "晚了" and ends in "…".
late_detail_painted() {
  tail -n +"$((line + 1))" "$RUN_DIR/wine.log" | grep 'NtGdiExtTextOutW' |
    grep -F "L\"$(wine_trace_text "09:00 晚了")" | grep -qF "$(wine_trace_text "…")\""
}
wine_env_wait_for "$WAIT_SECONDS" late_detail_painted ||
  fail "no detail '09:00 晚了… 一二……' was painted: $(grep -F "$(wine_trace_text "09:00")" "$RUN_DIR/wine.log" | tail -n 2)"
painted_since "$line" "闹钟的时间到了！！" || fail "the headline was not painted whole"

field_of() { probe find "$REMINDER_CLASS" | head -n 1 | tr ' ' '\n' | sed -n "s/^$1=//p"; }
left=$(field_of left) top=$(field_of top) width=$(field_of width) height=$(field_of height)
shots="$(dirname "$TOCKLE_EXE")/shots"
mkdir -p "$shots"
picture="$shots/reminder_text_${TEXT_DPI}.png"
steady=""
for _ in $(seq 50); do
  import -display "$DISPLAY" -window root -crop "${width}x${height}+${left}+${top}" +repage "$picture"
  steady=$(convert "$picture" -crop 1x1+10+10 -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr a-f A-F)
  [[ "$steady" == "$BAND_COLOUR" ]] && break
done
[[ "$steady" == "$BAND_COLOUR" ]] || fail "the reminder never showed its steady band colour"
# No white text pixel in the band's strip along the right edge.
strip_width=$((CLEAR_UNITS * TEXT_DPI / 96))
band_height=$((BAND_UNITS * TEXT_DPI / 96))
white=$(convert "$picture" -crop "${strip_width}x${band_height}+$((width - 1 - strip_width))+1" +repage \
  -depth 8 txt:- | grep -ci '#FFFFFF' || true)
((white == 0)) || fail "$white white pixels at the band's right edge: a text runs past the window ($picture)"

probe close "$REMINDER_CLASS" || fail "cannot close the reminder window"
probe wait "$REMINDER_CLASS" gone "$WAIT_SECONDS" || fail "the reminder window did not close"
probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE" || fail "cannot post 8003"
wait_exit "$TOCKLE_PID" || fail "command 8003 did not end the process"
