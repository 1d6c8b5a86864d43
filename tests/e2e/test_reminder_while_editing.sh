# A reminder that falls due while an editor is open leaves the editor its keys (no window
# manager: Wine's own activation decides where keys go).
source "$(dirname "$0")/page_steps.sh"
source "$(dirname "$0")/reminder_while_editing_steps.sh"
e2e_begin
reminder_while_editing
