// Placement of reminder windows in the work area.
//
// Cells fill leftwards along the bottom row, then row by row upwards: the cell of
// window n is n mod (cols * rows), its column that mod cols and its row that div
// cols. Once every cell is taken the next window starts over at the lower right
// corner and covers the oldest place, so no window ever lands outside the work
// area. A work area narrower or lower than one cell still counts one column and
// one row; the window then stands at the work area's left or top edge, keeping its
// band and headline on screen while it reaches past the right or bottom edge.
#include "reminders/reminder_placement.h"

#include <algorithm>

namespace tockle {

ScreenPoint ReminderWindowPosition(const ScreenRect& workArea, int width, int height, int openCount) {
  const int cellWidth = width + kReminderGap;
  const int cellHeight = height + kReminderGap;
  const int cols = std::max(1, workArea.Width() / cellWidth);
  const int rows = std::max(1, workArea.Height() / cellHeight);
  const int cell = std::max(0, openCount) % (cols * rows);
  const int column = cell % cols;
  const int row = cell / cols;
  const int x = workArea.right - column * cellWidth - cellWidth;
  const int y = workArea.bottom - (row + 1) * cellHeight;
  return {std::max(x, workArea.left), std::max(y, workArea.top)};
}

}  // namespace tockle
