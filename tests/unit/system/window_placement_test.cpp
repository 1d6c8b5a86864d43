// Restoring the main window's place from the data file, at 96 and 144 DPI, on one
// monitor or two: the window always opens wholly inside a work area.
#include "system/window_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/gbk_text.h"
#include "core/settings.h"
#include "temp_folder.h"

namespace tockle {
namespace {

// Monitors are picked by their full bounds, while the window is clamped into the smaller work
// area.
struct Monitor {
  ScreenRect bounds;
  ScreenRect workArea;
};

// Monitors as Windows picks them for a rectangle: the one it overlaps most, else
// the nearest; the first is the primary.
class FakeScreen : public ScreenAreas {
 public:
  explicit FakeScreen(std::vector<Monitor> all) : monitors(std::move(all)) {}

  std::vector<Monitor> monitors;

  ScreenRect PrimaryWorkArea() const override { return monitors.front().workArea; }
  // std::min_element returns the first of equal ranks, so ties go to the earlier monitor and the
  // primary wins them; the list must not be empty.
  ScreenRect WorkAreaNearest(const ScreenRect& rect) const override {
    const auto best = std::min_element(
        monitors.begin(), monitors.end(),
        [&](const Monitor& a, const Monitor& b) { return Rank(rect, a.bounds) < Rank(rect, b.bounds); });
    return best->workArea;
  }

 private:
  // Lower is better: overlapping monitors by their overlap, the others by distance.
  static long long Rank(const ScreenRect& rect, const ScreenRect& monitor) {
    // A negative width or height means the rectangles do not overlap on that axis; a width or
    // height of 0, as for touching edges, counts as no overlap.
    const long long width = std::min(rect.right, monitor.right) - std::max(rect.left, monitor.left);
    const long long height = std::min(rect.bottom, monitor.bottom) - std::max(rect.top, monitor.top);
    // The overlap area is negated, so a larger overlap ranks lower, and any overlap ranks below
    // every distance (never negative). Example: a 193 x 300 rectangle at (1800, 100) overlaps the
    // primary by 120 x 300 = 36000 and the right monitor by 73 x 300 = 21900, so the primary wins.
    if (width > 0 && height > 0) return -width * height;
    // The gap on each axis, or 0 when the spans meet; the three values are compared as int before
    // widening.
    const long long dx = std::max({0, monitor.left - rect.right, rect.left - monitor.right});
    const long long dy = std::max({0, monitor.top - rect.bottom, rect.top - monitor.bottom});
    // The squared distance keeps the order without a square root. Example: a 193 x 300 rectangle
    // at (2500, 1030) is 6 px below the 1024-tall right monitor (rank 36) and 580 px right of the
    // primary (rank 336400).
    return dx * dx + dy * dy;
  }
};

class WindowPlacementTest : public testing::Test {
 protected:
  // Each call makes a new DataFile on the same path, so what Store writes is what Restore reads.
  DataFile File() const { return DataFile(folder_.File(u"data.ini")); }

  void Store(std::u16string_view key, std::string_view value) {
    DataFile file = File();
    // The key is stored in the settings section under its GBK form.
    file.WriteKey(SettingsSection(), Utf16ToGbk(key), value);
  }

  void StorePlace(const char* x, const char* y, const char* h) {
    Store(u"X", x);
    Store(u"Y", y);
    Store(u"H", h);
  }

  // The option's first character is set to '1' or '0'; the same scale is given for x and y.
  WindowPlacement Restore(bool remember, double scale = 1) const {
    AppSettings settings = BuiltInSettings();
    settings.options[kOptionRememberPlacement][0] = remember ? '1' : '0';
    return RestorePlacement(screen_, settings, File(), scale, scale);
  }

  // One 1920 x 1080 monitor whose work area ends 40 px above the bottom, at 1040.
  FakeScreen screen_{{Monitor{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}}}};

 private:
  test::TempFolder folder_;
};

TEST_F(WindowPlacementTest, NothingStoredOpensAtTheLowerRight) {
  // At scale 1 the window is 193 x 300 and 740 + 300 = 1040 meets the work area's bottom. At 1.5
  // it is 290 x 450 (193 x 1.5 = 289.5 gives 290), with 590 + 450 = 1040. x is 200 and then 300
  // short of 1920.
  EXPECT_EQ(Restore(true), (WindowPlacement{1720, 740, 193, 300}));
  EXPECT_EQ(Restore(true, 1.5), (WindowPlacement{1620, 590, 290, 450}));
}

TEST_F(WindowPlacementTest, StoredPlaceIsIgnoredWithTheOptionOff) {
  StorePlace("100", "200", "500");
  EXPECT_EQ(Restore(false), (WindowPlacement{1720, 740, 193, 300}));
  // Only the height is stored; the width stays 193.
  EXPECT_EQ(Restore(true), (WindowPlacement{100, 200, 193, 500}));
}

struct StoredCase {
  const char* what;
  const char* x;
  const char* y;
  const char* h;
  double scale;
  WindowPlacement expected;
};

// An unreadable value becomes 0 here, unlike a missing key, and a height below 200 becomes 200
// (both at scale 1 and at 1.5). Example: 1728 + 193 = 1921 is one past the right edge, so x
// becomes 1727.
TEST_F(WindowPlacementTest, StoredValuesArePulledWhollyIntoTheWorkArea) {
  const StoredCase cases[] = {
      {"above and left of the screen, too low", "-50", "-10", "150", 1, {0, 0, 193, 200}},
      {"far beyond the right and bottom edges", "5000", "5000", "500", 1, {1920 - 193, 1040 - 500, 193, 500}},
      {"just past the right edge", "1728", "100", "300", 1, {1727, 100, 193, 300}},
      {"top on the bottom edge", "100", "1040", "300", 1, {100, 740, 193, 300}},
      {"taller than the work area", "100", "300", "5000", 1, {100, 0, 193, 1040}},
      {"not numbers", "abc", "", "12px", 1, {0, 0, 193, 200}},
      {"spaces and a sign", " 300 ", "+400", "250", 1, {300, 400, 193, 250}},
      {"at 144 DPI", "1700", "600", "199", 1.5, {1920 - 290, 600, 290, 200}},
      {"beyond int", "99999999999999999999", "-99999999999999999999", "600", 1, {1920 - 193, 0, 193, 600}},
  };
  // Each case writes all three keys, so nothing carries over from the case before.
  for (const StoredCase& c : cases) {
    StorePlace(c.x, c.y, c.h);
    EXPECT_EQ(Restore(true, c.scale), c.expected) << c.what;
  }
}

// X and H are absent, so they take the defaults 1720 and 300.
TEST_F(WindowPlacementTest, MissingKeysTakeTheirDefaultsOneByOne) {
  Store(u"Y", "20");
  EXPECT_EQ(Restore(true), (WindowPlacement{1720, 20, 193, 300}));
}

TEST_F(WindowPlacementTest, AWorkAreaWithATaskbarAtItsLeftOrTop) {
  const ScreenRect leftTaskbar{60, 0, 1920, 1080};
  const ScreenRect topTaskbar{0, 40, 1920, 1080};
  struct Case {
    const char* what;
    ScreenRect workArea;
    const char* x;
    const char* y;
    const char* h;
    double scale;
    WindowPlacement expected;
  };
  const Case cases[] = {
      {"taskbar at the left, behind it", leftTaskbar, "10", "100", "300", 1, {60, 100, 193, 300}},
      {"taskbar at the top, behind it", topTaskbar, "100", "10", "300", 2, {100, 40, 386, 300}},
      {"taskbar at the top, taller than the rest", topTaskbar, "100", "0", "1080", 1, {100, 40, 193, 1040}},
  };
  for (const Case& c : cases) {
    // The bounds stay the same and only the work area changes. Example: a left taskbar pulls x =
    // 10 to 60; a top one pulls y to 40, and a 1080 height shrinks to 1080 - 40 = 1040.
    screen_.monitors = {{{0, 0, 1920, 1080}, c.workArea}};
    StorePlace(c.x, c.y, c.h);
    EXPECT_EQ(Restore(true, c.scale), c.expected) << c.what;
  }
}

// With the right monitor gone, (2500, 600) lands on the primary's right edge at 1920 - 193 = 1727.
// A 3100 x 900 window on that monitor is pulled to 3200 - 193 = 3007 and 1024 - 300 = 724.
TEST_F(WindowPlacementTest, ASecondMonitorKeepsItsWindowOrHandsItToTheNearest) {
  const Monitor primary{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}};
  const Monitor rightOfIt{{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}};
  const Monitor leftAndAbove{{-1280, -200, 0, 824}, {-1280, -200, 0, 784}};
  struct Case {
    const char* what;
    std::vector<Monitor> monitors;
    const char* x;
    const char* y;
    WindowPlacement expected;
  };
  const Case cases[] = {
      {"on the second monitor, still there", {primary, rightOfIt}, "2500", "600", {2500, 600, 193, 300}},
      {"past its right edge", {primary, rightOfIt}, "3100", "900", {3200 - 193, 1024 - 300, 193, 300}},
      {"second monitor gone", {primary}, "2500", "600", {1920 - 193, 600, 193, 300}},
      {"on a monitor left of and above the primary",
       {primary, leftAndAbove},
       "-1000",
       "-150",
       {-1000, -150, 193, 300}},
      {"that monitor gone", {primary}, "-1000", "-150", {0, 0, 193, 300}},
      {"straddling two: the one it overlaps most",
       {primary, rightOfIt},
       "1800",
       "100",
       {1727, 100, 193, 300}},
      {"in the gap below the smaller monitor",
       {primary, rightOfIt},
       "2500",
       "1030",
       {2500, 1024 - 300, 193, 300}},
  };
  for (const Case& c : cases) {
    // The monitor list is replaced whole for each case.
    screen_.monitors = c.monitors;
    StorePlace(c.x, c.y, "300");
    EXPECT_EQ(Restore(true), c.expected) << c.what;
  }
}

// The window is sized at the scale of the monitor it opens on (the main window moves there
// first and learns that monitor's DPI): a place saved on a monitor at 100 % and restored
// on one at 150 % still stands wholly inside that monitor, its width at 150 %.
TEST_F(WindowPlacementTest, OnAMonitorOfAnotherScaleTheWindowStandsWhollyInsideAtThatScale) {
  const Monitor primary{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}};
  // 2560 x 1440 bounds, with a work area 1400 tall.
  const Monitor rightAt150{{1920, 0, 4480, 1440}, {1920, 0, 4480, 1400}};
  screen_.monitors = {primary, rightAt150};
  struct Case {
    const char* what;
    const char* x;
    const char* y;
    const char* h;
    WindowPlacement expected;
  };
  const Case cases[] = {
      {"well inside", "3000", "500", "450", {3000, 500, 290, 450}},
      {"saved at its right edge at 100 %", "4480", "500", "450", {4480 - 290, 500, 290, 450}},
      {"taller than its work area", "3000", "100", "2000", {3000, 0, 290, 1400}},
      {"lower than its work area", "3000", "1300", "600", {3000, 1400 - 600, 290, 600}},
  };
  for (const Case& c : cases) {
    StorePlace(c.x, c.y, c.h);
    // Every case is restored at 1.5, so the width is 290. Example: x = 4480 becomes 4480 - 290 =
    // 4190, and 1300 + 600 > 1400 moves y to 800.
    EXPECT_EQ(Restore(true, 1.5), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace tockle
