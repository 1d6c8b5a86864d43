# A click on a tab switches the page: the header takes the page's colour and 区域 records
# the page, except for the settings page, which is never restored at start.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin

start_tockle
wait_window painted || fail "no painted window"
client_left=$(window_field client_left)
client_top=$(window_field client_top)

# pixel_at X Y: the screen colour at a client point as "r,g,b" (read from the numbers:
# ImageMagick writes a named colour, such as the alarm header's slateblue, instead of srgb(...)).
pixel_at() {
  import -display "$DISPLAY" -window root -crop "1x1+$((client_left + $1))+$((client_top + $2))" +repage \
    -depth 8 txt:- | sed -nE '2s/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/p'
}
header_is() { [[ "$(pixel_at 4 45)" == "$1" || "$(pixel_at 4 45)" == "$2" ]]; }

click_client() {
  move_pointer $((client_left + $1)) $((client_top + $2))
  xdotool click 1
}

# Page colour while active, or its faded form while another window is active.
header_is "106,90,205" "156,140,155" || fail "alarm page header is $(pixel_at 4 45)"

click_client 48 10
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 区域 1 || fail "the stopwatch tab did not write 区域=1"
wine_env_wait_for "$WAIT_SECONDS" header_is "0,128,0" "50,78,50" || fail "stopwatch header is $(pixel_at 4 45)"

click_client 144 10
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 区域 4 || fail "the schedule tab did not write 区域=4"
wine_env_wait_for "$WAIT_SECONDS" header_is "107,142,35" "157,92,85" || fail "schedule header is $(pixel_at 4 45)"

click_client 176 10
wine_env_wait_for "$WAIT_SECONDS" header_is "173,216,230" "123,166,180" || fail "settings header is $(pixel_at 4 45)"
probe idle "$TOCKLE_CLASS" "$WAIT_SECONDS" || fail "Tockle did not settle"
data_value_is 设置 区域 4 || fail "the settings tab changed 区域 to $(data_value 设置 区域)"

# The strip right of the last tab is no tab and no header drag.
left_before=$(window_field left)
click_client 195 10
probe idle "$TOCKLE_CLASS" "$WAIT_SECONDS" || fail "Tockle did not settle"
[[ "$(window_field left)" == "$left_before" ]] || fail "a click right of the tabs moved the window"
header_is "173,216,230" "123,166,180" || fail "a click right of the tabs changed the page"
