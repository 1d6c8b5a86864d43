# At 144 DPI the window's layout units scale by 1.5: 193 units become 290 pixels.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin 144

start_tockle
wait_window visible || fail "no visible $TOCKLE_CLASS window"
width=$(window_field width)
[[ "$width" == 290 ]] || fail "window is $width pixels wide at 144 DPI, expected 290"
