# Hidden in the tray, the tick sleeps until the next thing can fall due; shown again, the
# header clock runs on second by second at once, as the tick's 100 ms cadence returns.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
write_data_file $'[设置]\n显示=0'

WINEDEBUG=-all,trace+font start_tockle
wait_window exists || fail "no $TOCKLE_CLASS window was created"
probe idle "$TOCKLE_CLASS" "$WAIT_SECONDS" || fail "the program never became idle"
[[ "$(window_field visible)" == 0 ]] || fail "the window is visible although 显示=0"

# Each timer tick wakes the main thread; ten ticks a second would never let it rest this long.
main_thread_wakeups() { awk '/^voluntary_ctxt_switches:/ { print $2 }' "/proc/$TOCKLE_PID/task/$TOCKLE_PID/status"; }
asleep() {
  local before
  before=$(main_thread_wakeups)
  sleep 0.5
  (($(main_thread_wakeups) - before <= 2))
}
wine_env_wait_for "$WAIT_SECONDS" asleep || fail "hidden, the program still wakes many times in half a second"

line=$(wc -l <"$RUN_DIR/wine.log")
probe command "$TOCKLE_CLASS" "$COMMAND_SHOW" || fail "cannot post 8001"
shown=$(date +%s)
wait_window visible || fail "8001 did not show the window"
# A timer still asleep would repaint once a minute at most: two seconds in a row show it is awake.
clock_at() { date -d "@$1" +%H:%M:%S; }
wine_env_wait_for 10 painted_since "$line" "$(clock_at $((shown + 2)))" ||
  fail "the header never showed $(clock_at $((shown + 2))) after the window was shown"
wine_env_wait_for 10 painted_since "$line" "$(clock_at $((shown + 3)))" ||
  fail "the header did not go on to $(clock_at $((shown + 3)))"

probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE" || fail "cannot post 8003"
wait_exit "$TOCKLE_PID" || fail "command 8003 did not end the process"
