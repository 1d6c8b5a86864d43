# Steps shared by the page and editor tests: clicks at client points of the main
# window, waiting for it to settle, and screenshots kept when TOCKLE_E2E_SHOTS names a folder.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

# page_steps_begin [DPI]: call once the window is painted; clicks wait until its start-up
# messages are handled. Points are given in layout units and scaled by DPI / 96.
page_steps_begin() {
  page_dpi=${1:-96}
  client_left=$(window_field client_left)
  client_top=$(window_field client_top)
  settle
}

scaled() { echo $(($1 * ${page_dpi:-96} / 96)); }

click_client() {
  move_pointer $((client_left + $(scaled "$1"))) $((client_top + $(scaled "$2")))
  xdotool click 1
}

# Under a window manager the window's place is read from X, where it puts the window: Wine now
# and then keeps the window's place inside the manager's frame (0,0) as its place on the screen.
# The search is tried again: xdotool gives up on a search that meets a window being
# destroyed (a browser or message box going away) and then finds nothing.
x_window_found() {
  MAIN_X_WINDOW=$(xdotool search --all --onlyvisible --pid "$TOCKLE_PID" --name '^Kestrin_Tockle' 2>/dev/null |
    head -n 1)
  [[ -n "$MAIN_X_WINDOW" ]]
}
main_x_window() {
  wine_env_wait_for "$WAIT_SECONDS" x_window_found || return 1
  echo "$MAIN_X_WINDOW"
}
# x_client_origin: "left top" of the client area on the screen, one pixel inside the border.
x_client_origin() {
  local window
  window=$(main_x_window) || return 1
  xwininfo -id "$window" 2>/dev/null |
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { if (NR) print x + 1, y + 1 }'
}
# click_x_client X Y: a click at a client point of the place X shows.
click_x_client() {
  local origin
  read -r -a origin <<<"$(x_client_origin)"
  ((${#origin[@]} == 2)) || fail "X shows no window of Tockle to click"
  move_pointer $((origin[0] + $(scaled "$1"))) $((origin[1] + $(scaled "$2")))
  xdotool click 1
}

# Wine's place of the window is the one X shows.
wine_place_is_x_place() {
  [[ "$(x_client_origin)" == "$(window_field client_left) $(window_field client_top)" ]]
}
# Wine can miss the window manager's last move of a new window (its own placement is still
# under way) and then keeps a stale place, (0,0) inside the frame, for good: it maps every
# pointer event by that place, so no click reaches the point under the pointer. A move of the
# X window to where it already is makes the manager tell Wine the place again.
bring_wine_to_x_place() {
  local origin
  wine_place_is_x_place && return 0
  read -r -a origin <<<"$(x_client_origin)"
  ((${#origin[@]} == 2)) || fail "X shows no window of Tockle"
  echo "Wine places the window at $(window_field client_left),$(window_field client_top), X at ${origin[*]}; moving it in X" >&2
  xdotool windowmove "$(main_x_window)" $((origin[0] - 1)) $((origin[1] - 1))
  wine_env_wait_for "$WAIT_SECONDS" wine_place_is_x_place ||
    fail "Wine places the window at $(window_field client_left),$(window_field client_top), X at $(x_client_origin)"
}

settle() { probe idle "$TOCKLE_CLASS" "$WAIT_SECONDS" || fail "Tockle did not settle"; }

# A message box of the program: its caption is the program's name.
message_box_shown() { probe find-title Tockle >/dev/null; }
message_box_gone() { ! message_box_shown; }

# dialog_is CLASS STATE: waits for an editor dialog to be visible or gone.
dialog_is() { probe wait "$1" "$2" "$WAIT_SECONDS"; }

# focus_dialog CAPTION: keys go to the X window with the focus, so give it to the dialog
# before typing.
focus_dialog() {
  xdotool search --sync --onlyvisible --name "$1" windowfocus --sync || fail "cannot focus $1"
}

# focused_text: what the control with Tockle's keyboard focus holds, in UTF-8.
focused_text() { probe focused-text "$TOCKLE_CLASS"; }
focused_text_is() { [[ "$(focused_text)" == "$1" ]]; }

# type_text TEXT: replaces what the focused box holds and waits until it holds exactly TEXT.
# The input tool, not the program, is what fails here under load. xdotool types a character
# outside the keymap by binding it to a spare keycode, sending the key and unbinding it
# about half a delay after the press; Wine looks the keycode up only when it handles the press,
# so a busy Wine sees the unbound keycode and types nothing. Such text goes slowly enough for
# a loaded machine. And the first key after the X focus moves can still be lost, so a box
# that does not hold the text after a generous wait is selected again and typed again.
readonly TYPING_ATTEMPTS=3
readonly TYPED_TEXT_SECONDS=10
readonly KEYMAP_KEY_DELAY_MS=80
readonly REBOUND_KEY_DELAY_MS=600
type_text() {
  local attempt delay=$KEYMAP_KEY_DELAY_MS
  [[ -n "$(LC_ALL=C tr -d '\000-\177' <<<"$1")" ]] && delay=$REBOUND_KEY_DELAY_MS
  for ((attempt = 1; attempt <= TYPING_ATTEMPTS; attempt++)); do
    xdotool key --delay 50 Home shift+End
    xdotool type --delay "$delay" "$1"
    wine_env_wait_for "$TYPED_TEXT_SECONDS" focused_text_is "$1" && return 0
    echo "typing \"$1\" left \"$(focused_text)\" in the box; typing it again" >&2
  done
  fail "the box holds \"$(focused_text)\", not \"$1\""
}

# painted_matching_since LINE REGEX: an ASCII text matching REGEX (extended, whole text) was drawn.
painted_matching_since() {
  TRACED="L\"$2\"" awk -v from="$1" \
    'NR > from && /NtGdiExtTextOutW/ && $0 ~ ENVIRON["TRACED"] { found = 1 } END { exit !found }' \
    "$RUN_DIR/wine.log"
}
log_lines() { wc -l <"$RUN_DIR/wine.log"; }

# save_shot NAME: the main window with room on its left for a dialog centred over it.
save_shot() {
  [[ -n "${TOCKLE_E2E_SHOTS:-}" ]] || return 0
  mkdir -p "$TOCKLE_E2E_SHOTS"
  settle
  import -display "$DISPLAY" -window root \
    -crop "$(scaled 360)x$(scaled 420)+$((client_left - $(scaled 140)))+$((client_top - $(scaled 80)))" +repage \
    "$TOCKLE_E2E_SHOTS/$1.png"
}
