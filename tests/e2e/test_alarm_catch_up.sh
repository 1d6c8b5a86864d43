# The clock set forward over a one-off alarm while Tockle runs: the reminder opens at once,
# headed "闹钟的时间到了！！" over a detail that says how late it is, and the alarm is saved
# switched off. libfaketime fakes the wall clock for this test's wineserver and Tockle only
# (not for the shell, whose time-outs must not jump); a new line in its file jumps the clock.
source "$(dirname "$0")/e2e_lib.sh"

readonly REMINDER_CLASS=TockleClockX
readonly ALARM_NAME=e2e
e2e_begin_faked "@2024-06-03 06:58:00"

write_data_file "[设置]
显示=1
[闹钟]
0=7时0分||是|${ALARM_NAME}"

reminder_count() { probe count "$REMINDER_CLASS" | tr -d '\r'; }

WINEDEBUG=-all,trace+font faked start_tockle
wait_window visible || fail "the $TOCKLE_CLASS window never showed"
wine_env_wait_for "$WAIT_SECONDS" painted_since 0 "07:00" || fail "the alarm page never painted the alarm"
# The clock is set forward only once the tick runs: a first tick after the jump would start
# from the new time, as a fresh start does, with nothing to catch up. The tick's repaints
# show the header clock at two different seconds.
header_seconds_painted() {
  grep -o 'NtGdiExtTextOutW.*L"06:5[89]:[0-5][0-9]"' "$RUN_DIR/wine.log" | sed 's/.*L"//' | sort -u | wc -l
}
ticking() { (($(header_seconds_painted) >= 2)); }
wine_env_wait_for "$WAIT_SECONDS" ticking || fail "the header clock never moved on: the tick does not run"
[[ "$(reminder_count)" == 0 ]] || fail "a reminder opened before the clock was set forward"

line=$(wc -l <"$RUN_DIR/wine.log")
echo "@2024-06-03 09:58:00" >"$clock_file"
probe wait "$REMINDER_CLASS" exists "$WAIT_SECONDS" || fail "no reminder window after the clock went past 07:00"
wine_env_wait_for "$WAIT_SECONDS" painted_since "$line" "闹钟的时间到了！！" || fail "the headline was never painted"
# How late depends on when libfaketime rereads its file: a minute or two short of three hours.
late_detail() {
  local minutes
  for minutes in 56 57 58 59; do
    painted_since "$line" "07:00 晚了2小时${minutes}分钟 $ALARM_NAME" && return 0
  done
  return 1
}
wine_env_wait_for "$WAIT_SECONDS" late_detail || fail "no detail '07:00 晚了2小时5x分钟 $ALARM_NAME' was painted"
wine_env_wait_for "$WAIT_SECONDS" data_value_is 闹钟 0 "7时0分||否|${ALARM_NAME}" ||
  fail "the alarm is saved as '$(data_value 闹钟 0)', expected it switched off"
[[ "$(reminder_count)" == 1 ]] || fail "$(reminder_count) reminder windows for one alarm, expected 1"

probe close "$REMINDER_CLASS" || fail "cannot close the reminder window"
probe wait "$REMINDER_CLASS" gone "$WAIT_SECONDS" || fail "the reminder window did not close"
probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE" || fail "cannot post 8003"
wait_exit "$TOCKLE_PID" || fail "command 8003 did not end the process"
