# At 144 DPI the birthday and schedule editor opens from the pages' add rows and rows at
# their scaled places, 1.5 times its layout size (390 x 387), with the caption of its list
# and mode, centred over the main window and kept on the screen; Esc closes it unchanged.
source "$(dirname "$0")/page_steps.sh"
readonly DPI=144
e2e_begin "$DPI"
write_data_file $'[设置]\n显示=1\n区域=3\n[生日]\n0=小明|农历|2020年闰4月12日0时0分|提前3天提醒\n[日程]\n0=开会|公历|2030年1月1日9时0分|提前0天提醒|按月重复(忽略年月)'

readonly EDITOR=Tockle_Form9
readonly EDITOR_WIDTH=390
readonly EDITOR_HEIGHT=387
readonly ADD_ROW_Y=65
readonly FIRST_ROW_Y=99
readonly SCHEDULE_TAB_X=144

start_tockle
wait_window painted || fail "no painted window"
page_steps_begin "$DPI"

field_of() { probe find "$1" | head -n 1 | tr ' ' '\n' | sed -n "s/^$2=//p"; }
screen_width() { xdpyinfo -display "$DISPLAY" | sed -nE 's/^ *dimensions: *([0-9]+)x.*/\1/p'; }

# check_editor CAPTION: the open editor's caption, size and place over the main window.
check_editor() {
  local left top wanted_left wanted_top
  [[ "$(field_of "$EDITOR" caption)" == "$1" ]] || fail "the editor is captioned '$(field_of "$EDITOR" caption)', not $1"
  [[ "$(field_of "$EDITOR" width)x$(field_of "$EDITOR" height)" == "${EDITOR_WIDTH}x$EDITOR_HEIGHT" ]] ||
    fail "the editor is $(field_of "$EDITOR" width)x$(field_of "$EDITOR" height) at $DPI DPI"
  left=$(field_of "$EDITOR" left)
  top=$(field_of "$EDITOR" top)
  wanted_left=$(($(window_field left) + ($(window_field width) - EDITOR_WIDTH) / 2))
  ((wanted_left > $(screen_width) - EDITOR_WIDTH)) && wanted_left=$(($(screen_width) - EDITOR_WIDTH))
  ((wanted_left < 0)) && wanted_left=0
  wanted_top=$(($(window_field top) + ($(window_field height) - EDITOR_HEIGHT) / 2))
  ((wanted_top < 0)) && wanted_top=0
  ((left - wanted_left <= 1 && wanted_left - left <= 1)) || fail "the editor at x $left, expected $wanted_left"
  ((top - wanted_top <= 1 && wanted_top - top <= 1)) || fail "the editor at y $top, expected $wanted_top"
}

# look_at Y CAPTION SHOT: a click at layout height Y opens the editor; Esc closes it.
look_at() {
  settle
  click_client 100 "$1"
  dialog_is "$EDITOR" visible || fail "a click at y $1 opened no editor"
  settle
  check_editor "$2"
  save_shot "$3"
  focus_dialog "$2"
  xdotool key shift Escape
  dialog_is "$EDITOR" gone || fail "Esc did not close the $2 editor"
}

look_at "$FIRST_ROW_Y" 修改生日 birthday_change_144
look_at "$ADD_ROW_Y" 新增生日 birthday_add_144
settle
click_client "$SCHEDULE_TAB_X" 10
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 区域 4 || fail "the schedule tab was not hit at its scaled place"
look_at "$FIRST_ROW_Y" 修改日程 schedule_change_144
look_at "$ADD_ROW_Y" 新增日程 schedule_add_144

data_value_is 生日 0 "小明|农历|2020年闰4月12日0时0分|提前3天提醒" || fail "the birthday changed: $(data_value 生日 0)"
data_value_is 日程 0 "开会|公历|2030年1月1日9时0分|提前0天提醒|按月重复(忽略年月)" ||
  fail "the schedule changed: $(data_value 日程 0)"
