# The main window with the keyboard alone, under openbox as on a user's desktop: add an
# alarm from the add row, switch it on with Space, change pages with Ctrl+Tab and Ctrl+digit,
# open and cancel a birthday, flip a setting; each change is checked in the data file.
source "$(dirname "$0")/page_steps.sh"
e2e_begin "${KEYBOARD_DPI:-}"
write_data_file $'[设置]\n显示=1\n区域=0'
start_desktop

start_tockle
wait_window painted || fail "no painted window"
bring_wine_to_x_place
page_steps_begin "${KEYBOARD_DPI:-96}"

# Wine's own tray window can hold the X focus: keys go to Tockle once its window has it.
focus_main_window() {
  local window
  window=$(main_x_window) || fail "X shows no window of Tockle"
  xdotool windowactivate --sync "$window" 2>/dev/null
  xdotool windowfocus "$window" || fail "cannot give Tockle's window the keyboard"
  settle
}
# An editor is the window of Tockle's process that is not the main one. Under openbox its
# title is not found by name, and a dialog that has the focus already reports no change.
editor_x_window_found() {
  EDITOR_X_WINDOW=$(xdotool search --all --onlyvisible --pid "$TOCKLE_PID" 2>/dev/null |
    grep -vx "$MAIN_X_WINDOW" | tail -n 1)
  [[ -n "$EDITOR_X_WINDOW" ]]
}
focus_editor() {
  main_x_window >/dev/null || fail "X shows no window of Tockle"
  wine_env_wait_for "$WAIT_SECONDS" editor_x_window_found || fail "X shows no editor window"
  xdotool windowactivate "$EDITOR_X_WINDOW" 2>/dev/null
  xdotool windowfocus "$EDITOR_X_WINDOW" || fail "cannot focus the editor"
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

# The first key after the X focus moves can be lost: Ctrl+2 until the stopwatch page is
# written as the last page shows that keys arrive.
keys_arrive() {
  local attempt
  for ((attempt = 1; attempt <= 3; attempt++)); do
    focus_main_window
    keys ctrl+2
    wine_env_wait_for 10 data_value_is 设置 区域 1 && return 0
    echo "Ctrl+2 did not reach Tockle; focusing it again" >&2
  done
  fail "no key reaches Tockle's window"
}
keys_arrive
# Ctrl+1 focuses the add row (the five built-in alarms follow it); Tab and Shift+Tab
# come back to it.
keys ctrl+1
expect_value 设置 区域 0
keys Tab shift+Tab Return
editor_is Tockle_Form7 visible || fail "Enter on the add row opened no editor"
settle
focus_editor
# From the hour's up-down: its box, then the minute's up-down and box.
xdotool key --delay 50 Tab
type_text 7
xdotool key --delay 50 Tab Tab
type_text 30
xdotool key Return
editor_is Tockle_Form7 gone || fail "Enter in the editor did not close it"
expect_value 闹钟 0 "7时30分||否|"
data_value_is 闹钟 1 "12时0分||否|" || fail "the first built-in alarm was changed: $(data_value 闹钟 1)"

keys_arrive
keys ctrl+1 Down Right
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
focus_editor
xdotool key Escape
editor_is Tockle_Form9 gone || fail "Esc did not close the birthday editor"
data_value_is 生日 0 "" || fail "a cancelled birthday was saved: $(data_value 生日 0)"

keys_arrive
keys ctrl+6 Down Down Down
save_shot keyboard_focus_on_switch
keys space
expect_value 设置 3 "0|保存窗口位置与大小"
data_value_is 设置 区域 1 || fail "the settings page was remembered as the last page"

# Esc still hides the window.
keys Escape
wait_window hidden || fail "Esc did not hide the window"
probe close "$TOCKLE_CLASS" >/dev/null
wait_exit "$TOCKLE_PID" || fail "Tockle did not end on WM_CLOSE"
