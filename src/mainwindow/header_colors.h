// The header colour of each page and its faded form while the window is
// inactive; the reminder window's band uses the same colours.
#pragma once

#include "forms/canvas.h"

namespace tockle {

Color HeaderColor(int page);
Color FadedColor(Color color);
// Black or white, whichever reads better on the colour.
Color ContrastingTextColor(Color background);

}  // namespace tockle
