# The settings page as drawn at 96 and 144 DPI: the knobs of switched-on options are
# blue on the right, a click at the scaled switch flips it, and (with TOCKLE_E2E_SHOTS
# naming a folder) a screenshot of the page at each resolution is kept.
source "$(dirname "$0")/page_steps.sh"
e2e_begin

readonly KNOB_ON=00BFFF

# pixel_at X Y: the screen colour at a client point given in layout units, as RRGGBB.
pixel_at() {
  import -display "$DISPLAY" -window root \
    -crop "1x1+$((client_left + $(scaled "$1")))+$((client_top + $(scaled "$2")))" +repage -depth 8 txt:- |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tail -n 1 | tr a-f A-F
}
# Centres of the knobs: on at x 176, off at x 164, in the row of option $1.
knob_on() { [[ "$(pixel_at 176 $((63 + 25 * $1)))" == "$KNOB_ON" ]]; }
knob_off() { [[ "$(pixel_at 164 $((63 + 25 * $1)))" != "$KNOB_ON" && "$(pixel_at 176 $((63 + 25 * $1)))" != "$KNOB_ON" ]]; }

look_at_dpi() {
  local dpi=$1
  wine_env_set_dpi "$dpi" || fail "cannot set the DPI to $dpi"
  rm -f "$DATA_FILE"
  start_tockle
  wait_window painted || fail "no painted window at $dpi DPI"
  page_steps_begin "$dpi"
  click_client 176 10
  settle
  move_pointer $((client_left + $(scaled 60))) $((client_top + $(scaled 280)))
  settle
  for option in 0 2 3; do knob_on "$option" || fail "option $option is not drawn on at $dpi DPI"; done
  for option in 1 4 5 6; do knob_off "$option" || fail "option $option is not drawn off at $dpi DPI"; done
  click_client 170 $((62 + 25 * 6))
  wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 6 "1|每次开软件联网校对时间" ||
    fail "the scaled switch of option 6 did not flip it at $dpi DPI"
  move_pointer $((client_left + $(scaled 60))) $((client_top + $(scaled 280)))
  settle
  wine_env_wait_for "$WAIT_SECONDS" knob_on 6 || fail "option 6 is not drawn on after its click at $dpi DPI"
  save_shot "settings_$dpi"
  probe close "$TOCKLE_CLASS" >/dev/null
  wait_exit "$TOCKLE_PID" || fail "Tockle did not end at $dpi DPI"
}

look_at_dpi 96
look_at_dpi 144
