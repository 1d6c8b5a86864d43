# The tray icon in Wine's own tray window: a left click hides the shown window, the next
# shows it again, and "关闭" from the right-click menu ends the program with exit code 0.
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin

start_tockle
wait_window painted || fail "no painted window"
tray=""
find_tray() { tray=$(probe find-title "Wine System Tray") && [[ "$(tray_field visible)" == 1 ]]; }
tray_field() { tr ' ' '\n' <<<"$tray" | sed -n "s/^$1=//p"; }
wine_env_wait_for "$WAIT_SECONDS" find_tray || fail "Wine's tray window never showed the icon"
# The tray's client area is one row of square icon cells; Tockle's is the first.
cell=$(tray_field client_height)
icon_x=$(($(tray_field client_left) + cell / 2))
icon_y=$(($(tray_field client_top) + cell / 2))

xdotool mousemove "$icon_x" "$icon_y" click 1
wait_window hidden || fail "a left click on the icon did not hide the window"
wine_env_wait_for "$WAIT_SECONDS" data_value_is 设置 显示 0 || fail "hiding from the tray did not write 显示=0"
# A second click on the same spot would be a double click; the icon's other half is not.
xdotool mousemove "$((icon_x - cell / 3))" "$((icon_y - cell / 3))" click 1
wait_window visible || fail "a second left click on the icon did not show the window"

xdotool mousemove "$icon_x" "$icon_y" click 3
menu=""
find_menu() { menu=$(probe find '#32768' | grep 'visible=1' | head -n 1) && [[ -n "$menu" ]]; }
wine_env_wait_for "$WAIT_SECONDS" find_menu || fail "a right click on the icon opened no menu"
menu_field() { tr ' ' '\n' <<<"$menu" | sed -n "s/^$1=//p"; }
# "关闭" is the last item: click in the middle of the menu's lowest item row.
xdotool mousemove "$(($(menu_field left) + $(menu_field width) / 2))" \
  "$(($(menu_field top) + $(menu_field height) - 12))" click 1
wait_exit "$TOCKLE_PID" || fail "关闭 in the tray menu did not end the program"
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after 关闭, expected 0"
