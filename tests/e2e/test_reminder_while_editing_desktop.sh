# A reminder that falls due while an editor is open leaves the editor its keys, under
# openbox as on a user's desktop.
source "$(dirname "$0")/page_steps.sh"
source "$(dirname "$0")/reminder_while_editing_steps.sh"
e2e_begin
"$WINE64" reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f </dev/null >/dev/null 2>&1
openbox </dev/null >/dev/null 2>&1 &
wine_env_track $!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wine_env_wait_for "$WAIT_SECONDS" wm_running || fail "openbox did not come up"
reminder_while_editing
