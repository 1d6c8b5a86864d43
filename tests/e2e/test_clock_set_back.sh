# The clock set back over an alarm that has not rung in this run: started at 12:29:30 with a
# daily alarm at 11:45 and set back to 11:44:40, Tockle rings the alarm once at 11:45, on time.
# libfaketime fakes the wall clock for Tockle only; its file holds an offset from the real clock,
# so the faked clock runs on from the time written there.
source "$(dirname "$0")/e2e_lib.sh"

readonly REMINDER_CLASS=TockleClockX
readonly ALARM_NAME=e2e
[[ -f "$FAKETIME_LIB" ]] || fail "no $FAKETIME_LIB (Debian package faketime)"

e2e_begin
clock_file="$WINE_ENV_SCRATCH/faketime"
run_from() { printf '%+d\n' $(($(date -d "2024-06-03 $1" +%s) - $(date +%s))) >"$clock_file"; }
run_from 12:29:30
write_data_file "[设置]
显示=1
[闹钟]
0=11时45分|一二三四五六日|是|${ALARM_NAME}"

reminder_count() { probe count "$REMINDER_CLASS" | tr -d '\r'; }
header_seconds_painted() {
  grep -o "NtGdiExtTextOutW.*L\"$1:[0-5][0-9]\"" "$RUN_DIR/wine.log" | sed 's/.*L"//' | sort -u | wc -l
}
ticking_at() { (($(header_seconds_painted "$1") >= 2)); }

LD_PRELOAD="$FAKETIME_LIB" FAKETIME_TIMESTAMP_FILE="$clock_file" FAKETIME_NO_CACHE=1 \
  FAKETIME_DONT_FAKE_MONOTONIC=1 WINEDEBUG=-all,trace+font start_tockle
wait_window visible || fail "the $TOCKLE_CLASS window never showed"
wine_env_wait_for "$WAIT_SECONDS" ticking_at "12:29" || fail "the header clock never ran on from 12:29:30"
[[ "$(reminder_count)" == 0 ]] || fail "the alarm at 11:45 rang at the start, after its time"

line=$(wc -l <"$RUN_DIR/wine.log")
run_from 11:44:40
probe time-changed "$TOCKLE_CLASS" || fail "cannot tell Tockle the clock was set"
probe wait "$REMINDER_CLASS" exists 90 || fail "no reminder by 11:45 after the clock was set back to 11:44:40"
wine_env_wait_for "$WAIT_SECONDS" painted_since "$line" "11:45 $ALARM_NAME" ||
  fail "no on-time detail '11:45 $ALARM_NAME' was painted"
! painted_since "$line" "晚了" || fail "the alarm was reported late"
[[ "$(reminder_count)" == 1 ]] || fail "$(reminder_count) reminder windows for one alarm, expected 1"

probe close "$REMINDER_CLASS" || fail "cannot close the reminder window"
probe wait "$REMINDER_CLASS" gone "$WAIT_SECONDS" || fail "the reminder window did not close"
# The rest of the alarm's minute passes without a second ring.
wine_env_wait_for "$WAIT_SECONDS" ticking_at "11:45" || fail "the header clock never ran on through 11:45"
[[ "$(reminder_count)" == 0 ]] || fail "the alarm rang a second time"

probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE" || fail "cannot post 8003"
wait_exit "$TOCKLE_PID" || fail "command 8003 did not end the process"
