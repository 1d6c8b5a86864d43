// The alarm page: how far off each alarm is, its hit zones with their gaps, what a
// row shows, and the clicks that toggle, save or open the editor.
#include "mainwindow/alarm_page.h"

#include "calendar/alarm_occurrence.h"

#include <gmock/gmock.h>

#include "fake_main_window.h"
#include "recording_canvas.h"
#include "records.h"

namespace tockle {
namespace {

using test::Alarm;

using ::testing::ElementsAre;

// A time on the given weekday of the week of Monday 2024-05-13.
LocalTime At(int weekday, int hour, int minute, int second) {
  // Weekday 1 gives Monday the 13th, so At(5, ...) is Friday the 17th and At(7, ...) is Sunday the
  // 19th; the weekday number is also stored as the last field.
  return {2024, 5, 12 + weekday, hour, minute, second, 0, weekday};
}

// Exactly 86400 s still reads 24:00:00. One second more adds a day count, after which the hours
// wrap, so 90061 = 86400 + 3661 reads 1天01:01:01.
TEST(RemainingTimeText, DaysOnlyPastOneWholeDay) {
  const struct {
    int64_t seconds;
    std::u16string text;
  } cases[] = {
      {0, u"00:00:00"},         {59, u"00:00:59"},
      {3661, u"01:01:01"},      {86400, u"24:00:00"},
      {86401, u"1天00:00:01"},  {90061, u"1天01:01:01"},
      {604800, u"7天00:00:00"}, {6 * 86400 + 3600, u"6天01:00:00"},
  };
  for (const auto& row : cases) {
    // Tags any failure in the loop with the seconds value of the row that failed.
    SCOPED_TRACE(row.seconds);
    EXPECT_EQ(RemainingTimeText(row.seconds), row.text);
  }
}

// Index 0 is Monday, so index 4 marks Friday. The saved lines write these days as 一 and 五.
constexpr std::array<uint8_t, 7> kFridayOnly{0, 0, 0, 0, 1, 0, 0};
constexpr std::array<uint8_t, 7> kMondayOnly{1, 0, 0, 0, 0, 0, 0};

// A passed time with no weekday rolls to tomorrow, while an exact match counts as 0. A
// weekday-only alarm that matches now to the second waits a full week. Friday 9:00 to the
// Friday-only 8:00 alarm is 6 days and 23 hours; Sunday 23:00 to Monday 7:30 is 8.5 hours.
TEST(SecondsUntilAlarm, FindsTheNextSelectedWeekdayOrTheNextTimeOfDay) {
  const struct {
    const char* name;
    AlarmEntry alarm;
    LocalTime now;
    int64_t seconds;
  } cases[] = {
      {"no weekday, later today", Alarm(10, 0), At(5, 9, 0, 0), 3600},
      {"no weekday, passed: tomorrow", Alarm(8, 0), At(5, 9, 0, 0), 23 * 3600},
      {"no weekday, exactly now", Alarm(9, 0), At(5, 9, 0, 0), 0},
      {"today's weekday, later today", Alarm(10, 0, kFridayOnly), At(5, 9, 0, 0), 3600},
      {"today's weekday only, passed: six days on", Alarm(8, 0, kFridayOnly), At(5, 9, 0, 0),
       6 * 86400 + 23 * 3600},
      {"today's weekday only, exactly now: a week", Alarm(9, 0, kFridayOnly), At(5, 9, 0, 0), 7 * 86400},
      {"Monday from Sunday", Alarm(7, 30, kMondayOnly), At(7, 23, 0, 0), 8 * 3600 + 30 * 60},
      {"seconds count", Alarm(9, 1, kFridayOnly), At(5, 9, 0, 30), 30},
  };
  for (const auto& row : cases) {
    // The result is compared directly with the expected int64, so a result with no value fails the
    // row.
    EXPECT_EQ(SecondsUntilAlarm(row.alarm, LocalSeconds(row.now)), row.seconds) << row.name;
  }
  // 6 × 86400 + 23 × 3600 seconds carry a day count, so the text starts with 6天.
  EXPECT_EQ(RemainingTimeText(*SecondsUntilAlarm(Alarm(8, 0, kFridayOnly), LocalSeconds(At(5, 9, 0, 0))))
                .substr(0, 2),
            u"6天");
}

// The first alarm is 7:30, Friday only, switched on and named 起床. The second is 12:00 with no
// weekdays and switched off.
struct AlarmPage : ::testing::Test {
  AlarmPage() {
    window.view.page = kAlarmPage;
    window.data.alarms = {Alarm(7, 30, kFridayOnly, 1, u"起床"), Alarm(12, 0, {}, 0)};
  }
  int Hit(int x, int y) const { return window.shell.HitTest(x, y); }
  // A full click needs both a press and a release at the same point.
  void ClickAt(int x, int y) {
    window.shell.LeftButtonDown(x, y);
    window.shell.LeftButtonUp(x, y);
  }
  // Reads the 闹钟 section as the data file now holds it, with the section name in GBK, and turns
  // each line into UTF-8 so the matchers can compare it.
  std::vector<std::string> SavedAlarms() const {
    std::vector<std::string> lines;
    for (const auto& line : window.file.Snapshot().ReadSectionLines(Utf16ToGbk(u"闹钟")))
      lines.push_back(Utf16ToUtf8(line));
    return lines;
  }
  RecordingCanvas Painted() {
    RecordingCanvas canvas;
    window.shell.Paint(canvas);
    return canvas;
  }

  FakeMainWindow window;
};

// Rows are 35 apart from y 81, and row r reports codes 10(r+1) for its time area, +1 for the
// on/off box and +2..+8 for Monday to Sunday. Letters are 15 wide from x 55, so x 154 is Sunday
// and x 160 is past it. Points at x 51..54 and points beside the box hit nothing.
TEST_F(AlarmPage, HitZonesOfTheAddRowAndEachRowWithTheirGaps) {
  const struct {
    int x, y, code;
  } cases[] = {
      {100, 50, 0},  {100, 51, 9},   {100, 80, 9},                                    // header edge, add row
      {5, 90, 10},   {50, 90, 10},   {51, 100, 0},   {54, 100, 0},                    // time area, gap
      {55, 100, 12}, {69, 100, 12},  {70, 100, 13},  {154, 100, 18}, {159, 110, 18},  // weekday letters
      {160, 100, 0}, {162, 100, 0},                                                   // past Sunday
      {55, 98, 0},   {175, 91, 11},  {175, 109, 11}, {175, 90, 0},   {185, 100, 0},   // on/off box
      {30, 130, 20}, {175, 126, 21}, {60, 140, 22},                                   // second row
      {30, 150, 0},                                                                   // below the list
  };
  for (const auto& row : cases) {
    EXPECT_EQ(Hit(row.x, row.y), row.code) << row.x << "," << row.y;
  }
}

// A scroll of −35 is one row pitch, so each row moves up into the place of the row before it. The
// header keeps y ≤ 50.
TEST_F(AlarmPage, ZonesFollowTheScrollOffset) {
  window.view.scroll[kAlarmPage] = -35;
  EXPECT_EQ(Hit(30, 51), 10) << "the add row has scrolled under the header";
  EXPECT_EQ(Hit(30, 95), 20);
}

TEST_F(AlarmPage, TogglingAWeekdayOrTheBoxSavesTheList) {
  // Adds Monday to the first alarm, which already has Friday. Its saved weekdays become 一五.
  ClickAt(58, 100);   // Monday of the first alarm
  ClickAt(175, 135);  // switch the second alarm on
  // Each click rewrites the whole list as index=H时M分|weekdays|是/否|name, with minutes unpadded
  // (12时0分).
  EXPECT_THAT(SavedAlarms(), ElementsAre("0=7时30分|一五|是|起床", "1=12时0分||是|"));
  ClickAt(175, 100);  // and the first one off
  EXPECT_THAT(SavedAlarms(), ElementsAre("0=7时30分|一五|否|起床", "1=12时0分||是|"));
  // Toggles change data and save it, but they never open an editor.
  EXPECT_TRUE(window.host.alarmEditors.empty());
}

TEST_F(AlarmPage, TheAddRowOpensTheEditorForANewAlarmAndATimeForItsAlarm) {
  // The add row opens the editor with kNewEntry. The click at (20, 130) lands in the second row's
  // time area, which opens entry 1.
  ClickAt(100, 60);
  ClickAt(20, 130);
  EXPECT_THAT(window.host.alarmEditors, ElementsAre(kNewEntry, 1));
  EXPECT_EQ(window.view.hoverCode, 0) << "nothing stays hovered after the dialog";
  ClickAt(52, 100);
  EXPECT_EQ(window.host.alarmEditors.size(), 2u) << "the gap opens nothing";
}

// At 7:29:30 on Friday the first alarm is 30 s away. Texts 0–1 are the add row and the count, 2–11
// the first row (time, remaining with name, √, seven letters), 12–20 the second row with no √, and
// 21 the hint.
TEST_F(AlarmPage, ARowShowsTimeRemainingNameAndWeekdays) {
  window.clock.Set(At(5, 7, 29, 30));
  window.data.alarms[1].name = u"午饭";
  const RecordingCanvas canvas = Painted();
  std::vector<std::u16string> texts;
  for (const DrawCall* call : canvas.Texts()) texts.push_back(call->text);
  EXPECT_THAT(std::vector<std::u16string>(texts.begin(), texts.begin() + 4),
              ElementsAre(u"添加闹钟", u"有2个闹钟", u"07:30", u"00:00:30 起床"));
  const DrawCall& add = *canvas.Texts()[0];
  EXPECT_EQ(add.x, 30);
  EXPECT_EQ(add.flags, kTextLeft) << "left-aligned, clear of the count beside it";
  const DrawCall& remaining = *canvas.Texts()[3];
  EXPECT_EQ(remaining.state.textColor, Rgb(255, 0, 0)) << "under a minute is red";
  EXPECT_EQ(remaining.flags, kTextLeft) << "fitted before it is drawn";
  const DrawCall& check = *canvas.Texts()[4];
  EXPECT_EQ(check.text, u"√");
  EXPECT_EQ(check.state.textColor, Rgb(255, 0, 0));
  // Weekday letters start at text 5 with Monday, so Friday is 5 + 4.
  const DrawCall& friday = *canvas.Texts()[5 + 4];
  EXPECT_EQ(friday.text, u"五");
  EXPECT_EQ(friday.state.textColor, Rgb(0, 0, 255));
  EXPECT_EQ(canvas.Texts()[5]->state.textColor, Rgb(160, 160, 160));
  // A switched-off alarm shows its name with 未开启 instead of the time left.
  EXPECT_EQ(texts[13], u"午饭(未开启)");
  EXPECT_EQ(texts[21], u"可以用鼠标上下拖动");
  // The hint sits 5 below two rows of 35 that start at 80.
  EXPECT_EQ(canvas.Texts()[21]->y, 80 + 70 + 5);
}

// Both 24-character names must be cut. Only the two row texts are drawn at x 55 with width 110, so
// that filter picks out exactly the two rows.
TEST_F(AlarmPage, ALongNameIsShortenedAndTheTimeLeftStaysWhole) {
  window.clock.Set(At(5, 7, 29, 30));
  window.data.alarms[0].name = u"一二三四五六七八九十一二三四五六七八九十一二三四";
  window.data.alarms[1].name = u"一二三四五六七八九十一二三四五六七八九十一二三四";
  const RecordingCanvas canvas = Painted();
  std::vector<const DrawCall*> rows;
  for (const DrawCall* call : canvas.Texts())
    if (call->x == 55 && call->width == 110) rows.push_back(call);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0]->text.starts_with(u"00:00:30 一")) << Utf16ToUtf8(rows[0]->text);
  EXPECT_TRUE(rows[0]->text.ends_with(u"…")) << Utf16ToUtf8(rows[0]->text);
  // The switched-off marker survives the cut, so the ellipsis goes inside the name, before the
  // marker.
  EXPECT_TRUE(rows[1]->text.ends_with(u"…(未开启)")) << Utf16ToUtf8(rows[1]->text);
  for (const DrawCall* row : rows) EXPECT_LE(MeasuredWidth(*row), row->width) << Utf16ToUtf8(row->text);
}

// With no alarms, the count is followed at once by the tab labels, and the first tab label is 闹钟.
// No rows and no drag hint are drawn.
TEST_F(AlarmPage, AnEmptyListShowsTheAddRowOnly) {
  window.data.alarms.clear();
  const RecordingCanvas canvas = Painted();
  std::vector<std::u16string> texts;
  for (const DrawCall* call : canvas.Texts()) texts.push_back(call->text);
  EXPECT_THAT(std::vector<std::u16string>(texts.begin(), texts.begin() + 3),
              ElementsAre(u"添加闹钟", u"有0个闹钟", u"闹钟"))
      << "the tab labels follow at once";
}

// Code 11 while pressed colours the first row's box at (165, 90). The second row's box at (165,
// 125) keeps the plain light yellow.
TEST_F(AlarmPage, HoverColoursTheBoxAndTheLetter) {
  window.view.hoverCode = 11;
  window.view.pressMode = kPressed;
  RecordingCanvas canvas = Painted();
  auto rectAt = [&](int x, int y) -> const DrawCall* {
    for (const DrawCall& call : canvas.calls) {
      if (call.kind == DrawKind::kRect && call.x == x && call.y == y) return &call;
    }
    return nullptr;
  };
  ASSERT_NE(rectAt(165, 90), nullptr);
  EXPECT_EQ(rectAt(165, 90)->state.brush, Rgb(96, 159, 255));
  EXPECT_EQ(rectAt(165, 125)->state.brush, Rgb(255, 255, 224));
  // Code 14 is Wednesday of the first row, whose letter cell starts at 55 + 2 × 15 = 85.
  window.view.hoverCode = 14;
  window.view.pressMode = kNotPressed;
  canvas = Painted();
  ASSERT_NE(rectAt(85, 100), nullptr);
  EXPECT_EQ(rectAt(85, 100)->state.brush, kWhite);
  // Once the hover leaves the box, the box returns to its plain colour.
  EXPECT_EQ(rectAt(165, 90)->state.brush, Rgb(255, 255, 224));
}

}  // namespace
}  // namespace tockle
