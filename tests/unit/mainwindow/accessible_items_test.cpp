// What a screen reader and the keyboard find on each page: the items, their
// names, states and places at several scroll offsets, and that every place
// lies where the page's own hit test answers with the item's code.
#include <gmock/gmock.h>

#include "fake_main_window.h"
#include "records.h"

namespace tockle {
namespace {

using test::Alarm;
using test::Dated;
using test::WithDaysLeft;

// One item a page's list must hold, found by its code; items not listed here go unchecked.
struct Expected {
  int code;
  ItemRole role;
  std::u16string name;
  bool checked;
  LayoutRect rect;
};

class AccessibleItems : public ::testing::Test {
 protected:
  // Two alarms (07:30 on, weekdays only; 12:00 off, every day), two countdowns with the first
  // running, two birthdays and one monthly schedule; the WithDaysLeft numbers come back in the
  // rows' names, as 7 days left and age 11.
  AccessibleItems() {
    window.data.alarms = {Alarm(7, 30, {1, 1, 1, 1, 1, 0, 0}, 1, u"起床"), Alarm(12, 0, test::kEveryDay, 0)};
    window.data.countdowns = {{90}, {3700}};
    window.data.runningIndex = 0;
    window.data.birthdays = {WithDaysLeft(Dated(u"小明", 0, 2013, 5, 24), 7, 11),
                             WithDaysLeft(Dated(u"妈妈", 1, 1960, 3, 3), 40, 66)};
    window.data.schedules = {WithDaysLeft(Dated(u"交房租", 0, 2024, 5, 20, kRepeatMonthly), 3)};
  }

  // Sets the page and its scroll offset before asking the shell, so each call overwrites the
  // scroll stored for that page.
  PageItems Items(int page, int scroll = 0) {
    window.view.page = page;
    window.view.scroll[page] = scroll;
    return window.shell.AccessibleItems();
  }

  const PageItem* Find(const PageItems& items, int code) {
    for (const PageItem& item : items) {
      if (item.code == code) return &item;
    }
    return nullptr;
  }

  // Names are compared as UTF-8 so failures print readable text; a missing item ends the rest of
  // this call through the ASSERT_NE.
  void ExpectItems(int page, int scroll, const std::vector<Expected>& expected) {
    const PageItems items = Items(page, scroll);
    for (const Expected& want : expected) {
      SCOPED_TRACE(testing::Message() << "page " << page << " scroll " << scroll << " code " << want.code);
      const PageItem* item = Find(items, want.code);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->role, want.role);
      EXPECT_EQ(Utf16ToUtf8(item->name), Utf16ToUtf8(want.name));
      EXPECT_EQ(item->checked, want.checked);
      EXPECT_EQ(item->rect, want.rect);
    }
  }

  FakeMainWindow window;
};

TEST_F(AccessibleItems, HeaderHoldsTheSixTabsWithTheCurrentOneSelectedAndTheClockLine) {
  const PageItems items = Items(kCountdownPage);
  // The six tabs come first, 32 wide and 20 high each, then the clock line at index 6 with code 0,
  // as read-only items have.
  ASSERT_GE(items.size(), 7u);
  const char16_t* labels[] = {u"闹钟", u"秒表", u"计时", u"生日", u"日程", u"设置"};
  for (int tab = 0; tab < kPageCount; ++tab) {
    EXPECT_EQ(items[tab].role, ItemRole::kPageTab);
    EXPECT_EQ(items[tab].name, labels[tab]);
    EXPECT_EQ(items[tab].selected, tab == kCountdownPage) << tab;
    EXPECT_EQ(items[tab].rect, (LayoutRect{32 * tab, 0, 32, 20}));
  }
  EXPECT_EQ(items[6].role, ItemRole::kStaticText);
  EXPECT_EQ(items[6].code, 0);
  EXPECT_EQ(items[6].rect, (LayoutRect{0, 20, 197, 30}));
}

TEST_F(AccessibleItems, ClockLineReadsTheMinuteOrWhatThePageShowsThere) {
  // At 09:05:59 the line still reads 09:05; other pages put the first entry's text or the
  // program's name there.
  window.clock.SetTime(9, 5, 59);
  EXPECT_EQ(Items(kAlarmPage)[6].name, u"09:05") << "seconds left out: the name changes once a minute";
  EXPECT_EQ(Items(kStopwatchPage)[6].name, u"00:00.0");
  EXPECT_EQ(Utf16ToUtf8(Items(kBirthdayPage)[6].name), "小明 还有 7 天 [11周岁]");
  EXPECT_EQ(Utf16ToUtf8(Items(kSchedulePage)[6].name), "交房租 还有 3 天（按月重复）");
  EXPECT_EQ(Utf16ToUtf8(Items(kSettingsPage)[6].name), "简易Tockle");
  // With the tabs below, the clock line moves to the top and the tabs to y 30.
  window.SetOption(kOptionTabsBelow, true);
  EXPECT_EQ(Items(kAlarmPage)[6].rect, (LayoutRect{0, 0, 197, 30}));
  EXPECT_EQ(Items(kAlarmPage)[0].rect, (LayoutRect{0, 30, 32, 20}));
}

TEST_F(AccessibleItems, AlarmRowsAreReadAsOneAndTheirBoxesAndLettersAsCheckBoxes) {
  // Rows move with the scroll: the first alarm row at y 81 lies at 46 when scrolled by −35. Codes
  // go by tens per row: 10 the row, 11 its switch, 12 to 18 Monday to Sunday.
  for (int scroll : {0, -35, -70}) {
    ExpectItems(kAlarmPage, scroll,
                {{9, ItemRole::kPushButton, u"添加闹钟", false, {0, 50 + scroll, 195, 30}},
                 {10, ItemRole::kListItem, u"07:30 起床 已开启 一二三四五", false, {5, 81 + scroll, 45, 34}},
                 {11, ItemRole::kCheckBox, u"开启", true, {165, 90 + scroll, 20, 20}},
                 {12, ItemRole::kCheckBox, u"星期一", true, {55, 100 + scroll, 15, 15}},
                 {17, ItemRole::kCheckBox, u"星期六", false, {130, 100 + scroll, 15, 15}},
                 {20, ItemRole::kListItem, u"12:00 未开启 一二三四五六日", false, {5, 116 + scroll, 45, 34}},
                 {21, ItemRole::kCheckBox, u"开启", false, {165, 125 + scroll, 20, 20}},
                 {28, ItemRole::kCheckBox, u"星期日", true, {145, 135 + scroll, 15, 15}}});
  }
  // Six tabs, the clock line, the add button, then nine items for each of the two alarms.
  EXPECT_EQ(Items(kAlarmPage).size(), 7u + 1 + 2 * 9);
}

TEST_F(AccessibleItems, StopwatchButtonsFollowItsStateAndLapsAreReadOnly) {
  // With no times the single 开始 button spans the row; times with startMark 0 give 重置 and 继续
  // halves, and startMark 77 gives 计次 and 暂停.
  ExpectItems(kStopwatchPage, 0, {{10, ItemRole::kPushButton, u"开始", false, {5, 55, 180, 20}}});
  window.data.stopwatch.times = {5000, 1000, 3500};
  window.data.stopwatch.startMark = 0;
  ExpectItems(kStopwatchPage, -30,
              {{10, ItemRole::kPushButton, u"重置", false, {5, 55, 90, 20}},
               {11, ItemRole::kPushButton, u"继续", false, {95, 55, 90, 20}}});
  window.data.stopwatch.startMark = 77;
  const PageItems items = Items(kStopwatchPage, -30);
  // Tabs and clock line, two buttons and two lap rows, the laps with code 0 and newest first.
  ASSERT_EQ(items.size(), 7u + 2 + 2);
  EXPECT_EQ(items[7].name, u"计次");
  EXPECT_EQ(items[8].name, u"暂停");
  EXPECT_EQ(Utf16ToUtf8(items[9].name), "2 00:03.5 +00:02.5") << "the newest lap first";
  EXPECT_EQ(items[9].code, 0);
  EXPECT_EQ(items[9].rect, (LayoutRect{5, 50, 182, 30}));
  EXPECT_EQ(Utf16ToUtf8(items[10].name), "1 00:01.0 +00:01.0");
}

TEST_F(AccessibleItems, CountdownRowsNewestFirstWithTheRunningOneChecked) {
  for (int scroll : {0, -30}) {
    // The add button keeps y 55 at both offsets while rows move; rows come newest first, so
    // countdowns[1] (3700 s) holds codes 11 and 12 and the running countdowns[0] (90 s) holds 21,
    // the only one checked.
    ExpectItems(kCountdownPage, scroll,
                {{9, ItemRole::kPushButton, u"新增计时", false, {5, 55, 180, 20}},
                 {11, ItemRole::kCheckBox, u"1小时1分钟40秒", false, {135, 86 + scroll, 20, 20}},
                 {12, ItemRole::kPushButton, u"删除 1小时1分钟40秒", false, {165, 89 + scroll, 16, 16}},
                 {21, ItemRole::kCheckBox, u"1分钟30秒", true, {135, 116 + scroll, 20, 20}}});
  }
}

TEST_F(AccessibleItems, DatedRowsNameTheEntryAndTheDaysLeft) {
  for (int scroll : {0, -38, -68}) {
    ExpectItems(kBirthdayPage, scroll,
                {{9, ItemRole::kPushButton, u"添加生日", false, {0, 50 + scroll, 195, 30}},
                 {10, ItemRole::kListItem, u"小明 11周岁 7天后", false, {0, 81 + scroll, 197, 38}},
                 {11, ItemRole::kListItem, u"妈妈 66周岁 40天后", false, {0, 119 + scroll, 197, 38}}});
  }
  ExpectItems(kSchedulePage, 0,
              {{9, ItemRole::kPushButton, u"添加日程", false, {0, 50, 195, 30}},
               {10, ItemRole::kListItem, u"交房租 每月的 20日 3天后", false, {0, 81, 197, 38}}});
}

TEST_F(AccessibleItems, SettingsSwitchesOneForEachOptionThenHelpAndClose) {
  // Each switch name ends with its state, 开 or 关; switches move with the scroll, the close button
  // stays put.
  window.SetOption(kOptionTopmost, true);
  window.SetOption(kOptionAutostart, false);
  for (int scroll : {0, -75, -150}) {
    ExpectItems(kSettingsPage, scroll,
                {{11, ItemRole::kCheckBox, u"在所有窗口前面 开", true, {155, 54 + scroll, 30, 18}},
                 {12, ItemRole::kCheckBox, u"开机启动软件 关", false, {155, 79 + scroll, 30, 18}},
                 {19, ItemRole::kCheckBox, u"睡眠时唤醒电脑响铃 开", true, {155, 229 + scroll, 30, 18}},
                 {18, ItemRole::kPushButton, u"查看帮助与更新软件", false, {5, 255 + scroll, 180, 20}},
                 {10, ItemRole::kPushButton, u"关闭", false, {168, 26, 16, 16}}});
  }
  const PageItems items = Items(kSettingsPage);
  int switches = 0;
  for (const PageItem& item : items) switches += item.role == ItemRole::kCheckBox ? 1 : 0;
  EXPECT_EQ(switches, kOptionCount);
  EXPECT_EQ(items.back().code, 10) << "the close button is read last";
}

// One list serves the keyboard, the focus mark and readers: each place it gives
// must be where a click reaches the same item.
TEST_F(AccessibleItems, EveryItemInViewAnswersItsOwnCodeAtItsCentre) {
  // Times and a non-zero startMark put lap rows and two buttons on the stopwatch page.
  window.data.stopwatch.times = {5000, 1000, 3500};
  window.data.stopwatch.startMark = 77;
  const struct {
    int page;
    std::vector<int> scrolls;
  } cases[] = {
      {kAlarmPage, {0, -35, -50}},    {kStopwatchPage, {0, -30}}, {kCountdownPage, {0, -30}},
      {kBirthdayPage, {0, -38, -68}}, {kSchedulePage, {0, -30}},  {kSettingsPage, {0, -75, -150}},
  };
  for (const auto& row : cases) {
    for (int scroll : row.scrolls) {
      int checked = 0;
      for (const PageItem& item : Items(row.page, scroll)) {
        const int x = item.rect.x + item.rect.width / 2;
        const int y = item.rect.y + item.rect.height / 2;
        // Code-0 items take no click, and a scrolled item whose centre is at or above the scrolled
        // area's top lies outside it, so neither is hit-tested; fixed items are checked at every
        // offset.
        if (item.code == 0 || (!item.fixed && y <= window.shell.ScrolledTop())) continue;
        EXPECT_EQ(window.shell.HitTest(x, y), item.code)
            << "page " << row.page << " scroll " << scroll << " at " << x << "," << y;
        ++checked;
      }
      // More than six checked items per view keeps the loop from passing on a nearly empty list.
      EXPECT_GT(checked, 6) << row.page;
    }
  }
}

// A child id is the item's place in the page list plus one, so tabs, the clock line and code-0
// items all count; an unknown code such as 99 gives 0.
TEST_F(AccessibleItems, ChildIdsCountTabsClockLineAndEveryItemBefore) {
  for (int page = 0; page < kPageCount; ++page) {
    const PageItems items = Items(page);
    for (std::size_t place = 0; place < items.size(); ++place) {
      if (items[place].code == 0) continue;
      EXPECT_EQ(window.shell.AccessibleChildId(items[place].code), static_cast<int>(place) + 1)
          << "page " << page << " code " << items[place].code;
    }
    EXPECT_EQ(window.shell.AccessibleChildId(99), 0);
  }
}

}  // namespace
}  // namespace tockle
