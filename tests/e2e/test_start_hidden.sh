# With 显示=0 stored the program starts with no window on screen; a second start shows it.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
write_data_file $'[设置]\n显示=0'

start_tockle
wait_window exists || fail "no $TOCKLE_CLASS window was created"
probe idle "$TOCKLE_CLASS" "$WAIT_SECONDS" || fail "the program never became idle"
[[ "$(window_field visible)" == 0 ]] || fail "the window is visible although 显示=0"
[[ -z "$(tockle_x_window)" ]] || fail "a window of the program is mapped on the X display"

start_tockle
wait_exit "$TOCKLE_PID" 15 || fail "the second start is still running after 15 s"
wait_window visible || fail "the second start did not show the window"
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 显示 1 || fail "showing did not write 显示=1"
