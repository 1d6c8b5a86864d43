# The birthday and schedule pages with entries of both calendars and every repeat rule:
# each row's texts, the count in the add row, the hovered and pressed row colours, and
# wheel steps down the schedules.
# TOCKLE_E2E_DPI runs it at another scale (the clicks scale with it).
# The texts are painted, not controls, so they are read from Wine's trace of the text calls.
source "$(dirname "$0")/page_steps.sh"
readonly DPI=${TOCKLE_E2E_DPI:-96}
e2e_begin "$([[ "$DPI" == 96 ]] || echo "$DPI")"
write_data_file $'[设置]\n显示=1\n区域=3
[生日]
0=小明|公历|2012年5月20日8时30分|提前3天提醒
1=外婆|农历|2012年闰4月1日8时30分|提前0天提醒
2=老师|农历|1970年8月15日8时30分|提前1天提醒
3=一个名字很长很长很长很长很长的朋友|公历|1988年2月29日0时0分|提前2天提醒
[日程]
0=交房租|公历|2024年5月17日9时0分|提前1天提醒|按月重复(忽略年月)
1=例会|农历|2024年1月1日10时0分|提前0天提醒|按周重复(忽略年月日)
2=中秋|农历|2024年8月15日20时0分|提前3天提醒|按年重复(忽略年份)
3=初一上香|农历|2024年1月1日7时0分|提前0天提醒|按月重复(忽略年月)
4=体检|公历|2099年6月1日8时30分|提前5天提醒|不重复(一次性)
5=纪念日|公历|2020年3月8日0时0分|提前0天提醒|按年重复(忽略年份)
6=闰月聚会|农历|2020年闰4月1日18时0分|提前0天提醒|按年重复(忽略年份)
7=周报|公历|2024年5月17日17时0分|提前0天提醒|按周重复(忽略年月日)'

WINEDEBUG=-all,trace+font start_tockle
wait_window painted || fail "no painted window"
page_steps_begin "$DPI"

expect_painted() {
  local text
  for text in "$@"; do
    wine_env_wait_for "$WAIT_SECONDS" painted_since "$from" "$text" || fail "\"$text\" was never painted"
  done
}

# client_pixel X Y: the colour at a point given in layout units, as R,G,B (read from the
# numbers: ImageMagick names greys, such as grey88, instead of writing srgb(...)).
client_pixel() {
  import -display "$DISPLAY" -window root \
    -crop "1x1+$((client_left + $(scaled "$1")))+$((client_top + $(scaled "$2")))" +repage -depth 8 txt:- |
    sed -nE '2s/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/p'
}
first_row_is() { [[ "$(client_pixel 2 85)" == "$1" ]]; }

# row_colours PRESSED: the first row turns grey under the pointer and PRESSED while the
# button is held; letting go over another row is no click.
row_colours() {
  move_pointer $((client_left + $(scaled 100))) $((client_top + $(scaled 90)))
  wine_env_wait_for "$WAIT_SECONDS" first_row_is 224,224,224 || fail "a hovered row is $(client_pixel 2 85)"
  xdotool mousedown 1
  wine_env_wait_for "$WAIT_SECONDS" first_row_is "$1" || fail "a pressed row is $(client_pixel 2 85), not $1"
  move_pointer $((client_left + $(scaled 100))) $((client_top + $(scaled 200)))
  xdotool mouseup 1
  settle
}

from=0
expect_painted 添加生日 有4个生日 2012年5月20日8时30分 壬辰年闰四月初一8时30分 \
  庚戌年八月十五8时30分 1988年2月29日0时0分 可以用鼠标上下拖动
save_shot "birthdays_${DPI}"
row_colours 128,224,31

from=$(log_lines)
click_client $((4 * 32 + 16)) 10
expect_painted 添加日程 有8个日程 交房租 "每月的 17日" 每个星期六 "每年农历的 八月十五" "农历每月的 初一" \
  2099年6月1日8时30分 "每年的 3月8日" "每年农历的 闰四月初一" 每个星期五
save_shot "schedules_${DPI}"
row_colours 0,255,255

# Three entries down, past the first step of 30 that only uncovers the first row.
for _ in 1 2 3; do
  move_pointer $((client_left + $(scaled 100))) $((client_top + $(scaled 150)))
  xdotool click 5
done
settle
save_shot "schedules_scrolled_${DPI}"
