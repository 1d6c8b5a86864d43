// Which code the shell reports for a client point: tab rows in either place,
// the strip right of the tabs, page zones, and display scaling.
#include <gtest/gtest.h>

#include "fake_main_window.h"

namespace tockle {
namespace {

struct HitCase {
  bool tabsBelow;
  double scale;
  int page;
  int x;
  int y;
  int code;
};

TEST(HitTestTest, MapsClientPointsToCodes) {
  const HitCase cases[] = {
      // Tabs on top: rows 0..20, 32 units a tab, 7 right of the sixth tab.
      {false, 1, 0, 0, 0, 1},
      {false, 1, 0, 31, 20, 1},
      {false, 1, 0, 32, 10, 2},
      {false, 1, 0, 191, 5, 6},
      {false, 1, 0, 192, 5, 7},
      {false, 1, 0, 199, 20, 7},
      {false, 1, 0, 50, 21, 0},
      {false, 1, 0, 50, 45, 0},
      // Tabs below the clock: rows 30..50, the top is the clock row.
      {true, 1, 0, 50, 10, 0},
      {true, 1, 0, 50, 29, 0},
      {true, 1, 0, 50, 30, 2},
      {true, 1, 0, 50, 50, 2},
      {true, 1, 0, 50, 51, 9},  // the alarm page's add row
      {true, 1, 0, 195, 40, 7},
      // At 150 % the thresholds scale with the display.
      {false, 1.5, 0, 47, 30, 1},
      {false, 1.5, 0, 48, 30, 2},
      {false, 1.5, 0, 48, 31, 0},
      {false, 1.5, 0, 288, 10, 7},
      {true, 1.5, 0, 48, 44, 0},
      {true, 1.5, 0, 48, 45, 2},
      // The settings page's close button sits in the clock row, wherever that is.
      {false, 1, 5, 176, 33, 10},
      {false, 1, 5, 165, 33, 0},
      {false, 1, 5, 176, 43, 0},
      {true, 1, 5, 176, 13, 10},
      {true, 1, 5, 176, 33, 6},
      {false, 1.5, 5, 264, 50, 10},
      // Another page's zone means nothing here.
      {false, 1, 0, 176, 33, 0},
  };
  for (const HitCase& c : cases) {
    FakeMainWindow window({c.scale, c.scale});
    window.SetOption(kOptionTabsBelow, c.tabsBelow);
    window.view.page = c.page;
    EXPECT_EQ(window.shell.HitTest(c.x, c.y), c.code) << "tabs below " << c.tabsBelow << " scale " << c.scale
                                                      << " page " << c.page << " at " << c.x << "," << c.y;
  }
}

TEST(HitTestTest, PointsLeftOfTheWindowAreNoTab) {
  FakeMainWindow window;
  EXPECT_EQ(window.shell.HitTest(-5, 10), kHitNothing);
}

}  // namespace
}  // namespace tockle
