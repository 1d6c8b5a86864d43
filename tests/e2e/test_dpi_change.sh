# Moved to a display of 144 DPI and back (WM_DPICHANGED, as Windows sends it), the main window
# takes the new scale: its width and layout height, its place, its tab click zones and its paint.
source "$(dirname "$0")/page_steps.sh"
e2e_begin
# Placed with room on its right and below, so that the window stands whole at 144 DPI too.
write_data_file $'[设置]\n显示=1\n区域=0\nX=400\nY=100\nH=320\n[闹钟]\n0=7时30分|一三五|是|起床\n1=22时15分|六日|否|一个很长很长很长的闹钟名字'

start_tockle
wait_window painted || fail "no painted window"
page_steps_begin 96
read -r width height left top <<<"$(window_field width) $(window_field height) $(window_field left) $(window_field top)"
[[ "$width" == 193 ]] || fail "window is $width pixels wide at 96 DPI, expected 193"
save_shot dpi_change_96

field_is() { [[ "$(window_field "$1")" == "$2" ]]; }
# pixel_at X Y: the screen colour at a client point as "r,g,b".
pixel_at() {
  import -display "$DISPLAY" -window root -crop "1x1+$((client_left + $1))+$((client_top + $2))" +repage \
    -depth 8 txt:- | sed -nE '2s/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/p'
}
stopwatch_header_at() { [[ "$(pixel_at "$1" "$2")" == "0,128,0" || "$(pixel_at "$1" "$2")" == "50,78,50" ]]; }

probe dpi-changed "$TOCKLE_CLASS" 96 144 || fail "the probe could not tell the window of 144 DPI"
wine_env_wait_for "$WAIT_SECONDS" field_is width 290 || fail "window is $(window_field width) pixels wide at 144 DPI"
# Its height in layout units is kept; its place is the suggested one, where it stood.
field_is height $(((height * 3 + 1) / 2)) || fail "window is $(window_field height) high at 144 DPI, was $height at 96"
field_is left "$left" && field_is top "$top" || fail "window moved to $(window_field left),$(window_field top)"
page_steps_begin 144
save_shot dpi_change_144

# The stopwatch tab where 144 DPI puts it; its header reaches 75 pixels down at this scale.
click_client 48 10
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 区域 1 || fail "the stopwatch tab at 144 DPI did not write 区域=1"
wine_env_wait_for "$WAIT_SECONDS" stopwatch_header_at 4 70 || fail "the header at 144 DPI ends above 70: $(pixel_at 4 70)"
save_shot dpi_change_144_stopwatch

probe dpi-changed "$TOCKLE_CLASS" 144 96 || fail "the probe could not tell the window of 96 DPI"
wine_env_wait_for "$WAIT_SECONDS" field_is width 193 || fail "window is $(window_field width) pixels wide back at 96 DPI"
field_is height "$height" || fail "window is $(window_field height) high back at 96 DPI, was $height"
page_steps_begin 96
stopwatch_header_at 4 45 || fail "the header at 96 DPI is $(pixel_at 4 45)"
stopwatch_header_at 4 70 && fail "the header at 96 DPI still reaches 70 pixels down"
click_client 144 10
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 区域 4 || fail "the schedule tab back at 96 DPI did not write 区域=4"
save_shot dpi_change_back_96
