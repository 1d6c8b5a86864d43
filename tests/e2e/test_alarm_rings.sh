# A one-off alarm due 20 s after a hidden start opens one reminder window at its minute, in
# the alarm band colour, headed "闹钟的时间到了！！" over "hh:mm name", and is saved switched
# off. The texts are painted, not controls, so they are read from Wine's GDI trace of the text
# calls. libfaketime starts the wall clock of this test's wineserver and Tockle at 09:14:40 and
# lets it run, so the hidden program's wake timer and tick meet a minute change without the
# test waiting for a real one.
source "$(dirname "$0")/e2e_lib.sh"

readonly REMINDER_CLASS=TockleClockX
readonly ALARM_NAME=e2e
# The faked clock is the real one moved by a fixed offset; the test's own waits stay real.
offset=$(($(date -d "2024-06-03 09:14:40" +%s) - $(date +%s)))
e2e_begin_faked "$(printf '%+d' "$offset")" 96

# The real second at which the faked clock reaches the alarm's minute.
due=$(($(date -d "2024-06-03 09:15:00" +%s) - offset))
hour=9
minute=15
due_text=09:15
write_data_file "[设置]
显示=0
[闹钟]
0=${hour}时${minute}分||是|${ALARM_NAME}"

reminder_count() { probe count "$REMINDER_CLASS" | tr -d '\r'; }
reminder_field() { probe find "$REMINDER_CLASS" | head -n 1 | tr ' ' '\n' | sed -n "s/^$1=//p"; }
# band_pixel: the band's colour as "r,g,b", read from the numbers: ImageMagick writes a named
# colour, such as the alarm band's slateblue, instead of srgb(...).
band_pixel() {
  import -display "$DISPLAY" -window root -crop "1x1+$(($(reminder_field client_left) + 250))+$(($(reminder_field client_top) + 5))" \
    +repage -depth 8 txt:- | sed -nE '2s/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/p'
}
seconds_before_due() { (($(date +%s) >= due - 2)); }
seconds_after_due() { (($(date +%s) >= due + 2)); }

WINEDEBUG=-all,trace+font faked start_tockle
wait_window exists || fail "no $TOCKLE_CLASS window"

wine_env_wait_for 120 seconds_before_due || fail "the clock never reached two seconds before $due_text"
[[ "$(reminder_count)" == 0 ]] || fail "a reminder window opened before $due_text"

probe wait "$REMINDER_CLASS" exists 30 || fail "no reminder window by $(date +%T), alarm at $due_text"
opened=$(date +%s)
((opened >= due && opened < due + 60)) || fail "the reminder opened at $(date -d "@$opened" +%T), not in $due_text"

wine_env_wait_for "$WAIT_SECONDS" painted_since 0 "闹钟的时间到了！！" || fail "the headline 闹钟的时间到了！！ was never painted"
wine_env_wait_for "$WAIT_SECONDS" painted_since 0 "$due_text $ALARM_NAME" || fail "the detail '$due_text $ALARM_NAME' was never painted"
band_is_alarm() {
  local colour
  colour=$(band_pixel)
  [[ "$colour" == "106,90,205" || "$colour" == "156,140,155" ]]
}
wine_env_wait_for "$WAIT_SECONDS" band_is_alarm || fail "the band is $(band_pixel), not the alarm colour"

wine_env_wait_for 90 seconds_after_due || fail "the clock never passed the due second"
[[ "$(reminder_count)" == 1 ]] || fail "$(reminder_count) reminder windows for one alarm, expected 1"
[[ "$(data_value 闹钟 0)" == "${hour}时${minute}分||否|${ALARM_NAME}" ]] ||
  fail "the alarm is saved as '$(data_value 闹钟 0)', expected it switched off"

# A press on the body outside the button drags the window.
left=$(reminder_field left)
top=$(reminder_field top)
xdotool mousemove --sync $(($(reminder_field client_left) + 20)) $(($(reminder_field client_top) + 130)) \
  mousedown 1 mousemove --sync $((left - 80)) $((top + 110)) mouseup 1
moved() { [[ "$(reminder_field left)" != "$left" && "$(reminder_field top)" != "$top" ]]; }
wine_env_wait_for "$WAIT_SECONDS" moved || fail "dragging the body did not move the window from $left,$top"

probe close "$REMINDER_CLASS" || fail "cannot close the reminder window"
probe wait "$REMINDER_CLASS" gone "$WAIT_SECONDS" || fail "the reminder window did not close"
probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE" || fail "cannot post 8003"
wait_exit "$TOCKLE_PID" || fail "command 8003 did not end the process"
