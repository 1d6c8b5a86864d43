# A second start hands over to the running copy: it exits 0 within seconds, the
# running window is shown even though it was hidden, and one process remains.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin

start_tockle
first=$TOCKLE_PID
wait_window visible || fail "no visible window after the first start"
probe command "$TOCKLE_CLASS" "$COMMAND_HIDE" || fail "cannot post 8002"
wait_window hidden || fail "command 8002 did not hide the window"

start_tockle
second=$TOCKLE_PID
wait_exit "$second" 15 || fail "the second start is still running after 15 s"
[[ "$EXIT_CODE" == 0 ]] || fail "the second start exited with $EXIT_CODE, expected 0"
wait_window visible || fail "the hand-over did not show the hidden window"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
[[ "$(probe processes Tockle.exe)" == 1 ]] || fail "more than one Tockle process is running"
[[ "$(probe count "$TOCKLE_CLASS")" == 1 ]] || fail "more than one $TOCKLE_CLASS window exists"
