// Placement of reminder windows in the work area.
//
// Cells fill leftwards along the bottom row, then row by row upwards: cell i
// stands in column i mod cols and row i div cols. A new window takes the first
// cell that no open window overlaps, so after one of several windows was closed
// the next one fills its gap instead of covering a window still open. Once every
// cell is taken the windows start over at the lower right corner (the cell of the
// number already open, counted round), so no window ever lands outside the work
// area. A work area narrower or lower than one cell still counts one column and
// one row; the window then stands at the work area's left or top edge, keeping its
// band and headline on screen while it reaches past the right or bottom edge.
#include "reminders/reminder_placement.h"

#include <algorithm>

namespace tockle {
namespace {

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

ScreenPoint ReminderWindowPosition(const ScreenRect& workArea, int width, int height,
                                   const std::vector<ScreenRect>& open) {
  const int cellWidth = width + kReminderGap;
  const int cellHeight = height + kReminderGap;
  const int cols = std::max(1, workArea.Width() / cellWidth);
  const int rows = std::max(1, workArea.Height() / cellHeight);
  const int cells = cols * rows;
  const auto cellPosition = [&](int cell) {
    const int x = workArea.right - (cell % cols) * cellWidth - cellWidth;
    const int y = workArea.bottom - (cell / cols + 1) * cellHeight;
    return ScreenPoint{std::max(x, workArea.left), std::max(y, workArea.top)};
  };
  for (int cell = 0; cell < cells; ++cell) {
    const ScreenPoint at = cellPosition(cell);
    const ScreenRect window{at.x, at.y, at.x + width, at.y + height};
    if (std::none_of(open.begin(), open.end(),
                     [&](const ScreenRect& other) { return Overlap(window, other); }))
      return at;
  }
  return cellPosition(static_cast<int>(open.size() % cells));
}

}  // namespace tockle
