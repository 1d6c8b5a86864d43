// What a paint of the main window draws: the header band per page and state,
// the tab row in either place, and the clock line of every page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "fake_main_window.h"
#include "mainwindow/header_colors.h"
#include "recording_canvas.h"
#include "records.h"

namespace tockle {
namespace {

using test::Dated;
using test::WithDaysLeft;

// Paints the whole shell, page included, onto a fresh recording canvas and returns every recorded
// call in the order it was made.
RecordingCanvas PaintPageAndHeader(FakeMainWindow& window) {
  RecordingCanvas canvas;
  window.shell.Paint(canvas);
  return canvas;
}

// Matches the rect at the origin that is 200 wide and 50 high, which is the header band in the
// fake window, so it marks where the header's calls begin.
bool IsHeaderBand(const DrawCall& call) {
  return call.kind == DrawKind::kRect && call.x == 0 && call.y == 0 && call.width == 200 && call.height == 50;
}

// The header alone: the band and what follows it, without the page drawn beneath.
RecordingCanvas Paint(FakeMainWindow& window) {
  RecordingCanvas canvas = PaintPageAndHeader(window);
  // Drops every call recorded before the first band, which are the page's. If no band was
  // recorded, find_if returns end and every call is erased, which leaves an empty canvas.
  canvas.calls.erase(canvas.calls.begin(),
                     std::find_if(canvas.calls.begin(), canvas.calls.end(), IsHeaderBand));
  return canvas;
}

// Returns the first rect call with exactly these bounds, or nullptr. The pointer points into
// canvas.calls, so it stays valid only while that canvas lives unchanged.
const DrawCall* FindRect(const RecordingCanvas& canvas, int x, int y, int width, int height) {
  for (const DrawCall& call : canvas.calls) {
    if (call.kind == DrawKind::kRect && call.x == x && call.y == y && call.width == width &&
        call.height == height) {
      return &call;
    }
  }
  return nullptr;
}

// Copies the text of each text call from index first onward. A first at or past the count gives an
// empty vector.
std::vector<std::u16string> TextsFrom(const RecordingCanvas& canvas, std::size_t first) {
  std::vector<std::u16string> texts;
  const auto all = canvas.Texts();
  for (std::size_t i = first; i < all.size(); ++i) texts.push_back(all[i]->text);
  return texts;
}

// Six labels and the outlined current one come first.
constexpr std::size_t kTabTexts = 7;

// Holds the band brush expected for one page index in one activation state.
struct BandCase {
  int page;
  bool inactive;
  Color color;
};

// In the inactive expectations, each channel of the page colour moves by 50. Channels of 128 and
// above drop and lower ones rise, so page 0's 106, 90, 205 becomes 156, 140, 155.
TEST(HeaderPaintTest, BandTakesThePageColourFadedWhileInactive) {
  const BandCase cases[] = {
      {0, false, Rgb(106, 90, 205)},  {1, false, Rgb(0, 128, 0)},    {2, false, Rgb(0, 191, 255)},
      {3, false, Rgb(188, 143, 143)}, {4, false, Rgb(107, 142, 35)}, {5, false, Rgb(173, 216, 230)},
      {0, true, Rgb(156, 140, 155)},  {1, true, Rgb(50, 78, 50)},    {2, true, Rgb(50, 141, 205)},
      {3, true, Rgb(138, 93, 93)},    {4, true, Rgb(157, 92, 85)},   {5, true, Rgb(123, 166, 180)},
  };
  for (const BandCase& c : cases) {
    FakeMainWindow window;
    window.view.page = c.page;
    window.view.inactive = c.inactive;
    const RecordingCanvas canvas = Paint(window);
    const DrawCall* band = FindRect(canvas, 0, 0, 200, 50);
    ASSERT_NE(band, nullptr);
    // The band is a brush fill drawn with a zero-width pen, so it gets no outline.
    EXPECT_EQ(band->state.brush, c.color) << "page " << c.page << " inactive " << c.inactive;
    EXPECT_TRUE(band->state.hasBrush);
    EXPECT_EQ(band->state.penWidth, 0);
  }
}

TEST(HeaderPaintTest, ReminderBandFadesTheSameWay) {
  // This is the same 50-step fade as the page bands: 128 drops to 78, while 127 and 0 rise to 177
  // and 50.
  EXPECT_EQ(FadedColor(Rgb(128, 127, 0)), Rgb(78, 177, 50));
  // Both light page colours take black text, while a dark red takes white.
  EXPECT_EQ(ContrastingTextColor(Rgb(173, 216, 230)), kBlack);
  EXPECT_EQ(ContrastingTextColor(Rgb(0, 191, 255)), kBlack);
  EXPECT_EQ(ContrastingTextColor(Rgb(188, 100, 100)), kWhite);
}

// Labels sit every 32 units from x 0. kBirthdayPage is the fourth tab, so its outlined copy lands
// at x 96.
TEST(HeaderPaintTest, TabRowFollowsTheTabsBelowOption) {
  for (const bool below : {false, true}) {
    FakeMainWindow window;
    window.SetOption(kOptionTabsBelow, below);
    window.view.page = kBirthdayPage;
    const RecordingCanvas canvas = Paint(window);
    const auto texts = canvas.Texts();
    ASSERT_GE(texts.size(), kTabTexts);
    // The tab row is 20 units high at the top of the 50-unit header. It starts at 30 instead when
    // the 30-unit clock row comes first.
    const int tabTop = below ? 30 : 0;
    const std::u16string labels[] = {u"闹钟", u"秒表", u"计时", u"生日", u"日程", u"设置"};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(texts[i]->text, labels[i]);
      EXPECT_EQ(texts[i]->x, 32 * i);
      EXPECT_EQ(texts[i]->y, tabTop);
      EXPECT_EQ(texts[i]->state.textColor, kBlack);
      EXPECT_EQ(texts[i]->flags, kTextCentre);
    }
    // The current tab is drawn a second time, after all six plain labels, as white text with a
    // black outline.
    const DrawCall& current = *texts[6];
    EXPECT_EQ(current.kind, DrawKind::kOutlinedText);
    EXPECT_EQ(current.text, u"生日");
    EXPECT_EQ(current.x, 96);
    EXPECT_EQ(current.y, tabTop);
    EXPECT_EQ(current.state.textColor, kWhite);
    EXPECT_EQ(current.outline, kBlack);
    // The clock line takes the other row.
    ASSERT_GT(texts.size(), kTabTexts);
    // With the tabs on top, the clock row starts below them at 20. With the tabs below, it takes
    // the top at 0.
    EXPECT_EQ(texts[kTabTexts]->y, below ? 0 : 20);
  }
}

// Hover code 3 shades the third tab, x 64 to 96 (index 2 at 32 units each). This shows that a
// tab's hover code is its page index plus one.
TEST(HeaderPaintTest, HoveredTabIsShadedPressedOrNot) {
  for (const bool pressed : {false, true}) {
    FakeMainWindow window;
    window.view.hoverCode = 3;
    window.view.pressMode = pressed ? kPressed : kNotPressed;
    const RecordingCanvas canvas = Paint(window);
    const DrawCall* shade = FindRect(canvas, 64, 0, 32, 20);
    ASSERT_NE(shade, nullptr);
    // The shade colour alone tells a pressed tab from one that is merely hovered.
    EXPECT_EQ(shade->state.brush, pressed ? kActiveCaptionColor : kInactiveCaptionColor);
    EXPECT_EQ(shade->state.penWidth, 0);
  }
  FakeMainWindow window;
  // Hovering the strip to the right of the six tabs, which end at x 192, draws no shade there.
  window.view.hoverCode = kHitTabStrip;
  EXPECT_EQ(FindRect(Paint(window), 192, 0, 32, 20), nullptr);
}

TEST(HeaderPaintTest, PageIsDrawnBeneathTheHeader) {
  FakeMainWindow window;
  const RecordingCanvas canvas = PaintPageAndHeader(window);
  ASSERT_FALSE(canvas.calls.empty());
  const DrawCall* band = FindRect(canvas, 0, 0, 200, 50);
  ASSERT_NE(band, nullptr);
  // Both pointers point into the same vector, so their difference is the band's index. A value
  // above zero means the page's calls were recorded before the band.
  EXPECT_GT(band - &canvas.calls.front(), 0) << "the alarm page's add row comes first";
}

// setUp changes the fake's data or clock before the paint. texts lists every text drawn after the
// tab row's seven.
struct ClockLineCase {
  const char* name;
  int page;
  std::function<void(FakeMainWindow&)> setUp;
  std::vector<std::u16string> texts;
};

TEST(ClockLineTest, ShowsWhatEachPageIsAbout) {
  const auto nothing = [](FakeMainWindow&) {};
  const ClockLineCase cases[] = {
      {"alarms: the time", 0, nothing, {u"09:05:07"}},
      {"stopwatch never started", 1, nothing, {u"00:00.0"}},
      {"stopwatch total",
       1,
       [](FakeMainWindow& w) {
         // 61234 ms reads as 1 minute 1.2 seconds, so the line shows 01:01.2. The second time,
         // 5000, is not added in.
         w.data.stopwatch.times = {61234, 5000};
       },
       {u"01:01.2"}},
      {"no countdowns", 2, nothing, {u"00:00:00"}},
      {"countdowns, none running", 2, [](FakeMainWindow& w) { w.data.countdowns = {{90}}; }, {u"00:00:00"}},
      {"running countdown",
       2,
       [](FakeMainWindow& w) {
         // The running countdown is 3700 seconds. With 95 whole seconds gone, 3605 remain, which
         // is shown as 1 hour, 0 minutes and 5 seconds.
         w.data.countdowns = {{30}, {3700}};
         w.data.runningIndex = 1;
         w.data.runStart = 1000;
         w.clock.milliseconds = 96999;  // 95.999 s: whole seconds only
       },
       {u"1小时0分钟5秒"}},
      {"running countdown across the counter's wrap",
       2,
       [](FakeMainWindow& w) {
         w.data.countdowns = {{90}};
         w.data.runningIndex = 0;
         // The start sits 0x1000, or 4096 ms, before the unsigned counter wraps. The gap to 26000
         // is therefore 30096 ms even though the clock now reads less than the start, and 90 − 30
         // leaves 60 seconds.
         w.data.runStart = 0xFFFFF000u;
         w.clock.milliseconds = 26000;  // 30.096 s later
       },
       {u"1分钟"}},
      {"running index past the list",
       2,
       [](FakeMainWindow& w) {
         w.data.countdowns = {{90}};
         // An index of 4 with only one countdown shows the same zero line as when nothing is
         // running.
         w.data.runningIndex = 4;
       },
       {u"00:00:00"}},
      {"no birthdays: the time", 3, nothing, {u"09:05:07"}},
      {"first birthday",
       3,
       [](FakeMainWindow& w) {
         // Only the first birthday appears: its name, then its days left together with the age
         // given to WithDaysLeft.
         w.data.birthdays = {WithDaysLeft(Dated(u"妈妈", kGregorian, 0, 0, 0), 12, 60),
                             WithDaysLeft(Dated(u"爸爸", kGregorian, 0, 0, 0), 40, 62)};
       },
       {u"妈妈", u"还有 12 天 [60周岁]"}},
      {"no schedules: the time", 4, nothing, {u"09:05:07"}},
      {"schedule once",
       4,
       [](FakeMainWindow& w) { w.data.schedules = {WithDaysLeft(Dated(u"体检", kGregorian, 0, 0, 0), 0)}; },
       {u"体检", u"还有 0 天"}},
      {"schedule yearly",
       4,
       [](FakeMainWindow& w) {
         // The last Dated argument picks the repeat suffix: 1 for yearly here, 2 for monthly and 3
         // for weekly below. A schedule without it gets no suffix.
         w.data.schedules = {WithDaysLeft(Dated(u"年会", kGregorian, 0, 0, 0, 1), 3)};
       },
       {u"年会", u"还有 3 天（按年重复）"}},
      {"schedule monthly",
       4,
       [](FakeMainWindow& w) {
         w.data.schedules = {WithDaysLeft(Dated(u"房租", kGregorian, 0, 0, 0, 2), 3)};
       },
       {u"房租", u"还有 3 天（按月重复）"}},
      {"schedule weekly",
       4,
       [](FakeMainWindow& w) {
         w.data.schedules = {WithDaysLeft(Dated(u"例会", kGregorian, 0, 0, 0, 3), 6)};
       },
       {u"例会", u"还有 6 天（按周重复）"}},
      {"settings: the caption", 5, nothing, {u"简易Tockle"}},
  };
  // Every case gets a fresh fake, and its page is set before setUp runs.
  for (const ClockLineCase& c : cases) {
    FakeMainWindow window;
    window.view.page = c.page;
    c.setUp(window);
    EXPECT_EQ(TextsFrom(Paint(window), kTabTexts), c.texts) << c.name;
  }
}

TEST(ClockLineTest, LargeLineIsCentredInTheClockRow) {
  FakeMainWindow window;
  const RecordingCanvas canvas = Paint(window);
  const auto texts = canvas.Texts();
  const DrawCall& line = *texts[kTabTexts];
  // The line spans the 30-unit clock row below the top tabs, from x 0 with a width of 197.
  EXPECT_EQ(line.x, 0);
  EXPECT_EQ(line.y, 20);
  EXPECT_EQ(line.width, 197);
  EXPECT_EQ(line.height, 30);
  EXPECT_EQ(line.flags, kTextCentre);
  EXPECT_EQ(line.state.face, u"黑体");
  EXPECT_EQ(line.state.points, 18);
  EXPECT_EQ(line.state.textColor, kWhite);

  // On the countdown page the line is drawn smaller, at 14 points instead of 18.
  window.view.page = kCountdownPage;
  const RecordingCanvas countdown = Paint(window);
  EXPECT_EQ(countdown.Texts()[kTabTexts]->state.points, 14);
}

TEST(ClockLineTest, ALongScheduleNameIsShortenedAndTheDaysLeftStayWhole) {
  FakeMainWindow window;
  window.view.page = kSchedulePage;
  // The name has twenty-four characters, on a yearly schedule with 36500 days left, which is more
  // than one clock row can hold.
  window.data.schedules = {WithDaysLeft(
      Dated(u"一二三四五六七八九十一二三四五六七八九十一二三四", kGregorian, 0, 0, 0, kRepeatYearly), 36500)};
  const RecordingCanvas canvas = Paint(window);
  const auto texts = canvas.Texts();
  const DrawCall& name = *texts[kTabTexts];
  const DrawCall& days = *texts[kTabTexts + 1];
  // Only the name is cut and ends in an ellipsis. The days text keeps every digit and still fits
  // its own rect.
  EXPECT_TRUE(name.text.ends_with(u"…")) << Utf16ToUtf8(name.text);
  EXPECT_LE(MeasuredWidth(name), name.width);
  EXPECT_EQ(days.text, u"还有 36500 天（按年重复）");
  EXPECT_LE(MeasuredWidth(days), days.width);
}

TEST(ClockLineTest, BirthdayNameInBlueAboveTheDaysInWhite) {
  FakeMainWindow window;
  window.SetOption(kOptionTabsBelow, true);
  window.view.page = kBirthdayPage;
  window.data.birthdays = {WithDaysLeft(Dated(u"妈妈", kGregorian, 0, 0, 0), 12, 60)};
  const RecordingCanvas canvas = Paint(window);
  const auto texts = canvas.Texts();
  const DrawCall& name = *texts[kTabTexts];
  // With the tabs below, the clock row starts at 0. The name takes an 18-unit line starting at -2,
  // and the days begin at 13.
  EXPECT_EQ(name.y, -2);
  EXPECT_EQ(name.height, 18);
  EXPECT_EQ(name.flags, kTextCentre) << "fitted before it is drawn";
  EXPECT_EQ(name.state.textColor, Rgb(0, 0, 255));
  EXPECT_EQ(name.state.face, u"Microsoft YaHei");
  const DrawCall& days = *texts[kTabTexts + 1];
  EXPECT_EQ(days.y, 13);
  EXPECT_EQ(days.flags, kTextCentre);
  EXPECT_EQ(days.state.textColor, kWhite);
}

struct CloseButtonCase {
  int hoverCode;
  int pressMode;
  Argb fill;
};

// Hover code 10 is the close button. Hovered, it gets one fill and pressed it gets another, while
// code 11 or no hover leaves it unfilled.
TEST(ClockLineTest, SettingsPageShowsIconCaptionAndCloseButton) {
  const CloseButtonCase cases[] = {
      {0, kNotPressed, 0}, {10, kNotPressed, 0xD6FF0000}, {10, kPressed, 0xD6860000}, {11, kPressed, 0}};
  for (const CloseButtonCase& c : cases) {
    FakeMainWindow window;
    window.view.page = kSettingsPage;
    window.view.hoverCode = c.hoverCode;
    window.view.pressMode = c.pressMode;
    const RecordingCanvas canvas = Paint(window);
    const DrawCall* icon = nullptr;
    const DrawCall* ellipse = nullptr;
    int crossLines = 0;
    // Keeps the last icon and ellipse recorded and counts the smooth lines, two of which draw the
    // cross.
    for (const DrawCall& call : canvas.calls) {
      if (call.kind == DrawKind::kIcon) icon = &call;
      if (call.kind == DrawKind::kEllipse) ellipse = &call;
      if (call.kind == DrawKind::kSmoothLine) ++crossLines;
    }
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->icon.handle, 0x1234u);
    // The icon sits 8 units into the clock row, which begins at 20 when the tabs are on top.
    EXPECT_EQ(icon->x, 4);
    EXPECT_EQ(icon->y, 28);
    EXPECT_EQ(icon->width, 16);
    ASSERT_NE(ellipse, nullptr);
    EXPECT_EQ(ellipse->x, 168);
    EXPECT_EQ(ellipse->y, 26);
    EXPECT_EQ(ellipse->width, 16);
    EXPECT_EQ(ellipse->state.smoothPen, 0xD2000000u);
    EXPECT_EQ(ellipse->state.smoothFill, c.fill) << "hover " << c.hoverCode << " press " << c.pressMode;
    EXPECT_EQ(crossLines, 2);
    const DrawCall& caption = *canvas.Texts()[kTabTexts];
    EXPECT_EQ(caption.kind, DrawKind::kTextAt);
    // The caption starts at x 24, just past the 16-wide icon placed at x 4.
    EXPECT_EQ(caption.x, 24);
    EXPECT_EQ(caption.y, 29);
    EXPECT_EQ(caption.state.textColor, kBlack);  // the light blue band wants dark text
  }
}

}  // namespace
}  // namespace tockle
