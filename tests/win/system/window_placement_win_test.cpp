// The monitors' work areas as Windows reports them: with the one monitor of the
// test display, every place, however far off, belongs to the primary work area.
#include "system/window_placement_win.h"

#include <gtest/gtest.h>

namespace tockle {
namespace {

TEST(MonitorWorkAreasWin, EveryPlaceFindsTheOnlyMonitor) {
  const MonitorWorkAreas screen;
  const ScreenRect primary = screen.PrimaryWorkArea();
  ASSERT_GT(primary.Width(), 0);
  ASSERT_GT(primary.Height(), 0);
  const ScreenRect places[] = {
      {10, 10, 203, 310}, {5000, 5000, 5193, 5300}, {-3000, -3000, -2807, -2700}, {1, -100000, 194, -99700}};
  for (const ScreenRect& place : places) EXPECT_EQ(screen.WorkAreaNearest(place), primary) << place.left;
}

}  // namespace
}  // namespace tockle
