# The alarm editor with real input: add an alarm with a Chinese name, be refused the same
# time again, then toggle a weekday letter and the on/off box on the page; each is saved.
source "$(dirname "$0")/page_steps.sh"
e2e_begin
write_data_file $'[设置]\n显示=1\n区域=0\n[闹钟]\n0=6时0分||否|早'

start_tockle
wait_window painted || fail "no painted window"
page_steps_begin
editor_is() { probe wait Tockle_Form7 "$1" "$WAIT_SECONDS"; }

# open_editor_and_set HOUR MINUTE: the add row, then the hour and minute boxes by Tab.
open_editor_and_set() {
  click_client 100 65
  editor_is visible || fail "the add row opened no editor"
  settle
  focus_dialog 新增闹钟
  # From the hour's up-down: its box, then the minute's up-down and box.
  xdotool key --delay 50 Tab
  type_text "$1"
  xdotool key --delay 50 Tab Tab
  type_text "$2"
}

open_editor_and_set 7 30
# From the minute box: seven weekdays, one-off, "确定", then the name box ("删除" is hidden).
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
type_text "起床"
save_shot alarm_editor
xdotool key Return
editor_is gone || fail "确定 did not close the editor"
wine_env_wait_for "$WAIT_SECONDS" data_value_is 闹钟 0 "7时30分||否|起床" ||
  fail "the new alarm is not first: 0=$(data_value 闹钟 0)"
data_value_is 闹钟 1 "6时0分||否|早" || fail "the older alarm did not move down: 1=$(data_value 闹钟 1)"

open_editor_and_set 7 30
xdotool key Return
wine_env_wait_for "$WAIT_SECONDS" message_box_shown || fail "a duplicate time brought no message box"
save_shot alarm_refusal
xdotool key Return
wine_env_wait_for "$WAIT_SECONDS" message_box_gone || fail "the message box stayed"
editor_is visible || fail "the refusal closed the editor"
xdotool key Escape
editor_is gone || fail "Esc did not close the editor"
data_value_is 闹钟 2 "" || fail "a refused alarm was saved"

settle
click_client 58 105  # Monday of the first row
wine_env_wait_for "$WAIT_SECONDS" data_value_is 闹钟 0 "7时30分|一|否|起床" ||
  fail "the weekday letter was not saved: 0=$(data_value 闹钟 0)"
click_client 175 100  # its on/off box
wine_env_wait_for "$WAIT_SECONDS" data_value_is 闹钟 0 "7时30分|一|是|起床" ||
  fail "the on/off box was not saved: 0=$(data_value 闹钟 0)"
save_shot alarm_page
