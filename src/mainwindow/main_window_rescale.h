// The main window's outer rectangle when the DPI under it changes: where Windows suggests,
// with the width and height it had in layout units.
#pragma once

#include "forms/scaling.h"
#include "forms/screen_rect.h"

namespace tockle {

// `current` is the window's rectangle at scale `from`, `suggested` the one Windows offers
// for scale `to`. The height keeps to the limits a resize by hand keeps to.
ScreenRect MainWindowRectAtNewScale(const ScreenRect& current, const ScreenRect& suggested,
                                    const ScaleFactors& from, const ScaleFactors& to);

}  // namespace tockle
