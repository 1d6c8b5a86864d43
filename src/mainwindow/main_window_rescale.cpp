// Carrying the main window's size in layout units across a change of DPI.
#include "mainwindow/main_window_rescale.h"

#include <algorithm>

#include "mainwindow/window_geometry.h"

namespace tockle {

ScreenRect MainWindowRectAtNewScale(const ScreenRect& current, const ScreenRect& suggested,
                                    const ScaleFactors& from, const ScaleFactors& to) {
  const int width = RescalePixels(current.Width(), from.x, to.x);
  const int minimum = UnitsToPixels(kMinimumWindowHeight, to.y);
  const int height =
      std::max(std::min(RescalePixels(current.Height(), from.y, to.y), kMaximumHeightPixels), minimum);
  return {suggested.left, suggested.top, suggested.left + width, suggested.top + height};
}

}  // namespace tockle
