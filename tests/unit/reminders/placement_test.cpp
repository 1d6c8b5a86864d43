// Reminder window placement: cells from the lower right corner, leftwards, then upwards.
#include <gtest/gtest.h>

#include "reminders/reminder_placement.h"

namespace tockle {
namespace {

// Cells of 278 x 162 pixels (a 273 x 157 window plus the gap).
constexpr int kWidth = 273;
// The expected cells below step by 278 and 162, so every placement the tests check is the window
// size plus 5 pixels on each axis.
constexpr int kHeight = 157;

// One placement check: openCount windows are first opened in turn by OpenedInTurn, and expected is
// the top-left corner the next window must get.
struct PlacementCase {
  const char* label;
  ScreenRect workArea;
  int openCount;
  ScreenPoint expected;
};

// 1280 / 278 gives 4 whole columns and 770 / 162 gives 4 whole rows, so 16 cells; an openCount of
// 16 wraps back to the corner cell.
constexpr ScreenRect kWide{0, 0, 1280, 770};      // 4 columns, 4 rows
// A 600 x 350 area: 600 / 278 and 350 / 162 each give 2, so 4 cells, and the fifth window
// (openCount 4) wraps.
constexpr ScreenRect kOffset{100, 50, 700, 400};  // 2 columns, 2 rows
constexpr ScreenRect kNarrow{0, 0, 200, 770};     // less than one column
constexpr ScreenRect kLow{0, 0, 1280, 100};       // less than one row

// Expected corners follow index = openCount mod cells, column = index mod columns, row = index /
// columns, x = right - (column + 1) * 278, y = bottom - (row + 1) * 162; "fifth starts the row
// above" is index 4 with 4 columns, so column 0, row 1. Where no whole cell fits across or down, x
// is pinned to the left edge or y to the top, while the other axis still steps.
constexpr PlacementCase kCases[] = {
    {"first stands 5 px clear of the corner", kWide, 0, {1280 - 278, 770 - 162}},
    {"second to its left", kWide, 1, {1280 - 2 * 278, 770 - 162}},
    {"fourth in column 3", kWide, 3, {1280 - 4 * 278, 770 - 162}},
    {"fifth starts the row above", kWide, 4, {1280 - 278, 770 - 2 * 162}},
    {"sixth beside it", kWide, 5, {1280 - 2 * 278, 770 - 2 * 162}},
    {"last cell", kWide, 15, {1280 - 4 * 278, 770 - 4 * 162}},
    {"one more than the cells starts over", kWide, 16, {1280 - 278, 770 - 162}},
    {"work area not at the origin", kOffset, 0, {700 - 278, 400 - 162}},
    {"its third window", kOffset, 2, {700 - 278, 400 - 2 * 162}},
    {"its fifth wraps", kOffset, 4, {700 - 278, 400 - 162}},
    {"narrower than a cell: left edge", kNarrow, 0, {0, 770 - 162}},
    {"narrower than a cell: rows still fill", kNarrow, 1, {0, 770 - 2 * 162}},
    {"lower than a cell: top edge", kLow, 0, {1280 - 278, 0}},
    {"lower than a cell: columns still fill", kLow, 2, {1280 - 3 * 278, 0}},
    {"empty work area", ScreenRect{}, 3, {0, 0}},
};

// The windows of `count` reminders opened one after another, none closed.
std::vector<ScreenRect> OpenedInTurn(const ScreenRect& workArea, int count) {
  // Each placement is fed back as an open window, so a count of n gives the list that n reminders
  // opened one after another would leave.
  std::vector<ScreenRect> open;
  for (int n = 0; n < count; ++n) {
    const ScreenPoint at = ReminderWindowPosition(workArea, kWidth, kHeight, open);
    open.push_back({at.x, at.y, at.x + kWidth, at.y + kHeight});
  }
  return open;
}

// Rectangles are left, top, right, bottom: the window covers x to x + kWidth and y to y + kHeight.
ScreenRect WindowAt(int x, int y) { return {x, y, x + kWidth, y + kHeight}; }

TEST(PlacementTest, CellsFillLeftwardsThenUpwards) {
  for (const PlacementCase& c : kCases) {
    const ScreenPoint at =
        ReminderWindowPosition(c.workArea, kWidth, kHeight, OpenedInTurn(c.workArea, c.openCount));
    EXPECT_EQ(at.x, c.expected.x) << c.label;
    EXPECT_EQ(at.y, c.expected.y) << c.label;
  }
}

// 1920 / 278 and 1040 / 162 each give 6, so the 36 windows fill every cell exactly once, and any
// repeated position would mean one cell was handed out twice before the area was full.
TEST(PlacementTest, EveryWindowOpenedInTurnGetsACellOfItsOwnInsideTheWorkArea) {
  const ScreenRect area{0, 0, 1920, 1040};
  std::vector<ScreenPoint> seen;
  for (int n = 0; n < 6 * 6; ++n) {
    const ScreenPoint at = ReminderWindowPosition(area, kWidth, kHeight, OpenedInTurn(area, n));
    EXPECT_GE(at.x, area.left);
    EXPECT_GE(at.y, area.top);
    EXPECT_LE(at.x + kWidth, area.right);
    EXPECT_LE(at.y + kHeight, area.bottom);
    for (const ScreenPoint& earlier : seen) EXPECT_FALSE(earlier == at) << "window " << n;
    seen.push_back(at);
  }
}

struct GapCase {
  const char* label;
  std::vector<ScreenRect> open;
  ScreenPoint expected;
};

// A cell counts as taken only when an open window overlaps its area. In the dragged case the
// window spans x 902..1175 and y 588..745, which reaches into cell 1 (x 724..997) and cell 0 (x
// 1002..1275) on the bottom row (y 608..765), so cell 2 comes next. The touching window ends at y
// 608, exactly where cell 0 begins.
TEST(PlacementTest, ANewWindowTakesTheFirstCellNoOpenWindowCovers) {
  // kWide: cells 0, 1, 2 along the bottom row from the right.
  const ScreenRect cell0 = WindowAt(1280 - 278, 770 - 162);
  const ScreenRect cell2 = WindowAt(1280 - 3 * 278, 770 - 162);
  const GapCase cases[] = {
      {"windows 0 and 2 open: cell 1", {cell0, cell2}, {1280 - 2 * 278, 770 - 162}},
      {"only window 2 open: cell 0", {cell2}, {1280 - 278, 770 - 162}},
      {"window 1 closed, 0, 2 and 3 open, in any order",
       {cell2, WindowAt(1280 - 4 * 278, 770 - 162), cell0},
       {1280 - 2 * 278, 770 - 162}},
      {"one dragged across cells 0 and 1 blocks both",
       {WindowAt(1280 - 278 - 100, 770 - 162 - 20)},
       {1280 - 3 * 278, 770 - 162}},
      {"one dragged far away blocks nothing", {WindowAt(10, 10)}, {1280 - 278, 770 - 162}},
      {"windows touching a cell's edge leave it free",
       {WindowAt(1280 - 278, 770 - 162 - kHeight)},
       {1280 - 278, 770 - 162}},
  };
  for (const GapCase& c : cases) {
    const ScreenPoint at = ReminderWindowPosition(kWide, kWidth, kHeight, c.open);
    EXPECT_EQ(at, c.expected) << c.label;
  }
}

}  // namespace
}  // namespace tockle
