// The birthday and schedule pages: hit zones with scrolling, what a row shows,
// the hover colours, the empty list, and the clicks that open the editor.
#include <gmock/gmock.h>

#include <tuple>

#include "fake_main_window.h"
#include "recording_canvas.h"
#include "records.h"

namespace tockle {
namespace {

using test::Dated;
using test::WithDaysLeft;

using ::testing::ElementsAre;

// What tells the two pages apart, as a user sees it.
struct PageCase {
  // One of kBirthdayPage or kSchedulePage.
  int page;
  DatedList list;
  std::u16string addLabel;
  std::u16string emptyCount;
  Color pressedRow;
  // Font size of the days-left number on this page.
  int daysLeftPoints;
  // Left edge of the days-left box; the box runs to x 189.
  int daysLeftLeft;
};

const PageCase kPages[] = {
    {kBirthdayPage, DatedList::kBirthdays, u"添加生日", u"有0个生日", Rgb(128, 224, 31), 20, 145},
    {kSchedulePage, DatedList::kSchedules, u"添加日程", u"有0个日程", Rgb(0, 255, 255), 16, 125},
};

struct DatedListPage : ::testing::Test {
  DatedListPage() {
    // WithDaysLeft takes an entry, the days until it comes and, for birthdays, the age to show.
    window.data.birthdays = {
        WithDaysLeft(Dated(u"小明", kGregorian, 2012, 5, 20, 8, 30, 0, kRepeatOnce), 3, 12),
        WithDaysLeft(Dated(u"外婆", kLunarLeap, 2020, 4, 1, 8, 30, 0, kRepeatOnce), 40, 4),
        WithDaysLeft(Dated(u"老师", kLunar, 1970, 8, 15, 8, 30, 0, kRepeatOnce), 300, 54)};
    window.data.schedules = {
        WithDaysLeft(Dated(u"交房租", kGregorian, 2024, 5, 17, 8, 30, 0, kRepeatMonthly), 0),
        WithDaysLeft(Dated(u"例会", kLunar, 2024, 1, 1, 8, 30, 0, kRepeatWeekly), 1),
        WithDaysLeft(Dated(u"体检", kGregorian, 2024, 6, 1, 8, 30, 0, kRepeatOnce), 15)};
  }
  void Show(const PageCase& page) { window.view.page = page.page; }
  void ClickAt(int x, int y) {
    window.shell.LeftButtonDown(x, y);
    window.shell.LeftButtonUp(x, y);
  }
  RecordingCanvas Painted() {
    RecordingCanvas canvas;
    window.shell.Paint(canvas);
    return canvas;
  }
  // What the page drew, before the header covers its top.
  static std::vector<const DrawCall*> PageTexts(const RecordingCanvas& canvas) {
    std::vector<const DrawCall*> texts;
    for (const DrawCall* call : canvas.Texts()) {
      // Texts from the first outlined one on are left out, so the header is not counted.
      if (call->kind == DrawKind::kOutlinedText) break;
      texts.push_back(call);
    }
    // Drops the last kPageCount texts, the tab labels, so at least that many must come before the
    // outlined one.
    texts.resize(texts.size() - kPageCount);  // the tab labels
    return texts;
  }
  // Returns the first rectangle drawn with its corner exactly at (x, y), or null.
  static const DrawCall* RectAt(const RecordingCanvas& canvas, int x, int y) {
    for (const DrawCall& call : canvas.calls) {
      if (call.kind == DrawKind::kRect && call.x == x && call.y == y) return &call;
    }
    return nullptr;
  }

  FakeMainWindow window;
};

// Row r starts at 80 + 38r + scroll, but at scroll 0 the pixel row 80 still belongs to the add
// row, so row 0 answers from 81 and row 2 ends at 193. At −106 row 2 spans 50..87, so 51 hits it
// and 90 is past the list. Both pages share these numbers, and row r reports code 10 + r.
TEST_F(DatedListPage, HitZonesFollowTheScrollOffset) {
  const struct {
    int scroll, x, y, code;
  } cases[] = {
      {0, 100, 50, 0},    {0, 100, 51, 9},    {0, 0, 80, 9},       {0, 199, 81, 10},
      {0, 5, 117, 10},    {0, 5, 118, 11},    {0, 150, 193, 12},   {0, 150, 194, 0},
      {0, 150, 400, 0},   {-38, 100, 43, 0},  {-38, 100, 51, 10},  {-38, 100, 79, 10},
      {-38, 100, 80, 11}, {-30, 100, 51, 10}, {-106, 100, 51, 12}, {-106, 100, 90, 0},
  };
  for (const PageCase& page : kPages) {
    Show(page);
    for (const auto& c : cases) {
      window.view.scroll[page.page] = c.scroll;
      EXPECT_EQ(window.shell.HitTest(c.x, c.y), c.code)
          << "page " << page.page << " scroll " << c.scroll << " at " << c.x << "," << c.y;
    }
  }
}

TEST_F(DatedListPage, ABirthdayRowShowsNameAndAgeTheDateAndTheDaysLeft) {
  Show(kPages[0]);
  const RecordingCanvas canvas = Painted();
  const std::vector<const DrawCall*> texts = PageTexts(canvas);
  std::vector<std::u16string> written;
  for (const DrawCall* call : texts) written.push_back(call->text);
  EXPECT_THAT(written, ElementsAre(u"添加生日", u"有3个生日", u"小明 [12周岁]", u"2012年5月20日8时30分", u"3",
                                   u"外婆 [4周岁]", u"庚子年闰四月初一8时30分", u"40", u"老师 [54周岁]",
                                   u"庚戌年八月十五8时30分", u"300", u"可以用鼠标上下拖动"));
  const DrawCall& name = *texts[2];
  // Compares position, size and alignment in one check, so a failure shows all five values
  // together.
  EXPECT_EQ(std::tie(name.x, name.y, name.width, name.height, name.flags),
            std::make_tuple(5, 80, 150, 22, kTextLeft));
  EXPECT_EQ(std::tie(name.state.face, name.state.points, name.state.textColor),
            std::make_tuple(u"Microsoft YaHei", 12, kBlack));
  // Text 6 is the second row's date, 22 below its name in a row 38 high.
  const DrawCall& date = *texts[6];
  EXPECT_EQ(std::tie(date.x, date.y, date.width, date.height, date.flags),
            std::make_tuple(5, 80 + 38 + 22, 150, 16, kTextLeft));
  EXPECT_EQ(std::tie(date.state.points, date.state.textColor), std::make_tuple(8, Rgb(128, 128, 128)));
  // The hint sits 5 below three rows of 38.
  EXPECT_EQ(texts[11]->y, 80 + 3 * 38 + 5) << "the drag hint sits 5 below the last line";
}

TEST_F(DatedListPage, ALongNameIsShortenedWhileTheAgeAndTheDaysLeftStayWholeAndClearOfEachOther) {
  Show(kPages[0]);
  window.data.birthdays = {WithDaysLeft(Dated(u"一二三四五六七八九十一二三四五六七八九十一二三四", kGregorian,
                                              1988, 5, 20, 8, 30, 0, kRepeatOnce),
                                        36500, 36)};
  const RecordingCanvas canvas = Painted();
  const std::vector<const DrawCall*> texts = PageTexts(canvas);
  const DrawCall& title = *texts[2];
  const DrawCall& daysLeft = *texts[4];
  // The name is cut with an ellipsis, but the age after it is kept whole.
  EXPECT_TRUE(title.text.ends_with(u"… [36周岁]")) << Utf16ToUtf8(title.text);
  EXPECT_LE(MeasuredWidth(title), title.width);
  EXPECT_EQ(daysLeft.text, u"36500");
  // A 5-digit count shrinks below the page's usual 20 points so that it fits whole.
  EXPECT_LT(daysLeft.state.points, 20) << "made smaller rather than cut at its left";
  EXPECT_LE(MeasuredWidth(daysLeft), daysLeft.width);
  // The count is right-aligned, so its digits start at x + width − measured width, and the title
  // must end at or before that point.
  EXPECT_LE(title.x + title.width, daysLeft.x + daysLeft.width - MeasuredWidth(daysLeft));
}

TEST_F(DatedListPage, AScheduleRowShowsTheTitleAndWhenItHappens) {
  Show(kPages[1]);
  const RecordingCanvas canvas = Painted();
  std::vector<std::u16string> written;
  for (const DrawCall* call : PageTexts(canvas)) written.push_back(call->text);
  // Schedules show no age. A monthly entry shows its day of the month, a weekly one a weekday, and
  // a one-off entry its full date.
  EXPECT_THAT(written,
              ElementsAre(u"添加日程", u"有3个日程", u"交房租", u"每月的 17日", u"0", u"例会", u"每个星期六",
                          u"1", u"体检", u"2024年6月1日8时30分", u"15", u"可以用鼠标上下拖动"));
}

TEST_F(DatedListPage, TheDaysLeftAreLargeRightAlignedAndRose) {
  for (const PageCase& page : kPages) {
    Show(page);
    const RecordingCanvas canvas = Painted();
    const DrawCall& days = *PageTexts(canvas)[4];
    EXPECT_EQ(std::tie(days.x, days.y, days.width, days.height, days.flags),
              std::make_tuple(page.daysLeftLeft, 80, 189 - page.daysLeftLeft, 38, kTextRight));
    EXPECT_EQ(std::tie(days.state.face, days.state.points, days.state.textColor),
              std::make_tuple(u"黑体", page.daysLeftPoints, Rgb(255, 128, 127)));
  }
}

TEST_F(DatedListPage, HoverAndPressColourTheRowAndTheAddRow) {
  for (const PageCase& page : kPages) {
    Show(page);
    const struct {
      int code;
      bool pressed;
      int x, y, width;
      Color colour;
    } cases[] = {
        {10, false, 0, 81, 197, Rgb(224, 224, 224)}, {11, false, 0, 119, 197, Rgb(224, 224, 224)},
        {11, true, 0, 119, 197, page.pressedRow},    {9, false, 0, 50, 195, Rgb(160, 255, 160)},
        {9, true, 0, 50, 195, Rgb(128, 224, 31)},
    };
    for (const auto& c : cases) {
      window.view.hoverCode = c.code;
      window.view.pressMode = c.pressed ? kPressed : kNotPressed;
      const RecordingCanvas canvas = Painted();
      const DrawCall* rect = RectAt(canvas, c.x, c.y);
      ASSERT_NE(rect, nullptr) << "page " << page.page << " code " << c.code;
      EXPECT_EQ(std::tie(rect->width, rect->state.penWidth, rect->state.brush),
                std::make_tuple(c.width, 0, c.colour))
          << "page " << page.page << " code " << c.code << (c.pressed ? " pressed" : "");
    }
  }
}

// An empty list draws only the add label and the zero count, with no drag hint.
TEST_F(DatedListPage, AnEmptyListShowsTheCountZeroAndNoDragHint) {
  window.data.birthdays.clear();
  window.data.schedules.clear();
  for (const PageCase& page : kPages) {
    Show(page);
    const RecordingCanvas canvas = Painted();
    std::vector<std::u16string> written;
    for (const DrawCall* call : PageTexts(canvas)) written.push_back(call->text);
    EXPECT_THAT(written, ElementsAre(page.addLabel, page.emptyCount));
  }
}

TEST_F(DatedListPage, ClicksOpenTheEditorOnTheirListForANewEntryOrTheRow) {
  for (const PageCase& page : kPages) {
    Show(page);
    // The record is cleared because both pages run on the same window.
    window.host.datedEditors.clear();
    ClickAt(100, 60);
    // y 90 is in row 0 and y 180 in row 2. The click at y 300 opens nothing.
    ClickAt(100, 90);
    ClickAt(20, 180);
    ClickAt(100, 300);  // below the last row
    EXPECT_THAT(window.host.datedEditors, ElementsAre(FakeHost::DatedEditorCall{page.list, kNewEntry},
                                                      FakeHost::DatedEditorCall{page.list, 0},
                                                      FakeHost::DatedEditorCall{page.list, 2}));
    EXPECT_EQ(window.view.hoverCode, 0) << "nothing stays hovered after the dialog";
  }
}

TEST_F(DatedListPage, ScrolledRowsOpenTheEntryUnderThePointer) {
  Show(kPages[1]);
  // One wheel notch of −120 scrolls by 30.
  window.shell.Wheel(-120);
  EXPECT_EQ(window.view.scroll[kSchedulePage], -30);
  window.shell.Wheel(-120);
  // At −68 row 1 spans 50..87, so the click at y 60 below opens entry 1.
  EXPECT_EQ(window.view.scroll[kSchedulePage], -68);
  ClickAt(100, 60);
  EXPECT_THAT(window.host.datedEditors, ElementsAre(FakeHost::DatedEditorCall{DatedList::kSchedules, 1}));
}

}  // namespace
}  // namespace tockle
