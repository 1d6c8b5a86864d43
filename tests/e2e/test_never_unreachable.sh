# Tockle is never left hidden with no way back: Alt+F4 does what the close button does
# (hide with "点关闭按钮为隐藏" on, quit with it off); without a tray icon Esc does the same,
# and a start with 显示=0 shows the window.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin

tray_shown() { probe find-title "Wine System Tray" | grep -q 'visible=1'; }

# press_on_window KEYS: the keys go to the X window with the focus.
press_on_window() {
  local x_window
  x_window=$(tockle_x_window)
  [[ -n "$x_window" ]] || fail "the window is not mapped on the X display"
  xdotool windowfocus --sync "$x_window" || fail "cannot focus the window"
  xdotool key --clearmodifiers "$1"
}

# start_shown: starts Tockle and waits until its window is shown and idle.
start_shown() {
  start_tockle
  wait_window visible || fail "$1: no visible window"
  probe idle "$TOCKLE_CLASS" "$WAIT_SECONDS" || fail "$1: the program never became idle"
}

expect_quit() {
  wait_exit "$TOCKLE_PID" || fail "$1: the program did not end"
  [[ "$EXIT_CODE" == 0 ]] || fail "$1: exit code $EXIT_CODE"
}

write_data_file $'[设置]\n5=1|点关闭按钮为隐藏'
start_shown "close hides"
press_on_window alt+F4
wait_window hidden || fail "Alt+F4 with 点关闭按钮为隐藏 on did not hide the window"
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 显示 0 || fail "hiding by Alt+F4 did not write 显示=0"
wine_env_wait_for "$WAIT_SECONDS" tray_shown || fail "hidden by Alt+F4 with no tray icon to bring it back"
kill -0 "$TOCKLE_PID" 2>/dev/null || fail "Alt+F4 with 点关闭按钮为隐藏 on ended the program"
probe close "$TOCKLE_CLASS" || fail "cannot post WM_CLOSE"
expect_quit "WM_CLOSE"

write_data_file $'[设置]\n5=0|点关闭按钮为隐藏'
start_shown "close quits"
press_on_window alt+F4
expect_quit "Alt+F4 with 点关闭按钮为隐藏 off"

write_data_file $'[设置]\n显示=0\n2=0|显示任务栏小图标'
start_shown "no tray icon, left hidden"
data_value_is 设置 显示 1 || fail "the start without a tray icon did not record 显示=1"
press_on_window Escape
expect_quit "Esc without a tray icon"
