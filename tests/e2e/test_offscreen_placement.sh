# A stored place far outside the screen (a monitor since unplugged or a lower
# resolution): the window opens wholly visible, and the stored keys stay as they were.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin
readonly SCREEN_WIDTH=1280 SCREEN_HEIGHT=800

# opens_inside X Y H: starts with that stored place and checks the window is on screen.
opens_inside() {
  write_data_file $'[设置]\n显示=1\n'"X=$1"$'\n'"Y=$2"$'\n'"H=$3"
  start_tockle
  wait_window visible || fail "no window for X=$1 Y=$2 H=$3"
  local left top width height
  left=$(window_field left)
  top=$(window_field top)
  width=$(window_field width)
  height=$(window_field height)
  ((left >= 0 && top >= 0 && left + width <= SCREEN_WIDTH && top + height <= SCREEN_HEIGHT)) ||
    fail "X=$1 Y=$2 H=$3 opened at $left,$top size ${width}x$height on a ${SCREEN_WIDTH}x$SCREEN_HEIGHT screen"
  data_value_is 设置 X "$1" || fail "the start rewrote X: $(data_value 设置 X)"
  probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE"
  wait_exit "$TOCKLE_PID" || fail "Tockle did not close"
}

opens_inside 5000 5000 300
opens_inside -3000 -3000 300
opens_inside 100 100 5000
