# Under openbox, as on a user's desktop, the header shows whether the window is active:
# after a click in the window it takes its full colour, start after start, and it fades
# again when another window is activated.
source "$(dirname "$0")/page_steps.sh"
e2e_begin
start_desktop
# No tray host: Wine maps a tray window of its own at every start, and openbox hands it the
# focus as it appears, around the moment Tockle shows and activates itself.

readonly STARTS=${HEADER_ACTIVATION_STARTS:-6}
# The alarm page's header colour and its faded form.
readonly ACTIVE_COLOUR="106,90,205"
readonly FADED_COLOUR="156,140,155"
# The current page's own tab: a click there changes nothing but the activation.
readonly CURRENT_TAB=(16 10)
# A point of the header band that no text or hover covers.
readonly BAND_POINT=(3 47)

header_colour() {
  local origin
  read -r -a origin <<<"$(x_client_origin)"
  import -display "$DISPLAY" -window root -crop "1x1+$((origin[0] + BAND_POINT[0]))+$((origin[1] + BAND_POINT[1]))" \
    +repage -depth 8 txt:- 2>/dev/null | sed -nE '2s/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/p'
}
header_is() { [[ "$(header_colour)" == "$1" ]]; }
wm_active_window() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -nE 's/.*# (0x[0-9a-f]+).*/\1/p'; }
wm_says_tockle_active() { (($(wm_active_window) == $(main_x_window))); }

for ((start = 1; start <= STARTS; start++)); do
  start_tockle
  wait_window painted || fail "start $start: no painted window; X shows its client area at $(x_client_origin || echo nowhere)"
  settle
  # Now and then openbox does not take a click that comes as the window is being mapped;
  # the window manager's part is given a few clicks, Tockle's part none.
  for ((click = 1; click <= 3; click++)); do
    click_x_client "${CURRENT_TAB[@]}"
    settle
    wine_env_wait_for 5 wm_says_tockle_active && break
  done
  wm_says_tockle_active ||
    fail "start $start: openbox never made Tockle active; it says $(wm_active_window) ($(xprop -id "$(wm_active_window)" WM_NAME 2>/dev/null)), Tockle is $(main_x_window)"
  wine_env_wait_for "$WAIT_SECONDS" header_is "$ACTIVE_COLOUR" ||
    fail "start $start: after a click the header is $(header_colour), not $ACTIVE_COLOUR, while openbox says Tockle is active"
  # Wine's tray window is another program's window for openbox to activate.
  xdotool search --onlyvisible --name '^Wine System Tray$' windowactivate --sync >/dev/null 2>&1 ||
    fail "start $start: cannot activate Wine's tray window"
  wine_env_wait_for "$WAIT_SECONDS" header_is "$FADED_COLOUR" ||
    fail "start $start: with another window active the header is $(header_colour), not $FADED_COLOUR"
  probe close "$TOCKLE_CLASS" || fail "start $start: cannot post WM_CLOSE"
  wait_exit "$TOCKLE_PID" || fail "start $start: Tockle did not end"
done
