# The birthday and schedule editor with real input, opened from the pages' add rows and
# rows: a Gregorian and a lunar birthday typed into the date-time field, a schedule with
# a reminder and a repeat chosen from the lists, one renamed, one deleted once the
# question is answered Yes (after a No that keeps it). The data file is read after each.
source "$(dirname "$0")/page_steps.sh"
e2e_begin
write_data_file $'[设置]\n显示=1\n区域=3\n[日程]\n0=开会|公历|2030年1月1日9时0分|提前0天提醒|不重复(一次性)'

readonly EDITOR=Tockle_Form9
readonly ADD_ROW_Y=65
readonly FIRST_ROW_Y=99
readonly ROW_HEIGHT=38
readonly SCHEDULE_TAB_X=144
readonly IDYES=6
readonly IDNO=7

start_tockle
wait_window painted || fail "no painted window"
page_steps_begin

# section_values SECTION: every value of the section, one a line.
section_values() {
  iconv -f CP936 -t UTF-8 "$DATA_FILE" | tr -d '\r' | awk -v section="[$1]" '
    /^\[/ { inside = ($0 == section); next }
    inside && index($0, "=") { print substr($0, index($0, "=") + 1) }'
}
section_has() { section_values "$1" | grep -qxF -- "$2"; }
section_matches() { section_values "$1" | grep -qxE -- "$2"; }
section_count_is() { [[ "$(section_values "$1" | wc -l)" -eq "$2" ]]; }

# open_editor Y CAPTION: a click on the page at height Y opens the editor with that caption.
open_editor() {
  settle
  click_client 100 "$1"
  dialog_is "$EDITOR" visible || fail "a click at y $1 opened no editor"
  settle
  focus_editor "$2"
}

# focus_editor CAPTION: the first key that reaches a dialog just given the X focus can be
# lost, so a lone Shift goes first.
focus_editor() {
  focus_dialog "$1"
  xdotool key --delay 50 shift
}

closes_and_saves() {
  dialog_is "$EDITOR" gone || fail "$1 did not close the editor"
  wine_env_wait_for "$WAIT_SECONDS" "${@:2}" || fail "not saved after $1: $(section_values 生日 | paste -sd ';') / $(section_values 日程 | paste -sd ';')"
}

# type_date YEAR MONTH DAY [HOUR MINUTE]: into the focused date-time field, part by part.
# Right selects the first part: Wine selects none when the field gets the focus.
type_date() {
  local part
  for part in "$@"; do
    xdotool key --delay 50 Right
    xdotool type --delay 80 "$part"
  done
}

# A Gregorian birthday: the name, Tab to the checked "农历", Up checks "公历", Tab to the field.
open_editor "$ADD_ROW_Y" 新增生日
type_text "小李"
xdotool key --delay 50 Tab Up Tab
type_date 1988 08 08 12 30
save_shot birthday_add
xdotool key Return
closes_and_saves "确定" section_has 生日 "小李|公历|1988年8月8日12时30分|提前0天提醒"

# A lunar birthday: the day typed in the field falls in the leap fourth month of 2020.
open_editor "$ADD_ROW_Y" 新增生日
type_text "阿美"
xdotool key --delay 50 Tab Tab
type_date 2020 05 23
save_shot birthday_add_leap
xdotool key Return
closes_and_saves "确定" section_has 生日 "阿美|农历|2020年闰4月1日0时0分|提前0天提醒"
section_count_is 生日 2 || fail "expected two birthdays: $(section_values 生日 | paste -sd ';')"

# The same name again is refused and nothing is added.
open_editor "$ADD_ROW_Y" 新增生日
type_text "小李"
xdotool key Return
wine_env_wait_for "$WAIT_SECONDS" message_box_shown || fail "a duplicate name brought no message box"
probe command "#32770" 1 || fail "cannot close the message box"
wine_env_wait_for "$WAIT_SECONDS" message_box_gone || fail "the message box stayed"
dialog_is "$EDITOR" visible || fail "the refusal closed the editor"
xdotool key Escape
dialog_is "$EDITOR" gone || fail "Esc did not close the editor"
section_count_is 生日 2 || fail "a refused birthday was saved"

# Either birthday opens for a change and Esc leaves both as they were.
open_editor "$FIRST_ROW_Y" 修改生日
save_shot birthday_change
xdotool key Escape
dialog_is "$EDITOR" gone || fail "Esc did not close the editor"
section_has 生日 "小李|公历|1988年8月8日12时30分|提前0天提醒" && section_count_is 生日 2 ||
  fail "looking at a birthday changed the list: $(section_values 生日 | paste -sd ';')"

# A schedule: it opens with "公历" checked; Tab to it, Down checks "农历", Tab to the
# field; then the three lunar lists, one day in advance, and a yearly repeat from the lists.
settle
click_client "$SCHEDULE_TAB_X" 10
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 区域 4 || fail "the schedule tab was not hit"
open_editor "$ADD_ROW_Y" 新增日程
type_text "体检"
xdotool key --delay 50 Tab Down Tab
type_date 2031
xdotool key --delay 50 Tab Tab Tab Tab Down Tab Down Down
save_shot schedule_add
xdotool key Return
closes_and_saves "确定" section_matches 日程 "体检\|农历\|2031年(闰)?[0-9]+月[0-9]+日0时0分\|提前1天提醒\|按年重复\(忽略年份\)"

# The yearly 体检 comes within a year, so it is listed first. Renaming the second schedule
# (开会, 2030) keeps its date.
open_editor $((FIRST_ROW_Y + ROW_HEIGHT)) 修改日程
type_text "开大会"
save_shot schedule_change
xdotool key Return
closes_and_saves "确定" section_has 日程 "开大会|公历|2030年1月1日9时0分|提前0天提醒|不重复(一次性)"
section_count_is 日程 2 || fail "expected two schedules: $(section_values 日程 | paste -sd ';')"

# Deleting the first schedule (体检): Shift+Tab from the name reaches "删除".
open_editor "$FIRST_ROW_Y" 修改日程
xdotool key --delay 50 shift+Tab space
wine_env_wait_for "$WAIT_SECONDS" message_box_shown || fail "删除 asked nothing"
probe command "#32770" "$IDNO" || fail "cannot answer No"
wine_env_wait_for "$WAIT_SECONDS" message_box_gone || fail "the question stayed after No"
dialog_is "$EDITOR" visible || fail "No closed the editor"
section_count_is 日程 2 || fail "No deleted the schedule"
focus_editor 修改日程
xdotool key --delay 50 space
wine_env_wait_for "$WAIT_SECONDS" message_box_shown || fail "删除 asked nothing the second time"
probe command "#32770" "$IDYES" || fail "cannot answer Yes"
closes_and_saves "删除" section_count_is 日程 1
section_has 日程 "开大会|公历|2030年1月1日9时0分|提前0天提醒|不重复(一次性)" || fail "the wrong schedule was deleted"
section_count_is 生日 2 || fail "deleting a schedule changed the birthdays"
