# Steps shared by the page and editor tests: clicks at client points of the main
# window, waiting for it to settle, and screenshots kept when TOCKLE_E2E_SHOTS names a folder.
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

# Call once the window is painted; clicks wait until its start-up messages are handled.
page_steps_begin() {
  client_left=$(window_field client_left)
  client_top=$(window_field client_top)
  settle
}

click_client() { xdotool mousemove --sync $((client_left + $1)) $((client_top + $2)) click 1; }

settle() { probe idle "$TOCKLE_CLASS" "$WAIT_SECONDS" || fail "Tockle did not settle"; }

# A message box of the program: its caption is the program's name.
message_box_shown() { probe find-title Tockle >/dev/null; }
message_box_gone() { ! message_box_shown; }

save_shot() {
  [[ -n "${TOCKLE_E2E_SHOTS:-}" ]] || return 0
  mkdir -p "$TOCKLE_E2E_SHOTS"
  # The main window with room on its left for a dialog centred over it.
  import -display "$DISPLAY" -window root -crop "360x420+$((client_left - 140))+$((client_top - 80))" +repage \
    "$TOCKLE_E2E_SHOTS/$1.png"
}
