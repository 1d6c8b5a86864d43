// Layout units, font heights and window sizes at the DPIs of common displays, and how a
// size measured at one DPI carries over to another.
#include <gtest/gtest.h>

#include "forms/scaling.h"

namespace tockle {
namespace {

constexpr int kDpis[] = {96, 120, 144, 168, 192};

struct DpiRow {
  int dpi;
  int designWidth;   // 193 units
  int designHeight;  // 318 units
  int editorWidth;   // 191 units
  int ninePoints;    // the controls' font
  int twelvePoints;  // the pages' large font
};

TEST(DpiScalingTest, LayoutUnitsAndFontHeightsPerDpi) {
  const DpiRow rows[] = {
      {96, 193, 318, 191, -12, -16},  {120, 241, 398, 239, -15, -20}, {144, 290, 477, 287, -18, -24},
      {168, 338, 557, 334, -21, -28}, {192, 386, 636, 382, -24, -32},
  };
  for (const DpiRow& row : rows) {
    const ScaleFactors scale = ScaleFromDpi(row.dpi, row.dpi);
    EXPECT_EQ(UnitsToPixels(193, scale.x), row.designWidth) << row.dpi;
    EXPECT_EQ(UnitsToPixels(318, scale.y), row.designHeight) << row.dpi;
    EXPECT_EQ(UnitsToPixels(191, scale.x), row.editorWidth) << row.dpi;
    EXPECT_EQ(FontHeightPixels(9, scale.y), row.ninePoints) << row.dpi;
    EXPECT_EQ(FontHeightPixels(12, scale.y), row.twelvePoints) << row.dpi;
    EXPECT_EQ(DpiOfFactor(scale.y), row.dpi);
  }
}

// A control rescaled from any DPI to any other lands exactly where one created at the new
// DPI would: nothing drifts by a pixel after a trip across monitors.
TEST(DpiScalingTest, RescaledPlacesEqualPlacesLaidOutAfresh) {
  const ScreenRect units[] = {
      {0, 0, 1, 1}, {4, 53, 24, 79}, {52, 60, 141, 86}, {11, 22, 56, 45}, {7, 3, 200, 318}};
  for (const int from : kDpis) {
    for (const int to : kDpis) {
      const ScaleFactors before = ScaleFromDpi(from, from);
      const ScaleFactors after = ScaleFromDpi(to, to);
      for (const ScreenRect& place : units) {
        const auto laidOut = [&](const ScaleFactors& s) {
          const int left = UnitsToPixels(place.left, s.x);
          const int top = UnitsToPixels(place.top, s.y);
          return ScreenRect{left, top, left + UnitsToPixels(place.Width(), s.x),
                            top + UnitsToPixels(place.Height(), s.y)};
        };
        EXPECT_EQ(RescaleRect(laidOut(before), before, after), laidOut(after)) << from << " -> " << to;
      }
    }
  }
}

TEST(DpiScalingTest, SeparateFactorsAcrossAndDown) {
  const ScreenRect rect = RescaleRect({10, 10, 110, 60}, ScaleFromDpi(96, 96), ScaleFromDpi(144, 120));
  EXPECT_EQ(rect, (ScreenRect{15, 13, 165, 76}));
}

}  // namespace
}  // namespace tockle
