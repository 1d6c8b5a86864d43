# First start with no data file: the window is shown, 193 pixels wide at 96 DPI,
# and closing it with command 8003 ends the process with exit code 0.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin 96

start_tockle
wait_window visible || fail "no visible $TOCKLE_CLASS window after a first start"
width=$(window_field width)
[[ "$width" == 193 ]] || fail "window is $width pixels wide at 96 DPI, expected 193"
[[ -n "$(tockle_x_window)" ]] || fail "the window is not mapped on the X display"
data_value_is 设置 显示 1 || fail "key 显示 is '$(data_value 设置 显示)' after the window was shown, expected 1"

probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE" || fail "cannot post 8003"
wait_exit "$TOCKLE_PID" || fail "command 8003 did not end the process"
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after 8003, expected 0"
