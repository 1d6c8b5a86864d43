# The settings page's flows under openbox, as on a user's desktop: the same steps as
# test_settings.sh with a window manager in the display.
export SETTINGS_ON_DESKTOP=1
source "$(dirname "$0")/test_settings.sh"
