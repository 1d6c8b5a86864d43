// Where things are on the screen, in the shapes the portable placement code takes.
#pragma once

#include <windows.h>

#include "forms/screen_rect.h"

namespace tockle {

// The primary work area, or the whole screen when Windows cannot say.
ScreenRect WorkArea();
// The work area of the monitor the window is on (or nearest to), the primary one when
// Windows cannot say.
ScreenRect WorkAreaOf(HWND window);

ScreenRect WindowBounds(HWND window);

}  // namespace tockle
