/*
 * Turns stored colour values into GDI and ARGB values, resolving system-colour indexes through a
 * supplied lookup, and converts layout units to pixels and back for a DPI pair.
 */
#include <gtest/gtest.h>

#include "forms/color.h"
#include "forms/scaling.h"

namespace tockle {
namespace {

// Returns the index above a recognisable base, so each expected value shows which system index was
// looked up.
uint32_t FakeSystemColor(int index) { return 0x00100000u + static_cast<uint32_t>(index); }

struct ColorCase {
  uint32_t encoded;
  uint32_t gdi;
  uint32_t argb;
};

TEST(ColorTest, ResolvesPlainAndSystemColours) {
  const uint32_t defaultColor = 0x00ABCDEF;
  const ColorCase cases[] = {
      {0x00FF0000, 0x00FF0000, 0x000000FF},               // blue, top byte 0 is alpha 0
      {0xD6000086, 0x00000086, 0xD6860000},               // dark red with alpha
      {0xFF5ACD6A, 0x005ACD6A, 0xFF6ACD5A},               // red and blue exchanged
      {SystemColor(15), 0x0010000F, 0xFF0F0010},          // COLOR_BTNFACE, opaque
      {SystemColor(0), 0x00100000, 0xFF000010},           // index 0 is a real system colour
      {SystemColor(25), defaultColor, 0xFFEFCDAB},        // the caller's default
      {SystemColor(30), 0x0010001E, 0xFF1E0010},          // last system index
      {SystemColor(31), kSystemColorMarker, 0xFF7F7F7F},  // beyond the table: the grey itself
      {SystemColor(200), kSystemColorMarker, 0xFF7F7F7F},
  };
  // A plain colour keeps its low three bytes for GDI; for ARGB the top byte becomes alpha and red
  // and blue trade places, so 0xD6000086 gives 0xD6860000.
  for (const ColorCase& c : cases) {
    EXPECT_EQ(ResolveColor(c.encoded, defaultColor, FakeSystemColor), c.gdi) << std::hex << c.encoded;
    EXPECT_EQ(ToArgb(c.encoded, defaultColor, FakeSystemColor), c.argb) << std::hex << c.encoded;
  }
}

struct ScaleCase {
  int dpi;
  int units;
  int pixels;
};

TEST(ScalingTest, UnitsAndPixelsFollowTheDpi) {
  const ScaleCase cases[] = {
      {96, 193, 193}, {144, 193, 290}, {144, 318, 477}, {120, 200, 250},
      {192, 50, 100}, {144, 1, 2},     {72, 3, 2},      {0, 193, 193},
  };
  // Pixels are units times dpi/96, rounded to nearest with halves going up: 193 at 144 dpi is
  // 289.5, giving 290, and 3 at 72 dpi is 2.25, giving 2; a DPI of 0 scales by 1.
  for (const ScaleCase& c : cases) {
    const ScaleFactors scale = ScaleFromDpi(c.dpi, c.dpi);
    EXPECT_EQ(UnitsToPixels(c.units, scale.x), c.pixels) << c.dpi << " dpi, " << c.units << " units";
  }
}

// The way back rounds too: 251 / 1.25 = 200.8 gives 201, and 290 / 1.5 = 193.3 gives 193.
TEST(ScalingTest, PixelsBackToUnitsRoundToNearest) {
  const ScaleFactors scale = ScaleFromDpi(144, 120);
  EXPECT_EQ(PixelsToUnits(290, scale.x), 193);
  EXPECT_EQ(PixelsToUnits(477, scale.x), 318);
  EXPECT_EQ(PixelsToUnits(250, scale.y), 200);
  EXPECT_EQ(PixelsToUnits(251, scale.y), 201);
  EXPECT_EQ(ScaleFromDpi(144, 120).y, 1.25);
}

}  // namespace
}  // namespace tockle
