# At 144 DPI the pages' click zones and the editors scale by 1.5: clicks at scaled points
# open the alarm editor to change or add and the countdown editor, each 1.5 times its
# layout size, centred over the main window and kept on the screen.
source "$(dirname "$0")/page_steps.sh"
readonly DPI=144
e2e_begin "$DPI"
write_data_file $'[设置]\n显示=1\n区域=0\n[闹钟]\n0=7时30分|一三五|是|起床\n1=6时0分||否|早\n2=22时15分|六日|是|一个很长很长很长的闹钟名字\n[计时]\n0=600\n1=90\n2=3725\n[秒表]\n0=75300\n1=12000\n2=47000'

start_tockle
wait_window painted || fail "no painted window"
page_steps_begin "$DPI"
save_shot alarm_page_144

screen_width() { xdpyinfo -display "$DISPLAY" | sed -nE 's/^ *dimensions: *([0-9]+)x.*/\1/p'; }

# Every field is read from one probe line per window: now and then under load a probe does
# not list a window that is there (status 1, nothing printed), and separate reads for the
# size and the place took that for a wrong size. window_line CLASS waits for the line and
# sets LINE.
line_found() {
  LINE=$(probe find "$1" | head -n 1)
  [[ -n "$LINE" ]]
}
window_line() { wine_env_wait_for "$WAIT_SECONDS" line_found "$1" || fail "the probe does not find $1"; }
line_field() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"; }

# check_dialog CLASS CAPTION WIDTH HEIGHT: the open dialog's caption, size and place.
check_dialog() {
  local class=$1 caption=$2 width=$3 height=$4 dialog main left top size
  window_line "$class"
  dialog=$LINE
  window_line "$TOCKLE_CLASS"
  main=$LINE
  [[ "$(line_field "$dialog" caption)" == "$caption" ]] || fail "$class is captioned '$(line_field "$dialog" caption)', not $caption"
  size="$(line_field "$dialog" width)x$(line_field "$dialog" height)"
  [[ "$size" == "${width}x$height" ]] || fail "$class is $size at $DPI DPI, expected ${width}x$height"
  left=$(line_field "$dialog" left)
  top=$(line_field "$dialog" top)
  local wanted_left=$(($(line_field "$main" left) + ($(line_field "$main" width) - width) / 2))
  local right_limit=$(($(screen_width) - width))
  ((wanted_left > right_limit)) && wanted_left=$right_limit
  ((wanted_left < 0)) && wanted_left=0
  ((left - wanted_left <= 1 && wanted_left - left <= 1)) || fail "$class at x $left, expected $wanted_left"
  local wanted_top=$(($(line_field "$main" top) + ($(line_field "$main" height) - height) / 2))
  ((top - wanted_top <= 1 && wanted_top - top <= 1)) || fail "$class at y $top, expected $wanted_top"
}

# open_by_click X Y CLASS: a click at a layout point opens the dialog.
open_by_click() {
  settle
  click_client "$1" "$2"
  dialog_is "$3" visible || fail "a click at $1,$2 opened no $3"
  settle
}

open_by_click 20 95 Tockle_Form7  # the first alarm's time
check_dialog Tockle_Form7 修改闹钟 386 276
save_shot alarm_editor_change_144
xdotool key Escape
dialog_is Tockle_Form7 gone || fail "Esc did not close the alarm editor"

open_by_click 100 65 Tockle_Form7  # the add row
check_dialog Tockle_Form7 新增闹钟 386 276
save_shot alarm_editor_add_144
xdotool key Escape
dialog_is Tockle_Form7 gone || fail "Esc did not close the alarm editor"

settle
click_client 48 10
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 区域 1 || fail "the stopwatch tab was not hit at its scaled place"
save_shot stopwatch_page_144

settle
click_client 80 10
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 区域 2 || fail "the countdown tab was not hit at its scaled place"
save_shot countdown_page_144
open_by_click 100 65 Tockle_Form8
check_dialog Tockle_Form8 新增计时 287 185
save_shot countdown_editor_144
xdotool key Escape
dialog_is Tockle_Form8 gone || fail "Esc did not close the countdown editor"
