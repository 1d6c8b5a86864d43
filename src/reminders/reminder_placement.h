// Where the n-th reminder window stands: cells of the window's size plus a 5-pixel
// gap, filling the work area from its lower right corner.
#pragma once

#include "forms/screen_rect.h"

namespace tockle {

struct ScreenPoint {
  int x = 0;
  int y = 0;

  bool operator==(const ScreenPoint&) const = default;
};

constexpr int kReminderGap = 5;

// `openCount` is the number of reminder windows already open; `width` and
// `height` are the window's outer size in pixels.
ScreenPoint ReminderWindowPosition(const ScreenRect& workArea, int width, int height, int openCount);

}  // namespace tockle
