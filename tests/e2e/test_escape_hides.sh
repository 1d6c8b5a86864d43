# Esc on the window hides it and records 显示=0 in the data file.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin

start_tockle
wait_window painted || fail "no painted window"
x_window=$(tockle_x_window)
[[ -n "$x_window" ]] || fail "the window is not mapped on the X display"
xdotool windowfocus --sync "$x_window" || fail "cannot focus the window"
xdotool key --clearmodifiers Escape
wait_window hidden || fail "Esc did not hide the window"
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 显示 0 || fail "hiding did not write 显示=0"
kill -0 "$TOCKLE_PID" 2>/dev/null || fail "Esc ended the program"
