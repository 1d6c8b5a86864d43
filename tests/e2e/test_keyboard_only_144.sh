# The keyboard-only flows at 144 DPI, where the focus mark and every place scale by 1.5.
export KEYBOARD_DPI=144
source "$(dirname "$0")/test_keyboard_only.sh"
