// The birthday and schedule editor driven by keys under Windows (or Wine): Tab
// order, Enter, Esc and Alt+F4, and the date-time field and the lunar lists
// following each other both ways.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/entry_tags.h"
#include "core/win_temp_folder.h"
#include "editors/dated_entry_editor_win.h"
#include "editors/lunar_lists.h"
#include "fake_clock.h"
#include "key_script.h"
#include "pump_until.h"
#include "records.h"

namespace tockle {
namespace {

using namespace dated_entry_editor;
using test::Dated;
using test::KeyScript;
using test::Press;
using test::Type;

// What the dialog's date controls show at one moment.
struct DateControls {
  SYSTEMTIME time{};
  LunarListChoice lunar;
  int monthItems = 0;
  int dayItems = 0;
  bool gregorian = false;
  bool lunarChecked = false;
};

class DatedEntryEditorTest : public ::testing::Test {
 protected:
  DatedEntryEditorTest() {
    owner_ = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 300, 200, 200, 400, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    data_.birthdays = {Dated(u"gregorian", kGregorian, 1990, 2, 28, 14, 30, 0, kRepeatOnce)};
    data_.schedules = {Dated(u"leap", kLunarLeap, 2020, 4, 3, 14, 30, 0, kRepeatMonthly),
                       Dated(u"weekly", kGregorian, 2030, 1, 1, 8, 0, 0, kRepeatWeekly)};
  }
  ~DatedEntryEditorTest() override { DestroyWindow(owner_); }

  // Opens the editor and plays the steps in its modal loop; returns when it has closed.
  // `entry` is kNewEntry or an index into the list.
  void Play(DatedList list, int entry, std::vector<KeyScript::Step> steps) {
    auto& entries = DatedEntries(data_, list);
    const uint32_t id =
        entry == kNewEntry ? kNoEntryId : EntryIdAt(data_, entries, static_cast<std::size_t>(entry));
    test::PlayInEditor(owner_, L"Tockle_Form9", std::move(steps),
                       [&] { OpenDatedEntryEditor(owner_, data_, file_, clock_, list, id); });
  }

  bool FileWritten() const { return std::filesystem::exists(std::filesystem::path(file_.Path())); }

  static KeyScript::Step Focus(int id) {
    return [id](HWND dialog) { SetFocus(GetDlgItem(dialog, id)); };
  }
  static KeyScript::Step RecordFocus(std::vector<int>& ids) {
    return [&ids](HWND) { ids.push_back(KeyScript::FocusedId()); };
  }
  static int Selection(HWND dialog, int id) {
    const LRESULT position = SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0);
    return position == CB_ERR ? kNoPosition : static_cast<int>(position);
  }
  static KeyScript::Step Record(DateControls& controls) {
    return [&controls](HWND dialog) {
      SendDlgItemMessageW(dialog, kDateTimeId, DTM_GETSYSTEMTIME, 0,
                          reinterpret_cast<LPARAM>(&controls.time));
      controls.lunar = {Selection(dialog, kLunarYearId), Selection(dialog, kLunarMonthId),
                        Selection(dialog, kLunarDayId)};
      controls.monthItems = static_cast<int>(SendDlgItemMessageW(dialog, kLunarMonthId, CB_GETCOUNT, 0, 0));
      controls.dayItems = static_cast<int>(SendDlgItemMessageW(dialog, kLunarDayId, CB_GETCOUNT, 0, 0));
      controls.gregorian = IsDlgButtonChecked(dialog, kGregorianId) == BST_CHECKED;
      controls.lunarChecked = IsDlgButtonChecked(dialog, kLunarId) == BST_CHECKED;
    };
  }

  HWND owner_ = nullptr;
  test::WinTempFolder folder_;
  DataFile file_{folder_.File(u"data.ini")};
  AppData data_;
  test::FakeClock clock_{{2024, 5, 17, 9, 5, 7}, 123456};
};

CivilDate DateOf(const SYSTEMTIME& time) { return {time.wYear, time.wMonth, time.wDay}; }

bool SameDay(const SYSTEMTIME& time, CivilDate date) {
  return time.wYear == date.year && time.wMonth == date.month && time.wDay == date.day;
}

TEST_F(DatedEntryEditorTest, TabGoesThroughTheControlsTopToBottomWithoutTouchingTheCalendar) {
  struct Case {
    DatedList list;
    int entry;
    std::vector<int> order;  // from the first focus round to it again
  };
  const Case cases[] = {
      // Adding a birthday: "农历" is checked, no repeat list, no "删除".
      {DatedList::kBirthdays,
       kNewEntry,
       {kNameBoxId, kLunarId, kDateTimeId, kLunarYearId, kLunarMonthId, kLunarDayId, kAdvanceListId,
        kConfirmId, kCancelId, kNameBoxId}},
      // Changing a Gregorian birthday.
      {DatedList::kBirthdays,
       0,
       {kNameBoxId, kGregorianId, kDateTimeId, kLunarYearId, kLunarMonthId, kLunarDayId, kAdvanceListId,
        kConfirmId, kCancelId, kDeleteId, kNameBoxId}},
      // Adding a schedule: "公历" is checked.
      {DatedList::kSchedules,
       kNewEntry,
       {kNameBoxId, kGregorianId, kDateTimeId, kLunarYearId, kLunarMonthId, kLunarDayId, kAdvanceListId,
        kRepeatListId, kConfirmId, kCancelId, kNameBoxId}},
      // Changing a schedule, "农历" checked.
      {DatedList::kSchedules,
       0,
       {kNameBoxId, kLunarId, kDateTimeId, kLunarYearId, kLunarMonthId, kLunarDayId, kAdvanceListId,
        kRepeatListId, kConfirmId, kCancelId, kDeleteId, kNameBoxId}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.list) * 10 + test.entry);
    const AppData before = data_;
    std::vector<int> ids;
    DateControls opened;
    DateControls tabbed;
    std::vector<KeyScript::Step> steps{Record(opened), RecordFocus(ids)};
    for (std::size_t i = 1; i < test.order.size(); ++i) {
      steps.push_back(Press(VK_TAB));
      steps.push_back(RecordFocus(ids));
    }
    steps.push_back(Record(tabbed));
    steps.push_back(Press(VK_ESCAPE));
    Play(test.list, test.entry, std::move(steps));
    EXPECT_EQ(ids, test.order);
    EXPECT_EQ(tabbed.gregorian, opened.gregorian);
    EXPECT_EQ(tabbed.lunarChecked, opened.lunarChecked);
    EXPECT_EQ(data_, before);
  }
  EXPECT_FALSE(FileWritten());
}

TEST_F(DatedEntryEditorTest, EscAltF4AndCancelCloseWithoutAChange) {
  const AppData before = data_;
  for (const DatedList list : {DatedList::kBirthdays, DatedList::kSchedules}) {
    for (const int entry : {kNewEntry, 0}) {
      for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(std::to_string(static_cast<int>(list)) + " " + std::to_string(entry) + " way " +
                     std::to_string(way));
        const KeyScript::Step close = way == 0 ? Press(VK_ESCAPE)
                                      : way == 1
                                          ? KeyScript::Step([](HWND) { KeyScript::PressAltF4(); })
                                          : KeyScript::Step([](HWND dialog) {
                                              PostMessageW(GetDlgItem(dialog, kCancelId), BM_CLICK, 0, 0);
                                            });
        // Typed and stepped first, so there is something that closing must not save.
        Play(list, entry, {Type(L"x"), Focus(kDateTimeId), Press(VK_UP), close});
        EXPECT_EQ(data_, before);
      }
    }
  }
  EXPECT_FALSE(FileWritten());
}

TEST_F(DatedEntryEditorTest, EnterPressesConfirmFromTheNameTheFieldAndAList) {
  Play(DatedList::kBirthdays, kNewEntry, {Type(L"Ann"), Press(VK_RETURN)});
  Play(DatedList::kBirthdays, kNewEntry, {Type(L"Bob"), Focus(kDateTimeId), Press(VK_RETURN)});
  Play(DatedList::kSchedules, kNewEntry,
       {Type(L"Cat"), Focus(kAdvanceListId), Press(VK_DOWN), Press(VK_RETURN)});
  ASSERT_EQ(data_.birthdays.size(), 3u);
  for (const char16_t* name : {u"Ann", u"Bob"}) {
    const auto saved = std::find_if(data_.birthdays.begin(), data_.birthdays.end(),
                                    [name](const BirthdayEntry& entry) { return entry.name == name; });
    ASSERT_NE(saved, data_.birthdays.end()) << saved - data_.birthdays.begin();
    // 2024-05-17 is lunar 2024, fourth month, day 10.
    EXPECT_EQ(saved->calendarKind, kLunar);
    EXPECT_EQ(saved->year * 10000 + saved->month * 100 + saved->day, 20240410);
    EXPECT_EQ(saved->hour * 100 + saved->minute, 0);
  }
  ASSERT_EQ(data_.schedules.size(), 3u);
  const auto cat = std::find_if(data_.schedules.begin(), data_.schedules.end(),
                                [](const BirthdayEntry& entry) { return entry.name == u"Cat"; });
  ASSERT_NE(cat, data_.schedules.end());
  EXPECT_EQ(cat->advanceDays, 1);
  EXPECT_EQ(cat->repeatRule, -1);
  EXPECT_TRUE(FileWritten());
}

TEST_F(DatedEntryEditorTest, TheLunarListsFollowTheFieldAndTheFieldFollowsTheLists) {
  // The leap schedule: 2020-05-25 14:30, lunar 2020 闰四月初三. Under Wine a field
  // focused from the keyboard has no part selected until Right or Left selects one.
  DateControls opened;
  DateControls yearUp;
  DateControls yearBack;
  DateControls monthUp;
  DateControls dayEnd;
  Play(DatedList::kSchedules, 0,
       {Record(opened), Focus(kDateTimeId), Press(VK_RIGHT), Press(VK_UP), Record(yearUp), Press(VK_DOWN),
        Record(yearBack), Focus(kLunarMonthId), Press(VK_UP), Record(monthUp), Focus(kLunarDayId),
        Press(VK_END), Record(dayEnd), Press(VK_ESCAPE)});

  EXPECT_TRUE(SameDay(opened.time, {2020, 5, 25}));
  EXPECT_EQ(opened.time.wHour * 100 + opened.time.wMinute, 1430);
  EXPECT_EQ(opened.lunar, (LunarListChoice{120, 4, 2}));
  EXPECT_EQ(opened.monthItems, 13);
  EXPECT_TRUE(opened.lunarChecked);

  // The year stepped up in the field: 2021-05-25 is lunar 2021, fourth month, day 14.
  EXPECT_TRUE(SameDay(yearUp.time, {2021, 5, 25}));
  EXPECT_EQ(yearUp.lunar, LunarChoiceForDate({2021, 5, 25}));
  EXPECT_EQ(yearUp.monthItems, 12);
  EXPECT_TRUE(SameDay(yearBack.time, {2020, 5, 25}));
  EXPECT_EQ(yearBack.lunar, opened.lunar);

  // One month up in the lists: from 闰四月 to 四月, day 3 kept, the time of day too.
  EXPECT_EQ(monthUp.lunar, (LunarListChoice{120, 3, 2}));
  EXPECT_TRUE(SameDay(monthUp.time, {2020, 4, 25}));
  EXPECT_EQ(monthUp.time.wHour * 100 + monthUp.time.wMinute, 1430);

  // The last day of 2020's fourth month.
  const int lastDay = LunarMonthDays(2020, 4);
  EXPECT_EQ(dayEnd.lunar, (LunarListChoice{120, 3, lastDay - 1}));
  EXPECT_EQ(dayEnd.dayItems, lastDay);
  const CivilDate expected = YmdFromDate(LunarToSolar(2020, 4, lastDay, false));
  EXPECT_TRUE(SameDay(dayEnd.time, expected));
  EXPECT_EQ(DateOf(dayEnd.time).year, 2020);
  EXPECT_FALSE(FileWritten());
}

TEST_F(DatedEntryEditorTest, TypedDigitsChangeTheFieldAndTheLeapItemSavesAsALeapDate) {
  // A new schedule: type 2023 into the year field; 2023-05-17 is in 2023's fourth month;
  // then the second month's leap item, day 1, "农历", and save.
  DateControls typed;
  DateControls leap;
  Play(DatedList::kSchedules, kNewEntry,
       {Type(L"Leap"), Focus(kDateTimeId), Press(VK_RIGHT), Type(L"2023"), Record(typed),
        Focus(kLunarMonthId), Press(VK_HOME), Press(VK_DOWN), Press(VK_DOWN), Focus(kLunarDayId),
        Press(VK_HOME), Record(leap), Focus(kLunarId), Press(VK_SPACE), Press(VK_RETURN)});
  EXPECT_EQ(typed.time.wYear, 2023);
  EXPECT_EQ(typed.lunar, LunarChoiceForDate(DateOf(typed.time)));
  EXPECT_EQ(leap.lunar, (LunarListChoice{123, 2, 0}));
  EXPECT_TRUE(SameDay(leap.time, {2023, 3, 22}));
  ASSERT_EQ(data_.schedules.size(), 3u);
  const auto saved = std::find_if(data_.schedules.begin(), data_.schedules.end(),
                                  [](const BirthdayEntry& entry) { return entry.name == u"Leap"; });
  ASSERT_NE(saved, data_.schedules.end());
  EXPECT_EQ(saved->calendarKind, kLunarLeap);
  EXPECT_EQ(saved->year * 10000 + saved->month * 100 + saved->day, 20230201);
}

TEST_F(DatedEntryEditorTest, ADateOutsideTheLunarTableEmptiesTheListsAndIsSavedAsGregorian) {
  DateControls outside;
  Play(DatedList::kBirthdays, kNewEntry,
       {Type(L"Old"), Focus(kDateTimeId), Press(VK_RIGHT), Type(L"1850"), Record(outside), Press(VK_RETURN)});
  EXPECT_EQ(outside.time.wYear, 1850);
  EXPECT_EQ(outside.lunar, LunarListChoice{});
  EXPECT_EQ(outside.monthItems, 0);
  EXPECT_EQ(outside.dayItems, 0);
  EXPECT_TRUE(outside.lunarChecked);
  const auto saved = std::find_if(data_.birthdays.begin(), data_.birthdays.end(),
                                  [](const BirthdayEntry& entry) { return entry.name == u"Old"; });
  ASSERT_NE(saved, data_.birthdays.end());
  EXPECT_EQ(saved->calendarKind, kGregorian);
  EXPECT_EQ(saved->year * 10000 + saved->month * 100 + saved->day, 18500517);

  // A year chosen in the empty lists (which one Down picks is the list's own business)
  // gives a whole lunar date, its first day, and the field follows.
  DateControls chosen;
  Play(DatedList::kBirthdays, kNewEntry,
       {Focus(kDateTimeId), Press(VK_RIGHT), Type(L"1850"), Focus(kLunarYearId), Press(VK_DOWN),
        Record(chosen), Press(VK_ESCAPE)});
  ASSERT_NE(chosen.lunar.year, kNoPosition);
  EXPECT_EQ(chosen.lunar.month, 0);
  EXPECT_EQ(chosen.lunar.day, 0);
  EXPECT_EQ(chosen.monthItems, LunarMonthItemCount(kFirstLunarYear + chosen.lunar.year));
  const std::optional<CivilDate> solar = ChosenSolarDate(chosen.lunar);
  ASSERT_TRUE(solar);
  EXPECT_TRUE(SameDay(chosen.time, *solar));
}

// Answers every message box of the program with one button, from a timer, so the
// answer comes whichever modal loop is running.
class MessageBoxAnswerer {
 public:
  explicit MessageBoxAnswerer(int button) {
    button_ = button;
    answers_ = 0;
    timer_ = SetTimer(nullptr, 0, kPollMs, &MessageBoxAnswerer::Poll);
  }
  ~MessageBoxAnswerer() { KillTimer(nullptr, timer_); }

  // A step that returns once `count` boxes were answered and none is showing.
  static KeyScript::Step Answered(int count) {
    return [count](HWND) {
      EXPECT_TRUE(PumpUntil([count] { return answers_ >= count && !VisibleBox(); })) << "no box was answered";
    };
  }

 private:
  static constexpr UINT kPollMs = 10;

  static HWND VisibleBox() {
    HWND box = FindWindowW(L"#32770", L"Tockle");
    return box && IsWindowVisible(box) ? box : nullptr;
  }
  static void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = VisibleBox();
    if (!box) return;
    ++answers_;
    SendMessageW(box, WM_COMMAND, button_, 0);
  }

  static inline int button_ = 0;
  static inline int answers_ = 0;
  UINT_PTR timer_ = 0;
};

TEST_F(DatedEntryEditorTest, DeleteAsksAndNoKeepsTheEntryAndTheKeysOnTheDialog) {
  std::vector<int> focus;
  const AppData before = data_;
  {
    const MessageBoxAnswerer no(IDNO);
    Play(DatedList::kSchedules, 1,
         {Press(VK_TAB), RecordFocus(focus), Focus(kDeleteId), Press(VK_SPACE),
          MessageBoxAnswerer::Answered(1), RecordFocus(focus), Press(VK_ESCAPE)});
  }
  EXPECT_EQ(data_, before);
  EXPECT_EQ(focus, (std::vector<int>{kGregorianId, kDeleteId})) << "No left the focus elsewhere";
  {
    const MessageBoxAnswerer yes(IDYES);
    Play(DatedList::kSchedules, 1, {Focus(kDeleteId), Press(VK_SPACE), MessageBoxAnswerer::Answered(1)});
  }
  ASSERT_EQ(data_.schedules.size(), 1u);
  EXPECT_EQ(data_.schedules[0].name, u"leap");
  EXPECT_TRUE(FileWritten());
}

// The box takes no more than a stored name holds: what it shows is what is saved.
TEST_F(DatedEntryEditorTest, TheNameBoxTakesNoMoreThanAStoredNameHolds) {
  std::wstring shown;
  const auto recordName = [&shown](HWND dialog) {
    wchar_t buffer[128] = {};
    GetDlgItemTextW(dialog, kNameBoxId, buffer, 128);
    shown = buffer;
  };
  Play(DatedList::kBirthdays, kNewEntry,
       {Type(std::wstring(30, L'x') + std::wstring(15, L'名')), recordName, Press(VK_RETURN)});
  EXPECT_EQ(shown, std::wstring(30, L'x') + std::wstring(9, L'名')) << "30 + 2 x 9 = 48 of 49 bytes";
  ASSERT_EQ(data_.birthdays.size(), 2u);
  const auto saved = std::find_if(data_.birthdays.begin(), data_.birthdays.end(),
                                  [](const BirthdayEntry& entry) { return entry.name.size() == 39; });
  ASSERT_NE(saved, data_.birthdays.end());
  EXPECT_EQ(saved->name, std::u16string(30, u'x') + std::u16string(9, u'名'));
}

}  // namespace
}  // namespace tockle
