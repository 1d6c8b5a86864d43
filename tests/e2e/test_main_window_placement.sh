# Dragging the header moves the window and records X, Y and H; dragging the bottom edge
# changes the height; the next start opens where the window was left.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin

start_tockle
wait_window painted || fail "no painted window"
left=$(window_field left)
top=$(window_field top)
height=$(window_field height)
client_left=$(window_field client_left)
client_top=$(window_field client_top)

# drag FROM_X FROM_Y DX DY: a left-button drag from a client point, in small steps.
drag() {
  local x=$((client_left + $1)) y=$((client_top + $2)) step
  move_pointer "$x" "$y"
  xdotool mousedown 1
  for step in 1 2 3 4; do
    move_pointer $((x + $3 * step / 4)) $((y + $4 * step / 4))
  done
  xdotool mouseup 1
}

# The clock row of the header is no hit zone: pressing there moves the window.
drag 100 35 -300 -200
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 X $((left - 300)) ||
  fail "header drag: X is '$(data_value 设置 X)', window left $(window_field left), expected $((left - 300))"
# X, Y and H are three writes, one after the other.
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 Y $((top - 200)) ||
  fail "header drag wrote Y=$(data_value 设置 Y), expected $((top - 200))"
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 H "$height" ||
  fail "header drag wrote H=$(data_value 设置 H), expected $height"
[[ "$(window_field left)" == $((left - 300)) ]] || fail "the window did not follow the drag"

# The bottom 8 units are the sizing edge; a change of height alone writes nothing.
client_left=$(window_field client_left)
client_top=$(window_field client_top)
client_height=$(window_field client_height)
drag 100 $((client_height - 3)) 0 60
wine_env_wait_for "$WAIT_SECONDS" test "$(window_field height)" -eq $((height + 60)) ||
  fail "edge drag: height $(window_field height), expected $((height + 60))"
probe idle "$TOCKLE_CLASS" "$WAIT_SECONDS" || fail "Tockle did not settle"
data_value_is 设置 H "$height" || fail "a resize alone wrote H=$(data_value 设置 H)"

# A header press without movement still records the placement, now with the new height.
drag 100 35 0 0
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 H $((height + 60)) || fail "H not recorded after a press"

probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE"
wait_exit "$TOCKLE_PID" || fail "Tockle did not close"

start_tockle
wait_window visible || fail "no window after the restart"
[[ "$(window_field left)" == $((left - 300)) && "$(window_field top)" == $((top - 200)) ]] ||
  fail "restart placed the window at $(window_field left),$(window_field top)"
[[ "$(window_field height)" == $((height + 60)) ]] || fail "restart height $(window_field height)"
