// The main window's keys as tables of key and effect: pages by Ctrl+digit and
// Ctrl+Tab, the focus through Tab, arrows, Home and End, PgUp and PgDn with the
// focused item kept in view, and Enter, Space and Delete acting on it.
#include <gmock/gmock.h>

#include "fake_main_window.h"
#include "recording_canvas.h"
#include "records.h"

namespace tockle {
namespace {

using test::Alarm;
using test::Dated;
using test::WithDaysLeft;
using ::testing::ElementsAre;

// The fields are Ctrl, then Shift.
constexpr KeyModifiers kNone{};
constexpr KeyModifiers kCtrl{true, false};
constexpr KeyModifiers kShift{false, true};
constexpr KeyModifiers kCtrlShift{true, true};

struct Press {
  int key;
  KeyModifiers modifiers = kNone;
};

class Keyboard : public ::testing::Test {
 protected:
  // The first alarm runs Monday to Friday and is on; the second has no weekdays and is off. There
  // are countdowns of 90 and 3700 s and two birthdays.
  Keyboard() {
    window.data.alarms = {Alarm(7, 30, {1, 1, 1, 1, 1, 0, 0}, 1, u"起床"), Alarm(12, 0, {}, 0)};
    window.data.countdowns = {{90}, {3700}};
    window.data.birthdays = {WithDaysLeft(Dated(u"小明", 0, 2013, 5, 24), 7, 11),
                             WithDaysLeft(Dated(u"妈妈", 1, 1960, 3, 3), 40, 66)};
  }

  // Returns whether the shell handled the key.
  bool Key(int key, KeyModifiers modifiers = kNone) { return window.shell.KeyDown(key, modifiers); }
  // The focus after each key in turn.
  std::vector<int> FocusAfter(const std::vector<Press>& presses) {
    std::vector<int> codes;
    for (const Press& press : presses) {
      // Every key in a sequence must be handled for its focus to count.
      EXPECT_TRUE(Key(press.key, press.modifiers)) << press.key;
      codes.push_back(window.view.focusCode);
    }
    return codes;
  }

  FakeMainWindow window;
};

// Ctrl+digit n shows page n − 1, and Ctrl+Tab and Ctrl+Shift+Tab step through the pages with
// wrap-around. The shown page is stored under 区域, except for the settings page, which leaves the
// key absent. The first item's code is 9 on the alarm and birthday pages, 10 on the stopwatch page
// and 11 on the settings page.
TEST_F(Keyboard, CtrlDigitAndCtrlTabShowPagesAndFocusTheirFirstItem) {
  const struct {
    int startPage;
    Press press;
    int page;
    int focus;
    std::string lastPage;  // key "区域" afterwards
  } cases[] = {
      {kAlarmPage, {kKeyDigit1 + 3, kCtrl}, kBirthdayPage, 9, "3"},
      {kBirthdayPage, {kKeyDigit1, kCtrl}, kAlarmPage, 9, "0"},
      {kAlarmPage, {kKeyDigit1 + 1, kCtrl}, kStopwatchPage, 10, "1"},
      {kAlarmPage, {kKeyDigit1 + 5, kCtrl}, kSettingsPage, 11, "missing"},
      {kAlarmPage, {kKeyTab, kCtrl}, kStopwatchPage, 10, "1"},
      {kSchedulePage, {kKeyTab, kCtrl}, kSettingsPage, 11, "missing"},
      {kSettingsPage, {kKeyTab, kCtrl}, kAlarmPage, 9, "0"},
      {kAlarmPage, {kKeyTab, kCtrlShift}, kSettingsPage, 11, "missing"},
      {kCountdownPage, {kKeyTab, kCtrlShift}, kStopwatchPage, 10, "1"},
  };
  for (const auto& row : cases) {
    // Each case gets a new window, so no 区域 key is left over from an earlier case, and each copies
    // the fixture's data.
    FakeMainWindow fresh;
    fresh.data = window.data;
    fresh.view.page = row.startPage;
    EXPECT_TRUE(fresh.shell.KeyDown(row.press.key, row.press.modifiers));
    EXPECT_EQ(fresh.view.page, row.page) << row.startPage;
    EXPECT_EQ(fresh.view.focusCode, row.focus) << row.startPage;
    EXPECT_EQ(fresh.SettingsKey(u"区域"), row.lastPage) << row.startPage;
    EXPECT_TRUE(fresh.view.focusShown);
  }
}

TEST_F(Keyboard, TabGoesThroughEachRowsPartsInReadingOrderAndRoundTheEnds) {
  // Tab takes the add row (9), then the first row's time area (10), its box (11), Monday (12) and
  // Tuesday (13).
  EXPECT_THAT(FocusAfter({{kKeyTab}, {kKeyTab}, {kKeyTab}, {kKeyTab}, {kKeyTab}}),
              ElementsAre(9, 10, 11, 12, 13));
  EXPECT_THAT(FocusAfter({{kKeyTab, kShift}, {kKeyTab, kShift}, {kKeyTab, kShift}}), ElementsAre(12, 11, 10));
  // End jumps to 28, the second row's Sunday. Tab wraps from there to 9, and Shift+Tab wraps back
  // to 28.
  EXPECT_THAT(FocusAfter({{kKeyEnd}, {kKeyTab}, {kKeyTab, kShift}, {kKeyHome}, {kKeyTab, kShift}}),
              ElementsAre(28, 9, 28, 9, 28));
}

TEST_F(Keyboard, ArrowsMoveBetweenRowsKeepingThePlaceAndAlongARowWithoutWrapping) {
  // Down keeps the place within a row, so box 11 goes to box 21. Down on the last row and Up on
  // the add row stay put. Up from row 0 lands on the add row's only item.
  EXPECT_THAT(FocusAfter({{kKeyDown}, {kKeyDown}, {kKeyRight}, {kKeyDown}, {kKeyDown}, {kKeyUp}, {kKeyUp}}),
              ElementsAre(9, 10, 11, 21, 21, 11, 9));
  window.view.focusCode = 18;  // Sunday of the first alarm
  // From Sunday 18, Down gives 28. Right stops at the row's end and does not wrap.
  EXPECT_THAT(FocusAfter({{kKeyDown}, {kKeyLeft}, {kKeyRight}, {kKeyRight}}), ElementsAre(28, 27, 28, 28));
}

TEST_F(Keyboard, EnterClicksSpaceTogglesOnlyBoxesAndButtonsAndDeleteAsksForTheRow) {
  window.view.focusCode = 9;
  EXPECT_TRUE(Key(kKeyEnter));
  EXPECT_THAT(window.host.alarmEditors, ElementsAre(kNewEntry));
  window.view.focusCode = 20;
  // Focus 20 is the second row's time area. Space does nothing there, yet the key still counts as
  // handled.
  EXPECT_TRUE(Key(kKeySpace));
  EXPECT_TRUE(Key(kKeyEnter));
  EXPECT_THAT(window.host.alarmEditors, ElementsAre(kNewEntry, 1)) << "Space opens no editor";
  window.view.focusCode = 21;
  // Space on box 21 switches the second alarm on and reports the toggle.
  EXPECT_TRUE(Key(kKeySpace));
  EXPECT_EQ(window.data.alarms[1].enabled, 1);
  EXPECT_THAT(window.host.toggleEvents, ElementsAre(21));
  window.view.focusCode = 14;
  // Focus 14 is Wednesday of the first row, so weekdays[2] is cleared and the weekdays save as
  // 一二四五.
  EXPECT_TRUE(Key(kKeySpace));
  EXPECT_EQ(window.data.alarms[0].weekdays[2], 0);
  // Toggles save the alarms but not the shown page.
  EXPECT_EQ(window.SettingsKey(u"区域"), "missing");
  std::vector<std::string> saved;
  for (const auto& line : window.file.Snapshot().ReadSectionLines(Utf16ToGbk(u"闹钟")))
    saved.push_back(Utf16ToUtf8(line));
  EXPECT_THAT(saved, ElementsAre("0=7时30分|一二四五|是|起床", "1=12时0分||是|")) << "each toggle is saved";
  // Delete on an item of row 0 asks the host to delete entry 0.
  EXPECT_TRUE(Key(kKeyDelete));
  EXPECT_THAT(window.host.alarmDeletes, ElementsAre(0));
  window.view.focusCode = 9;
  EXPECT_TRUE(Key(kKeyDelete));
  EXPECT_THAT(window.host.alarmDeletes, ElementsAre(0)) << "the add row deletes nothing";
}

TEST_F(Keyboard, DeleteOnDatedRowsAsksThroughTheHostAndOnACountdownDeletesIt) {
  window.view.page = kBirthdayPage;
  // On the birthday page code 11 is row 1, so Delete and Enter both act on entry 1 through the
  // host.
  window.view.focusCode = 11;
  EXPECT_TRUE(Key(kKeyDelete));
  EXPECT_THAT(window.host.datedDeletes, ElementsAre(FakeHost::DatedEditorCall{DatedList::kBirthdays, 1}));
  EXPECT_TRUE(Key(kKeyEnter));
  EXPECT_THAT(window.host.datedEditors, ElementsAre(FakeHost::DatedEditorCall{DatedList::kBirthdays, 1}));

  // Row 0 of the countdown page is the newest entry, index 1 (3700 s), and it is running. Delete
  // removes it at once, which stops it.
  window.view.page = kCountdownPage;
  window.data.runningIndex = 1;
  window.view.focusCode = 11;  // the newest countdown's box
  EXPECT_TRUE(Key(kKeyDelete));
  ASSERT_EQ(window.data.countdowns.size(), 1u);
  EXPECT_EQ(window.data.countdowns[0].seconds, 90);
  EXPECT_EQ(window.data.runningIndex, -1);
}

TEST_F(Keyboard, SettingsSwitchesToggleWithSpaceAndTheCloseButtonIsLast) {
  // Ctrl+6 shows the settings page with focus 11, and two Downs reach 13.
  EXPECT_TRUE(Key(kKeyDigit1 + 5, kCtrl));
  EXPECT_TRUE(Key(kKeyDown));
  EXPECT_TRUE(Key(kKeyDown));
  EXPECT_EQ(window.view.focusCode, 13);
  // Toggling this switch calls the settings host and saves the option as 0 together with its label
  // under key 2.
  EXPECT_TRUE(Key(kKeySpace));
  EXPECT_THAT(window.host.settings.calls, ElementsAre("remove tray icon"));
  EXPECT_EQ(window.SettingsKey(u"2"), Utf16ToGbk(u"0|显示任务栏小图标"));
  EXPECT_THAT(window.host.toggleEvents, ElementsAre(13));
  // End lands on the close button, code 10, which comes last. Up from it reaches 18.
  EXPECT_TRUE(Key(kKeyEnd));
  EXPECT_EQ(window.view.focusCode, 10);
  EXPECT_TRUE(Key(kKeyUp));
  EXPECT_EQ(window.view.focusCode, 18);
  EXPECT_TRUE(Key(kKeyEnter));
  EXPECT_THAT(window.host.settings.calls, ElementsAre("remove tray icon", "open help"));
}

// End scrolls so that row 19's Sunday, ending at 780, ends at 298, giving 298 − 780 = −482.
// PageDown moves by 248 and focuses the same place in the first row whose item is wholly below 50:
// at −248 that is row 7's time area (80). PageUp from −700 to −452 picks row 12's Sunday (138),
// whose top is 100 + 420 − 452 = 68. Up to row 11's Sunday, whose top is 485 in content, scrolls
// just to −435, which puts it at 50.
TEST_F(Keyboard, TheFocusedItemIsScrolledIntoViewAndPageKeysScrollAPage) {
  // 300 pixels high at scale 1: the list shows from 50 to 298.
  window.data.alarms.assign(20, Alarm(6, 0));
  const struct {
    Press press;
    int focus;
    int scroll;
  } steps[] = {
      {{kKeyEnd}, 208, -482},       // the last row's Sunday ends at 780
      {{kKeyHome}, 9, 0},           // the add row at the top
      {{kKeyPageDown}, 80, -248},   // the first row wholly in view
      {{kKeyPageDown}, 150, -496},  //
      {{kKeyPageDown}, 208, -700},  // the bound, no row wholly in view: the last item
      {{kKeyPageUp}, 138, -452},    // the same place in the first row in view: Sunday
      {{kKeyUp}, 128, -435},        // scrolled just enough to show it
      {{kKeyPageUp}, 58, -187},     //
      {{kKeyPageUp}, 58, 0},        // still in view: it stays
  };
  for (const auto& step : steps) {
    EXPECT_TRUE(Key(step.press.key, step.press.modifiers));
    EXPECT_EQ(window.view.focusCode, step.focus) << step.press.key;
    EXPECT_EQ(window.view.scroll[kAlarmPage], step.scroll) << step.press.key;
  }
}

TEST_F(Keyboard, EachFocusMoveIsAnnouncedAndOtherKeysAreLeftAlone) {
  // The first Tab focuses the add row. Down from the time area (10) keeps the place in row 1,
  // giving 20.
  EXPECT_THAT(FocusAfter({{kKeyTab}, {kKeyTab}, {kKeyDown}}), ElementsAre(9, 10, 20));
  EXPECT_THAT(window.host.focusEvents, ElementsAre(9, 10, 20));
  const int redraws = window.host.redraws;
  EXPECT_FALSE(Key('A'));
  // There are only six pages, so Ctrl+7 is not handled.
  EXPECT_FALSE(Key(kKeyDigit1 + 6, kCtrl));
  EXPECT_FALSE(Key(0x1B));
  // An unhandled key causes no redraw.
  EXPECT_EQ(window.host.redraws, redraws);
}

TEST_F(Keyboard, TheFocusMarkShowsAfterKeysOnTheFocusedItemAndHidesAfterAClick) {
  const auto marks = [&] {
    RecordingCanvas canvas;
    window.shell.Paint(canvas);
    std::vector<LayoutRect> rects;
    for (const DrawCall& call : canvas.calls) {
      if (call.kind == DrawKind::kFocusRect) rects.push_back({call.x, call.y, call.width, call.height});
    }
    // The focus mark, when there is one, must be the last thing drawn.
    EXPECT_TRUE(rects.empty() || canvas.calls.back().kind == DrawKind::kFocusRect) << "drawn over all";
    return rects;
  };
  EXPECT_THAT(marks(), ElementsAre());
  EXPECT_TRUE(Key(kKeyTab));
  EXPECT_TRUE(Key(kKeyTab));
  // The item at (5, 81), 45 by 34, gets a mark two units larger on every side.
  EXPECT_THAT(marks(), ElementsAre(LayoutRect{3, 79, 49, 38})) << "two units around the item";
  window.view.scroll[kAlarmPage] = -50;
  // At −50 the mark spans 29..67 and is clipped to start at 50, leaving 17.
  EXPECT_THAT(marks(), ElementsAre(LayoutRect{3, 50, 49, 17})) << "only below the header";
  window.view.scroll[kAlarmPage] = -72;
  // At −72 the mark ends at 45, wholly above 50, so nothing is drawn.
  EXPECT_THAT(marks(), ElementsAre()) << "wholly under the header";
  window.view.scroll[kAlarmPage] = 0;
  // A press hides the mark, and ShowFocusMark(true) brings it back for the same item.
  window.shell.LeftButtonDown(100, 60);
  EXPECT_THAT(marks(), ElementsAre());
  window.shell.ShowFocusMark(true);
  EXPECT_THAT(marks(), ElementsAre(LayoutRect{3, 79, 49, 38}));
  EXPECT_TRUE(Key(kKeyHome));
  // The add row's mark is clipped to the window's width and to the header's bottom edge.
  EXPECT_THAT(marks(), ElementsAre(LayoutRect{0, 50, 197, 32}))
      << "the add row: inside the window, below the header";
}

TEST_F(Keyboard, AClickedItemTakesTheFocusAndATabClickClearsIt) {
  // (170, 100) is on the first row's on/off box, so the click moves the focus there.
  window.shell.LeftButtonDown(170, 100);
  window.shell.LeftButtonUp(170, 100);
  EXPECT_EQ(window.view.focusCode, 11);
  EXPECT_TRUE(Key(kKeyTab));
  EXPECT_EQ(window.view.focusCode, 12);
  // The point (40, 10) is on the second tab, which shows the stopwatch page and clears the focus.
  window.shell.LeftButtonDown(40, 10);
  window.shell.LeftButtonUp(40, 10);
  EXPECT_EQ(window.view.page, kStopwatchPage);
  EXPECT_EQ(window.view.focusCode, 0);
}

TEST_F(Keyboard, AScreenReadersClickActsAsAPointerClick) {
  // Code 4 is the fourth tab, the birthday page. Code 10 there is row 0, so the next click opens
  // entry 0.
  window.shell.ClickItem(4);
  EXPECT_EQ(window.view.page, kBirthdayPage);
  window.shell.ClickItem(10);
  EXPECT_THAT(window.host.datedEditors, ElementsAre(FakeHost::DatedEditorCall{DatedList::kBirthdays, 0}));
}

}  // namespace
}  // namespace tockle
