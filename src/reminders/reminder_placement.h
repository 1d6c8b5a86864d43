// Where a new reminder window stands: cells of the window's size plus a 5-pixel
// gap, filling the work area from its lower right corner.
#pragma once

#include <vector>

#include "forms/screen_rect.h"

namespace tockle {

struct ScreenPoint {
  int x = 0;
  int y = 0;

  bool operator==(const ScreenPoint&) const = default;
};

constexpr int kReminderGap = 5;

// The first cell that no open reminder window overlaps; `open` holds their outer
// rectangles, `width` and `height` are the new window's outer size in pixels.
ScreenPoint ReminderWindowPosition(const ScreenRect& workArea, int width, int height,
                                   const std::vector<ScreenRect>& open);

}  // namespace tockle
