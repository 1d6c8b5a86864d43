# The reminder of a late alarm with a long name fits its window at 144 DPI as well.
readonly DPI=144
source "$(dirname "$0")/test_reminder_text_fits.sh"
