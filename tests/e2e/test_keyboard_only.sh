# The main window with the keyboard alone, under openbox as on a user's desktop: add an
# alarm from the add row, switch it on with Space, change pages with Ctrl+Tab and Ctrl+digit,
# open and cancel a birthday, flip a setting; each change is checked in the data file.
source "$(dirname "$0")/page_steps.sh"
e2e_begin "${KEYBOARD_DPI:-}"
write_data_file $'[设置]\n显示=1\n区域=0'
"$WINE64" reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f </dev/null >/dev/null 2>&1
openbox </dev/null >/dev/null 2>&1 &
wine_env_track $!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wine_env_wait_for "$WAIT_SECONDS" wm_running || fail "openbox did not come up"

start_tockle
wait_window painted || fail "no painted window"
bring_wine_to_x_place
page_steps_begin "${KEYBOARD_DPI:-96}"

# Wine's own tray window can hold the X focus: keys go to Tockle once its window has it.
focus_main_window() {
  local window
  window=$(main_x_window) || fail "X shows no window of Tockle"
  xdotool windowactivate --sync "$window" 2>/dev/null
  xdotool windowfocus --sync "$window" || fail "cannot give Tockle's window the keyboard"
  settle
}
keys() {
  xdotool key --delay 80 "$@"
  settle
}
editor_is() { probe wait "$1" "$2" "$WAIT_SECONDS"; }
expect_value() {
  wine_env_wait_for "$WAIT_SECONDS" data_value_is "$1" "$2" "$3" ||
    fail "[$1] $2 is \"$(data_value "$1" "$2")\", not \"$3\""
}

focus_main_window
# Ctrl+1 focuses the add row; with no alarm Tab comes round to it again.
keys ctrl+1 Tab Return
editor_is Tockle_Form7 visible || fail "Enter on the add row opened no editor"
settle
focus_dialog 新增闹钟
xdotool key --delay 50 Tab Tab
type_text 7
xdotool key --delay 50 Tab
type_text 30
xdotool key Return
editor_is Tockle_Form7 gone || fail "Enter in the editor did not close it"
expect_value 闹钟 0 "7时30分||否|"

focus_main_window
keys Down Right
save_shot keyboard_focus_on_box
keys space
expect_value 闹钟 0 "7时30分||是|"

keys ctrl+Tab
expect_value 设置 区域 1
keys ctrl+4
expect_value 设置 区域 3
save_shot keyboard_focus_on_add_birthday
keys Return
editor_is Tockle_Form9 visible || fail "Enter on the birthday add row opened no editor"
settle
focus_dialog 新增生日
xdotool key Escape
editor_is Tockle_Form9 gone || fail "Esc did not close the birthday editor"
data_value_is 生日 0 "" || fail "a cancelled birthday was saved: $(data_value 生日 0)"

focus_main_window
keys ctrl+6 Down Down Down
save_shot keyboard_focus_on_switch
keys space
expect_value 设置 3 "0|保存窗口位置与大小"
data_value_is 设置 区域 3 || fail "the settings page was remembered as the last page"

# Esc still hides the window.
keys Escape
wait_window hidden || fail "Esc did not hide the window"
probe close "$TOCKLE_CLASS" >/dev/null
wait_exit "$TOCKLE_PID" || fail "Tockle did not end on WM_CLOSE"
