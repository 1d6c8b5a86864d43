/*
 * Centres a window over its owner, then moves it back inside the work area; only the window's size
 * is used.
 */
#include "forms/centring.h"

#include <gtest/gtest.h>

namespace tockle {
namespace {

struct CentringCase {
  const char* what;
  ScreenRect owner;
  ScreenRect expected;
};

// Each case starts from the owner's centre: at the lower right it is 1183.5, which would put the
// left edge near 1033, so the box is pushed left to end at 1280, giving 980, while its top, 601 −
// 60 = 541, already fits.
TEST(CentringTest, CentresOverTheOwnerInsideTheWorkArea) {
  const ScreenRect workArea{0, 0, 1280, 760};
  const ScreenRect box{0, 0, 300, 120};  // only its size matters
  const CentringCase cases[] = {
      {"owner in the middle", {490, 200, 790, 500}, {490, 290, 790, 410}},
      {"owner at the lower right corner", {1087, 442, 1280, 760}, {980, 541, 1280, 661}},
      {"owner partly off the right edge", {1200, 300, 1400, 500}, {980, 340, 1280, 460}},
      {"owner above the top", {100, -300, 300, -100}, {50, 0, 350, 120}},
      {"owner below the work area", {100, 900, 300, 1000}, {50, 640, 350, 760}},
  };
  for (const CentringCase& c : cases)
    EXPECT_EQ(CentreOverOwner(box, c.owner, workArea), c.expected) << c.what;
}

// An 800×600 window cannot fit 640×440, so its top-left lands on the work area's corner (0, 40)
// and the rest overflows.
TEST(CentringTest, WindowLargerThanTheWorkAreaKeepsItsTopLeftInside) {
  const ScreenRect workArea{0, 40, 640, 480};
  const ScreenRect huge{0, 0, 800, 600};
  EXPECT_EQ(CentreOverOwner(huge, {500, 300, 600, 400}, workArea), (ScreenRect{0, 40, 800, 640}));
}

}  // namespace
}  // namespace tockle
