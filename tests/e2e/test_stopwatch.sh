# The stopwatch with real clicks: start, two laps, pause, resume, a restart while running,
# pause and reset. Section "秒表" and key "秒表" of "设置" follow every click, and after the
# restart the total counts on from the stored one, leaving out the time the program was closed.
source "$(dirname "$0")/page_steps.sh"
e2e_begin
write_data_file $'[设置]\n显示=1\n区域=1'

readonly LEFT_X=50 RIGHT_X=140 STRIP_Y=65

start_on_stopwatch_page() {
  WINEDEBUG=-all,trace+font start_tockle
  wait_window painted || fail "no painted window"
  page_steps_begin
}

# The header's total in the stopwatch format, read from the text calls after log line $1.
header_reached() { painted_matching_since "$1" "$2\.[0-9]"; }
minutes_seconds() { printf '%02d:%02d' $(($1 / 60000)) $(($1 / 1000 % 60)); }
running_mark_saved() { [[ -n "$(data_value 设置 秒表)" && "$(data_value 设置 秒表)" != 0 ]]; }
stopped_mark_saved() { data_value_is 设置 秒表 0; }
laps_saved() { [[ -n "$(data_value 秒表 "$1")" && -z "$(data_value 秒表 $(($1 + 1)))" ]]; }
total() { data_value 秒表 0; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

start_on_stopwatch_page
mark=$(log_lines)
click_client 100 "$STRIP_Y"
wine_env_wait_for "$WAIT_SECONDS" running_mark_saved || fail "start saved no running mark"
[[ "$(total)" == 0 && "$(data_value 秒表 1)" == "" ]] || fail "start saved the list '$(total)', expected 0=0 alone"

wine_env_wait_for "$WAIT_SECONDS" header_reached "$mark" 00:01 || fail "the header never showed 00:01"
click_client "$LEFT_X" "$STRIP_Y"
wine_env_wait_for "$WAIT_SECONDS" laps_saved 1 || fail "the first lap was not saved"
first=$(data_value 秒表 1)
[[ "$(total)" == "$first" ]] && ((first >= 1000)) || fail "lap 1 is $first with total $(total), expected both ≥ 1000"

wine_env_wait_for "$WAIT_SECONDS" header_reached "$mark" 00:02 || fail "the header never showed 00:02"
click_client "$LEFT_X" "$STRIP_Y"
wine_env_wait_for "$WAIT_SECONDS" laps_saved 2 || fail "the second lap was not saved"
second=$(data_value 秒表 2)
[[ "$(data_value 秒表 1)" == "$first" && "$(total)" == "$second" ]] && ((second >= 2000)) ||
  fail "laps $(data_value 秒表 1), $second with total $(total) after the second lap"
save_shot stopwatch_running

click_client "$RIGHT_X" "$STRIP_Y"
wine_env_wait_for "$WAIT_SECONDS" stopped_mark_saved || fail "pause did not save a stopped mark"
paused=$(total)
((paused >= second)) || fail "paused at $paused, before the second lap $second"
laps_saved 2 || fail "pause changed the laps"
save_shot stopwatch_paused

click_client "$RIGHT_X" "$STRIP_Y"
wine_env_wait_for "$WAIT_SECONDS" running_mark_saved || fail "resume saved no running mark"
[[ "$(total)" == "$paused" ]] || fail "resume saved the total $(total), expected $paused"

probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE" || fail "cannot post 8003"
wait_exit "$TOCKLE_PID" || fail "command 8003 did not end the process"
stored=$(total)
running_mark_saved || fail "closing forgot that the stopwatch runs"

# The mark comes before the start: on a loaded machine the first paints after the restart
# may already show the next second by the time the window has settled.
mark=$(log_lines)
restarted=$(now_ms)
start_on_stopwatch_page
next_second=$(((stored / 1000 + 1) * 1000))
wine_env_wait_for "$WAIT_SECONDS" header_reached "$mark" "$(minutes_seconds "$next_second")" ||
  fail "after the restart the header never reached $(minutes_seconds "$next_second") from the stored $stored ms"
click_client "$RIGHT_X" "$STRIP_Y"
wine_env_wait_for "$WAIT_SECONDS" stopped_mark_saved || fail "pause after the restart saved no stopped mark"
after_restart=$(total)
limit=$((stored + $(now_ms) - restarted))
((after_restart >= next_second && after_restart <= limit)) ||
  fail "total $after_restart after the restart, expected $next_second to $limit (stored $stored)"

mark=$(log_lines)
click_client "$LEFT_X" "$STRIP_Y"
wine_env_wait_for "$WAIT_SECONDS" data_value_is 秒表 0 "" || fail "reset left the list $(total)"
wine_env_wait_for "$WAIT_SECONDS" stopped_mark_saved || fail "reset saved the mark $(data_value 设置 秒表)"
wine_env_wait_for "$WAIT_SECONDS" painted_since "$mark" "00:00.0" || fail "the header did not go back to 00:00.0"
wine_env_wait_for "$WAIT_SECONDS" painted_since "$mark" "开    始" || fail "the strip did not go back to 开    始"
save_shot stopwatch_reset
