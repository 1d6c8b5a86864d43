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

scaled() { echo $(($1 * page_dpi / 96)); }

click_client() {
  move_pointer $((client_left + $(scaled "$1"))) $((client_top + $(scaled "$2")))
  xdotool click 1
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
