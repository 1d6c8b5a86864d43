// Where things are on the screen, in the shapes the portable placement code takes.
#pragma once

#include <windows.h>

#include "forms/screen_rect.h"

namespace tockle {

// The primary work area, or the whole screen when Windows cannot say.
ScreenRect WorkArea();

ScreenRect WindowBounds(HWND window);

}  // namespace tockle
