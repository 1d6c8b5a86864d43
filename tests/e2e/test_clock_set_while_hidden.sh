# The clock set forward to just before an alarm while Tockle lies hidden in the tray: its tick,
# asleep until the next minute by the old clock, wakes on the news that the clock was set, and
# the alarm rings on time, not a minute late. libfaketime holds Tockle's clock still at first,
# so that the tick's sleep is a whole minute; the wineserver keeps the real clock.
source "$(dirname "$0")/e2e_lib.sh"

readonly REMINDER_CLASS=TockleClockX
readonly ALARM_NAME=e2e
[[ -f "$FAKETIME_LIB" ]] || fail "no $FAKETIME_LIB (Debian package faketime)"

e2e_begin
clock_file="$WINE_ENV_SCRATCH/faketime"
echo "2024-06-03 06:30:00" >"$clock_file"
write_data_file "[设置]
显示=0
[闹钟]
0=7时0分||是|${ALARM_NAME}"

LD_PRELOAD="$FAKETIME_LIB" FAKETIME_TIMESTAMP_FILE="$clock_file" FAKETIME_NO_CACHE=1 \
  FAKETIME_DONT_FAKE_MONOTONIC=1 WINEDEBUG=-all,trace+font start_tockle
wait_window exists || fail "no $TOCKLE_CLASS window was created"
probe idle "$TOCKLE_CLASS" "$WAIT_SECONDS" || fail "the program never became idle"
[[ "$(window_field visible)" == 0 ]] || fail "the window is visible although 显示=0"

line=$(wc -l <"$RUN_DIR/wine.log")
# An offset from the real clock: from here Tockle's clock runs on from 06:59:50.
printf '%+d\n' $(($(date -d "2024-06-03 06:59:50" +%s) - $(date +%s))) >"$clock_file"
probe time-changed "$TOCKLE_CLASS" || fail "cannot tell Tockle the clock was set"
probe wait "$REMINDER_CLASS" exists "$WAIT_SECONDS" || fail "no reminder within $WAIT_SECONDS s of 07:00"
wine_env_wait_for "$WAIT_SECONDS" painted_since "$line" "07:00 $ALARM_NAME" ||
  fail "no on-time detail '07:00 $ALARM_NAME' was painted"
! painted_since "$line" "晚了" || fail "the alarm was reported late"

probe close "$REMINDER_CLASS" || fail "cannot close the reminder window"
probe wait "$REMINDER_CLASS" gone "$WAIT_SECONDS" || fail "the reminder window did not close"
probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE" || fail "cannot post 8003"
wait_exit "$TOCKLE_PID" || fail "command 8003 did not end the process"
