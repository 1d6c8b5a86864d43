# Dragging the header moves the window and records X, Y and H; dragging the bottom edge
# changes the height and records it; the next start opens where the window was left.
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

# saved_placement_is X Y H: the three keys the program writes after a header drag.
saved_placement_is() { data_value_is 设置 X "$1" && data_value_is 设置 Y "$2" && data_value_is 设置 H "$3"; }

# The clock row of the header is no hit zone: pressing there moves the window. The move
# follows the pointer as far as the system's move loop saw it; what counts is that the
# window moved and that the keys hold where it ended up.
drag 100 35 -300 -200
wine_env_wait_for "$WAIT_SECONDS" test "$(window_field left)" -lt $((left - 200)) ||
  fail "the window did not follow the header drag: left $(window_field left), was $left"
wine_env_wait_for "$WAIT_SECONDS" saved_placement_is "$(window_field left)" "$(window_field top)" "$height" ||
  fail "header drag wrote X/Y/H $(data_value 设置 X)/$(data_value 设置 Y)/$(data_value 设置 H)," \
    "window at $(window_field left)/$(window_field top)/$(window_field height)"
moved_left=$(window_field left)
moved_top=$(window_field top)

# The bottom 8 units are the sizing edge; letting go of it records the new height.
client_left=$(window_field client_left)
client_top=$(window_field client_top)
client_height=$(window_field client_height)
drag 100 $((client_height - 3)) 0 60
wine_env_wait_for "$WAIT_SECONDS" test "$(window_field height)" -gt $((height + 30)) ||
  fail "edge drag: height $(window_field height), was $height"
resized=$(window_field height)
wine_env_wait_for "$WAIT_SECONDS" saved_placement_is "$moved_left" "$moved_top" "$resized" ||
  fail "an edge drag wrote H=$(data_value 设置 H), window height $resized"

probe command "$TOCKLE_CLASS" "$COMMAND_CLOSE"
wait_exit "$TOCKLE_PID" || fail "Tockle did not close"

start_tockle
wait_window visible || fail "no window after the restart"
[[ "$(window_field left)" == "$moved_left" && "$(window_field top)" == "$moved_top" ]] ||
  fail "restart placed the window at $(window_field left),$(window_field top), expected $moved_left,$moved_top"
[[ "$(window_field height)" == "$resized" ]] || fail "restart height $(window_field height), expected $resized"
