// The main window across changes of DPI: placed where Windows suggests, its width and
// height kept in layout units, within the limits of a resize by hand.
#include <gtest/gtest.h>

#include "mainwindow/main_window_rescale.h"
#include "mainwindow/window_geometry.h"

namespace tockle {
namespace {

ScaleFactors AtDpi(int dpi) { return ScaleFromDpi(dpi, dpi); }

struct HopCase {
  int dpi;
  int width;
  int height;
};

// 318 units high and 193 wide, carried from display to display and back.
TEST(MainWindowRescaleTest, KeepsItsLayoutSizeFromDisplayToDisplay) {
  const HopCase hops[] = {{144, 290, 477}, {120, 241, 398}, {168, 338, 557},
                          {192, 386, 636}, {96, 193, 318},  {144, 290, 477}};
  ScreenRect window{0, 0, 193, 318};
  int dpi = 96;
  for (const HopCase& hop : hops) {
    const ScreenRect suggested{500, 40, 500 + hop.width + 7, 40 + hop.height + 9};
    window = MainWindowRectAtNewScale(window, suggested, AtDpi(dpi), AtDpi(hop.dpi));
    dpi = hop.dpi;
    EXPECT_EQ(window, (ScreenRect{500, 40, 500 + hop.width, 40 + hop.height})) << dpi;
  }
}

struct LimitCase {
  int height;
  int fromDpi;
  int toDpi;
  int expected;
};

TEST(MainWindowRescaleTest, HeightStaysBetweenTheLogicalMinimumAndTheDeviceMaximum) {
  const LimitCase cases[] = {
      {200, 96, 144, 300},                   // the minimum, in layout units, stays the minimum
      {190, 96, 120, 250},                   // below it (set by hand in the file) comes up to it
      {900, 96, 192, kMaximumHeightPixels},  // 1800 pixels would pass the tallest allowed
      {1080, 144, 96, 720},
  };
  for (const LimitCase& c : cases) {
    const ScreenRect rect =
        MainWindowRectAtNewScale({0, 0, 193, c.height}, {0, 0, 1, 1}, AtDpi(c.fromDpi), AtDpi(c.toDpi));
    EXPECT_EQ(rect.Height(), c.expected) << c.height << " at " << c.fromDpi << " -> " << c.toDpi;
  }
}

}  // namespace
}  // namespace tockle
