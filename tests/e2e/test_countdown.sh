# The countdown page and editor with real input: Esc and Alt+F4 close the editor without
# a change; a countdown added through it runs at once and the header counts it down; the
# same duration again is refused; a click on its delete button removes it and stops it.
# The texts are painted, not controls, so they are read from Wine's trace of the text calls.
source "$(dirname "$0")/page_steps.sh"
e2e_begin
write_data_file $'[设置]\n显示=1\n区域=2\n[计时]\n0=600\n1=90'
cp "$DATA_FILE" "$WINE_ENV_SCRATCH/before.ini"

readonly EDITOR=Tockle_Form8

WINEDEBUG=-all,trace+font start_tockle
wait_window painted || fail "no painted window"
page_steps_begin
wine_env_wait_for "$WAIT_SECONDS" painted_since 0 "1分钟30秒" || fail "the row of 90 s was never painted"
painted_since 0 "00:00:00" || fail "with nothing running the header did not show 00:00:00"
save_shot countdown_page

open_editor() {
  settle
  click_client 100 65
  dialog_is "$EDITOR" visible || fail "the 新 增 计 时 strip opened no editor"
  settle
  focus_dialog 新增计时
}

# set_duration MINUTES SECONDS: from the first focus, the hours up-down, by Tab.
set_duration() {
  xdotool key --delay 50 Tab Tab Tab
  type_text "$1"
  xdotool key --delay 50 Tab Tab
  type_text "$2"
}

for close_key in Escape alt+F4; do
  open_editor
  set_duration 3 3
  xdotool key "$close_key"
  dialog_is "$EDITOR" gone || fail "$close_key did not close the editor"
done
settle
cmp -s "$WINE_ENV_SCRATCH/before.ini" "$DATA_FILE" || fail "closing the editor changed the data file"

open_editor
set_duration 2 5
save_shot countdown_editor
mark=$(log_lines)
xdotool key Return
dialog_is "$EDITOR" gone || fail "Enter did not close the editor"
wine_env_wait_for "$WAIT_SECONDS" data_value_is 计时 2 125 || fail "2分钟5秒 was not appended: 2=$(data_value 计时 2)"
data_value_is 计时 0 600 && data_value_is 计时 1 90 || fail "adding changed the older countdowns"

# The header counts down from 2分钟5秒: two later seconds, in order.
wine_env_wait_for "$WAIT_SECONDS" painted_since "$mark" "2分钟3秒" || fail "the header never showed 2分钟3秒"
later=$(log_lines)
wine_env_wait_for "$WAIT_SECONDS" painted_since "$later" "2分钟2秒" || fail "the header did not go on to 2分钟2秒"
painted_since "$mark" "√" || fail "the new countdown's box shows no √"
save_shot countdown_running

open_editor
set_duration 2 5
xdotool key Return
wine_env_wait_for "$WAIT_SECONDS" message_box_shown || fail "the same duration again brought no message box"
save_shot countdown_refusal
xdotool key Return
wine_env_wait_for "$WAIT_SECONDS" message_box_gone || fail "the message box stayed"
dialog_is "$EDITOR" visible || fail "the refusal closed the editor"
xdotool key Escape
dialog_is "$EDITOR" gone || fail "Esc did not close the editor after the refusal"
data_value_is 计时 3 "" || fail "a refused countdown was saved"

settle
mark=$(log_lines)
click_client 173 97  # the delete button of the top row, the new countdown
wine_env_wait_for "$WAIT_SECONDS" data_value_is 计时 2 "" || fail "the delete click left 2=$(data_value 计时 2)"
data_value_is 计时 0 600 && data_value_is 计时 1 90 || fail "deleting changed the other countdowns"
wine_env_wait_for "$WAIT_SECONDS" painted_since "$mark" "00:00:00" ||
  fail "the header did not go back to 00:00:00 after deleting the running countdown"
save_shot countdown_deleted
