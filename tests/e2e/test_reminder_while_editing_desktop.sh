# A reminder that falls due while an editor is open leaves the editor its keys, under
# openbox as on a user's desktop.
source "$(dirname "$0")/page_steps.sh"
source "$(dirname "$0")/reminder_while_editing_steps.sh"
e2e_begin
start_desktop
reminder_while_editing
