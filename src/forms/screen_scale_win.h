// Where layout units get their pixels: the screen's scale, kept for the life of the process,
// and the scale of a monitor or of a window, which follow the display each one is on.
#pragma once

#include <windows.h>

#include "forms/scaling.h"

namespace tockle {

// The scale of the screen as the process first saw it (the primary display's).
const ScaleFactors& ScreenScale();
int ScaleX(int units);
int ScaleY(int units);

// The DPI of the monitor `window` is on when the window is per-monitor aware and the
// system can say (GetDpiForWindow); the screen's DPI otherwise. Wine answers with the
// screen's DPI and never changes it: a change is learnt from WM_DPICHANGED alone.
ScaleFactors WindowScale(HWND window);
// The new DPI that WM_DPICHANGED carries: x in the low word, y in the high word.
ScaleFactors ScaleFromDpiMessage(WPARAM wParam);

}  // namespace tockle
