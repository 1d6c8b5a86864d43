// Pointer sequences through the shell: clicks, frozen hover, window moves,
// resizing by the bottom edge, drag scrolling and the wheel.
#include <gtest/gtest.h>

#include "fake_main_window.h"
#include "recording_canvas.h"

namespace tockle {
namespace {

// x 40 falls in the second tab (32 to 64) and x 100 in the fourth (96 to 128). y 10 lies inside
// the 20-unit tab row.
constexpr int kTab2X = 40;
constexpr int kTab4X = 100;
constexpr int kTabY = 10;

// The move comes first so that hover is set on the point, and the press and release then land on
// the same item.
void Click(MainWindowShell& shell, int x, int y) {
  shell.PointerMove(x, y, 0);
  shell.LeftButtonDown(x, y);
  shell.LeftButtonUp(x, y);
}

// x 40 opens page 1 and stores that index under the setting. Afterwards the press is cleared, and
// the pointer still hovers the tab with code 2.
TEST(ClickTest, TabClickSelectsThePageAndRemembersIt) {
  FakeMainWindow window;
  Click(window.shell, kTab2X, kTabY);
  EXPECT_EQ(window.view.page, 1);
  EXPECT_EQ(window.SettingsKey(u"区域"), "1");
  EXPECT_EQ(window.view.pressMode, kNotPressed);
  EXPECT_EQ(window.view.hoverCode, 2);
}

// x 170 is the sixth tab, settings. The stored page stays 3, from the birthday tab clicked just
// before.
TEST(ClickTest, SettingsTabIsNotRemembered) {
  FakeMainWindow window;
  Click(window.shell, kTab4X, kTabY);
  Click(window.shell, 170, kTabY);
  EXPECT_EQ(window.view.page, kSettingsPage);
  EXPECT_EQ(window.SettingsKey(u"区域"), "3");
}

// While the button is held, hover stays frozen on the pressed tab. Moving onto tab four and back
// still releases as a click on tab two.
TEST(ClickTest, HoverStaysOnThePressedItemUntilRelease) {
  FakeMainWindow window;
  window.shell.PointerMove(kTab2X, kTabY, 0);
  window.shell.LeftButtonDown(kTab2X, kTabY);
  window.shell.PointerMove(kTab4X, kTabY, kLeftButtonKey);
  EXPECT_EQ(window.view.hoverCode, 2);
  EXPECT_EQ(window.view.pressMode, kPressed);
  window.shell.PointerMove(kTab2X, kTabY, kLeftButtonKey);
  window.shell.LeftButtonUp(kTab2X, kTabY);
  EXPECT_EQ(window.view.page, 1);
}

// A release over another item neither switches the page nor writes the setting, whose key still
// reads "missing". Hover then follows to the item under the pointer, code 4.
TEST(ClickTest, ReleaseElsewhereIsNoClick) {
  FakeMainWindow window;
  window.shell.PointerMove(kTab2X, kTabY, 0);
  window.shell.LeftButtonDown(kTab2X, kTabY);
  window.shell.PointerMove(kTab4X, kTabY, kLeftButtonKey);
  window.shell.LeftButtonUp(kTab4X, kTabY);
  EXPECT_EQ(window.view.page, 0);
  EXPECT_EQ(window.view.hoverCode, 4);
  EXPECT_EQ(window.SettingsKey(u"区域"), "missing");
}

// The move to 200 would scroll above the top, so the offset stays 0, yet 200 becomes the base.
// Moving on to 150 scrolls by -50, and the release no longer counts as a tab click.
TEST(ClickTest, PressThatDragScrollsIsNoClick) {
  FakeMainWindow window;
  window.host.rect.bottom = window.host.rect.top + 500;
  window.data.alarms.resize(5);
  window.shell.PointerMove(kTab2X, kTabY, 0);
  window.shell.LeftButtonDown(kTab2X, kTabY);
  window.shell.PointerMove(kTab2X, 200, kLeftButtonKey);
  window.shell.PointerMove(kTab2X, 150, kLeftButtonKey);
  window.shell.LeftButtonUp(kTab2X, 150);
  EXPECT_EQ(window.view.scroll[kAlarmPage], -50);
  EXPECT_EQ(window.view.page, 0);
}

// x 195 lies past the last tab, which ends at 192. Pressing there starts no window move either.
TEST(ClickTest, StripRightOfTheTabsDoesNothing) {
  FakeMainWindow window;
  Click(window.shell, 195, kTabY);
  EXPECT_EQ(window.host.moveLoops, 0);
  EXPECT_EQ(window.view.page, 0);
  EXPECT_EQ(window.SettingsKey(u"区域"), "missing");
}

// Leaving the window triggers exactly one redraw, which shows hover and press cleared.
TEST(ClickTest, LeavingTheWindowDropsHoverAndPress) {
  FakeMainWindow window;
  window.shell.PointerMove(kTab2X, kTabY, 0);
  window.shell.LeftButtonDown(kTab2X, kTabY);
  const int redraws = window.host.redraws;
  window.shell.PointerLeft();
  EXPECT_EQ(window.view.hoverCode, kHitNothing);
  EXPECT_EQ(window.view.pressMode, kNotPressed);
  EXPECT_EQ(window.host.redraws, redraws + 1);
}

// Each case gives where a press lands, with the tabs above or below, and how many move loops it
// must start.
struct HeaderPressCase {
  bool tabsBelow;
  bool rememberPlacement;
  int x;
  int y;
  int moveLoops;
};

TEST(HeaderMoveTest, EmptyHeaderMovesTheWindowAndRemembersWhereItWent) {
  // With the tabs on top, y 30 and y 49 lie in the clock row and move the window. y 10 on a tab, x
  // 195 on the strip and y 50 below the header do not. With the tabs below, y 10 is the clock row.
  const HeaderPressCase cases[] = {
      {false, true, 100, 30, 1},  {false, true, 100, 49, 1}, {true, true, 50, 10, 1},
      {false, false, 100, 30, 1}, {false, true, 100, 10, 0}, {false, true, 195, 10, 0},
      {false, true, 100, 50, 0},
  };
  for (const HeaderPressCase& c : cases) {
    FakeMainWindow window;
    window.SetOption(kOptionTabsBelow, c.tabsBelow);
    window.SetOption(kOptionRememberPlacement, c.rememberPlacement);
    window.shell.LeftButtonDown(c.x, c.y);
    SCOPED_TRACE(testing::Message() << "press at " << c.x << "," << c.y << " tabs below " << c.tabsBelow);
    EXPECT_EQ(window.host.moveLoops, c.moveLoops);
    // Placement is written only after a move loop and only when the option is set. Otherwise all
    // three keys stay absent.
    const bool written = c.moveLoops == 1 && c.rememberPlacement;
    EXPECT_EQ(window.SettingsKey(u"X"), written ? "640" : "missing");
    EXPECT_EQ(window.SettingsKey(u"Y"), written ? "120" : "missing");
    EXPECT_EQ(window.SettingsKey(u"H"), written ? "300" : "missing");
  }
}

// The edge band starts at 292: a pointer at 291 leaves the cursor unchanged, and one pixel lower
// shows the sizing cursor.
TEST(ResizeTest, BottomEdgeShowsTheSizingCursor) {
  FakeMainWindow window;
  window.shell.PointerMove(100, 291, 0);
  EXPECT_EQ(window.host.sizingCursors, 0);
  window.shell.PointerMove(100, 292, 0);
  EXPECT_EQ(window.host.sizingCursors, 1);
}

struct ResizeCase {
  double scale;
  int pressY;
  int dragY;
  int height;
};

// The height follows the drag from 300. At scale 1 it stops at 200 below and 1080 above. At scale
// 1.5 the floor is 300 pixels, which is 200 layout units times 1.5.
TEST(ResizeTest, DraggingTheBottomEdgeResizesWithinLimits) {
  const ResizeCase cases[] = {
      {1, 295, 395, 400},   {1, 295, 195, 200},   {1, 295, 100, 200},
      {1, 295, 1500, 1080}, {1.5, 290, 390, 400}, {1.5, 290, 100, 300},
  };
  for (const ResizeCase& c : cases) {
    FakeMainWindow window({c.scale, c.scale});
    // A press on the edge sets the resizing mode and captures the pointer until the release.
    window.shell.LeftButtonDown(100, c.pressY);
    EXPECT_EQ(window.view.pressMode, kResizing);
    EXPECT_TRUE(window.host.captured);
    window.shell.PointerMove(100, c.dragY, kLeftButtonKey);
    EXPECT_EQ(window.host.WindowHeight(), c.height) << "scale " << c.scale << " drag to " << c.dragY;
    window.shell.LeftButtonUp(100, c.dragY);
    EXPECT_EQ(window.view.pressMode, kNotPressed);
    EXPECT_FALSE(window.host.captured);
  }
}

// Height, X and Y are written together, only at the release and only when the option is set.
TEST(ResizeTest, LettingGoOfTheEdgeRemembersTheHeightWhenPlacementIsRemembered) {
  for (const bool remember : {true, false}) {
    FakeMainWindow window;
    window.SetOption(kOptionRememberPlacement, remember);
    window.shell.LeftButtonDown(100, 295);
    window.shell.PointerMove(100, 395, kLeftButtonKey);
    EXPECT_EQ(window.SettingsKey(u"H"), "missing") << "written once, when the drag ends";
    window.shell.LeftButtonUp(100, 395);
    EXPECT_EQ(window.SettingsKey(u"H"), remember ? "400" : "missing");
    EXPECT_EQ(window.SettingsKey(u"X"), remember ? "1000" : "missing");
    EXPECT_EQ(window.SettingsKey(u"Y"), remember ? "400" : "missing");
  }
}

// Each step adds the pointer's move since the previous one: 50 takes the height to 350, then 20
// takes it to 370.
TEST(ResizeTest, EachStepFollowsThePointerFromTheLastOne) {
  FakeMainWindow window;
  window.shell.LeftButtonDown(100, 295);
  window.shell.PointerMove(100, 345, kLeftButtonKey);
  window.shell.PointerMove(100, 365, kLeftButtonKey);
  EXPECT_EQ(window.host.WindowHeight(), 370);
  // Anything but the left button alone leaves the height alone.
  window.shell.PointerMove(100, 500, kLeftButtonKey | kShiftKey);
  EXPECT_EQ(window.host.WindowHeight(), 370);
}

// A window 25 high lets the edge band overlap the tab row. At y 18 the pointer hovers tab 2, but
// the press resizes, so its release must not switch pages.
TEST(ResizeTest, ReleasingTheEdgeOverAnItemIsNoClick) {
  FakeMainWindow window;
  window.host.rect.bottom = window.host.rect.top + 25;  // the tab row reaches into the edge
  window.shell.PointerMove(kTab2X, 18, 0);
  ASSERT_EQ(window.view.hoverCode, 2);
  window.shell.LeftButtonDown(kTab2X, 18);
  ASSERT_EQ(window.view.pressMode, kResizing);
  window.shell.LeftButtonUp(kTab2X, 18);
  EXPECT_EQ(window.view.page, 0);
  EXPECT_EQ(window.SettingsKey(u"区域"), "missing");
}

// Every drag test starts from a window 600 high with no button pressed yet.
class DragScrollTest : public testing::Test {
 protected:
  DragScrollTest() { window.host.rect.bottom = window.host.rect.top + 600; }

  // Sends one move per y with the given key mask, and each move counts from the previous point.
  void Drag(uint32_t keys, std::initializer_list<int> ys) {
    for (int y : ys) window.shell.PointerMove(100, y, keys);
  }

  FakeMainWindow window;
};

TEST_F(DragScrollTest, StaysBetweenTheListBoundAndTheTop) {
  window.data.alarms.resize(3);  // bound -105
  window.shell.LeftButtonDown(100, 300);
  Drag(kLeftButtonKey, {260});
  EXPECT_EQ(window.view.scroll[kAlarmPage], -40);
  Drag(kLeftButtonKey, {160});  // -140 is past the bound: refused
  EXPECT_EQ(window.view.scroll[kAlarmPage], -40);
  // The refused move still left its point, 160, as the base, so the move to 110 adds -50 to -40.
  Drag(kLeftButtonKey, {110});
  EXPECT_EQ(window.view.scroll[kAlarmPage], -90);
  // The move to 400 would give +200. Above the top the offset clamps to 0 instead of being
  // refused.
  Drag(kLeftButtonKey, {400});
  EXPECT_EQ(window.view.scroll[kAlarmPage], 0);
}

// The move to 80 changes nothing, not even the base. The move to 81 then counts from the press at
// 120, giving -39.
TEST_F(DragScrollTest, OnlyBelowTheFirstRow) {
  window.data.alarms.resize(3);
  window.shell.LeftButtonDown(100, 120);
  Drag(kLeftButtonKey, {80});
  EXPECT_EQ(window.view.scroll[kAlarmPage], 0);
  Drag(kLeftButtonKey, {81});
  EXPECT_EQ(window.view.scroll[kAlarmPage], -39);
}

// With no alarms the bound is 0, so no drag can move the offset.
TEST_F(DragScrollTest, AnEmptyListNeverScrolls) {
  window.shell.LeftButtonDown(100, 300);
  Drag(kLeftButtonKey, {250, 200});
  EXPECT_EQ(window.view.scroll[kAlarmPage], 0);
}

// Even with no list, the settings page has a bound that lies between -100 and -200.
TEST_F(DragScrollTest, SettingsPageScrollsWithoutAList) {
  window.view.page = kSettingsPage;
  window.shell.LeftButtonDown(100, 300);
  Drag(kLeftButtonKey, {200});
  EXPECT_EQ(window.view.scroll[kSettingsPage], -100);
  Drag(kLeftButtonKey, {100});  // -200 would pass the bound: refused, not clamped
  EXPECT_EQ(window.view.scroll[kSettingsPage], -100);
  Drag(kLeftButtonKey, {150});  // the next step starts from where the pointer was refused
  EXPECT_EQ(window.view.scroll[kSettingsPage], -50);
}

// RightButtonDown takes only y, and right-button scrolling leaves pressMode unchanged.
TEST_F(DragScrollTest, RightButtonScrollsWithoutAPressedLook) {
  window.data.alarms.resize(3);
  window.shell.RightButtonDown(300);
  Drag(kRightButtonKey, {250});
  EXPECT_EQ(window.view.scroll[kAlarmPage], -50);
  EXPECT_EQ(window.view.pressMode, kNotPressed);
}

// Key masks that hold only modifiers, with no button, never scroll.
TEST_F(DragScrollTest, ModifierKeysAloneDoNotScroll) {
  window.data.alarms.resize(3);
  window.shell.RightButtonDown(300);
  Drag(kShiftKey, {250});
  Drag(kControlKey, {200});
  EXPECT_EQ(window.view.scroll[kAlarmPage], 0);
}

// At scale 1.5 the 900-pixel window is 600 units high. Moving from 450 to 390 is 60 pixels, which
// is 40 units.
TEST(DragScrollScaledTest, OffsetsAreInLayoutUnits) {
  FakeMainWindow window({1.5, 1.5});
  window.host.rect.bottom = window.host.rect.top + 900;
  window.data.alarms.resize(3);
  window.shell.LeftButtonDown(100, 450);
  window.shell.PointerMove(100, 390, kLeftButtonKey);
  EXPECT_EQ(window.view.scroll[kAlarmPage], -40);
  // Single-pixel steps add up without drifting.
  for (int y = 389; y >= 330; --y) window.shell.PointerMove(100, y, kLeftButtonKey);
  // Sixty one-pixel steps, each two thirds of a unit, add up to exactly 40 units, so no fraction
  // is lost along the way.
  EXPECT_EQ(window.view.scroll[kAlarmPage], -80);
}

struct WheelCase {
  int page;
  int entries;
  int offset;
  int delta;
  int expected;
};

// Gives a page's list the number of entries asked for. The stopwatch gets one more time than
// entries, all zero, and pages without a list are left alone.
void Fill(AppData& data, int page, int entries) {
  switch (page) {
    case kAlarmPage:
      data.alarms.resize(entries);
      break;
    case kStopwatchPage:
      data.stopwatch.times.assign(entries + 1, 0);
      break;
    case kCountdownPage:
      data.countdowns.resize(entries);
      break;
    case kBirthdayPage:
      data.birthdays.resize(entries);
      break;
    case kSchedulePage:
      data.schedules.resize(entries);
      break;
  }
}

// The cases show one step per event, with the delta's sign choosing the direction; 240 moves
// settings by 25, just as 120 does. Steps are 35 for alarms, 30 for the stopwatch, countdowns and
// schedules, and 25 for settings, while birthdays go 0, -30, -68, -106. Each step clamps to 0
// above and to the page's bound below, so -70 with three alarms stops at -105.
TEST(WheelTest, StepsAndBoundsPerPage) {
  const WheelCase cases[] = {
      {0, 0, 0, 120, 0},        {0, 0, 0, -120, 0},      {0, 3, 0, -120, -35},    {0, 3, -70, -120, -105},
      {0, 3, -105, -120, -105}, {0, 3, -35, 120, 0},     {0, 3, -20, 120, 0},     {1, 2, 0, -120, -30},
      {1, 2, -60, -120, -60},   {1, 0, 0, -120, 0},      {2, 1, 0, -120, 0},      {2, 3, -30, -120, -60},
      {3, 3, 0, -120, -30},     {3, 3, -30, -120, -68},  {3, 3, -68, -120, -106}, {3, 3, -106, 120, -68},
      {4, 1, 0, -120, -30},     {4, 1, -30, -120, -30},  {4, 0, 0, -120, 0},      {5, 0, 0, -120, -25},
      {5, 0, -140, -120, -150}, {5, 0, -150, 240, -125},
  };
  for (const WheelCase& c : cases) {
    FakeMainWindow window;
    window.view.page = c.page;
    Fill(window.data, c.page, c.entries);
    window.view.scroll[c.page] = c.offset;
    window.shell.Wheel(c.delta);
    EXPECT_EQ(window.view.scroll[c.page], c.expected)
        << "page " << c.page << " entries " << c.entries << " from " << c.offset << " delta " << c.delta;
  }
}

struct ShrunkListCase {
  int page;
  int entries;
  int offset;
  int remaining;
  int expected;
};

// An editor's delete or the stopwatch's reset shortens a list without touching
// its offset; the next paint must not leave every row scrolled out of sight.
TEST(ShrunkListTest, ThePaintAfterAListShrankBringsItsRowsBackIntoView) {
  // The paint clamps the offset to the shrunk list's bound: 2 alarms give -70, and 1 stopwatch
  // entry, 2 countdowns or 1 birthday give -30. An empty list gives 0, and settings keeps its
  // offset.
  const ShrunkListCase cases[] = {
      {0, 5, -140, 0, 0},   {0, 5, -140, 2, -70}, {0, 5, -70, 5, -70},
      {1, 4, -120, 1, -30}, {1, 4, -120, 0, 0},   {2, 5, -120, 2, -30},
      {3, 4, -100, 1, -30}, {4, 3, -68, 0, 0},    {5, 0, -150, 0, -150},
  };
  for (const ShrunkListCase& c : cases) {
    FakeMainWindow window;
    window.view.page = c.page;
    Fill(window.data, c.page, c.entries);
    window.view.scroll[c.page] = c.offset;
    Fill(window.data, c.page, c.remaining);
    // Fill keeps one stopwatch time even for zero entries, so clearing the times covers a
    // stopwatch with no times at all.
    if (c.page == kStopwatchPage && c.remaining == 0) window.data.stopwatch.times.clear();
    RecordingCanvas canvas;
    window.shell.Paint(canvas);
    EXPECT_EQ(window.view.scroll[c.page], c.expected)
        << "page " << c.page << " from " << c.entries << " to " << c.remaining << " entries";
  }
}

// The paint brings -140 back to 0 once no alarms are left, which puts the add row back under y 60,
// just below the header. The click there then opens an editor for a new entry.
TEST(ShrunkListTest, TheAddRowCanBeClickedAgainOnceEveryAlarmIsDeleted) {
  FakeMainWindow window;
  window.data.alarms.resize(5);
  window.view.scroll[kAlarmPage] = -140;
  window.data.alarms.clear();
  RecordingCanvas canvas;
  window.shell.Paint(canvas);
  window.shell.LeftButtonDown(100, 60);
  window.shell.LeftButtonUp(100, 60);
  EXPECT_EQ(window.host.alarmEditors, std::vector<int>{kNewEntry});
}

// Each activation change redraws once, so the two calls make two redraws.
TEST(ActivationTest, InactiveFollowsActivationAndRedraws) {
  FakeMainWindow window;
  window.shell.Activation(false);
  EXPECT_TRUE(window.view.inactive);
  window.shell.Activation(true);
  EXPECT_FALSE(window.view.inactive);
  EXPECT_EQ(window.host.redraws, 2);
}

}  // namespace
}  // namespace tockle
