// The editor's lunar lists: their items, the leap-month item, the positions kept
// when a list gets shorter, and the date the lists name, both ways over the table.
#include "editors/lunar_lists.h"

#include <gmock/gmock.h>

namespace tockle {
namespace {

using ::testing::ElementsAre;

int YearPosition(int year) { return year - kFirstLunarYear; }

// Every Gregorian day the lunar table covers: 1900-01-31 to 2101-01-28.
std::pair<int, int> TableDays() {
  return {static_cast<int>(DateFromYmd(1900, 1, 31)), static_cast<int>(DateFromYmd(2101, 1, 28))};
}

TEST(LunarListItems, YearsCarryTheirCycleNameAndMonthsTheLeapItemAfterTheirMonth) {
  const std::vector<std::u16string> years = LunarYearItems();
  ASSERT_EQ(years.size(), 201u);
  EXPECT_EQ(years.front(), u"1900 庚子");
  EXPECT_EQ(years[YearPosition(2021)], u"2021 辛丑");
  EXPECT_EQ(years.back(), u"2100 庚申");

  EXPECT_THAT(LunarMonthItems(2021), ElementsAre(u"正月", u"二月", u"三月", u"四月", u"五月", u"六月",
                                                 u"七月", u"八月", u"九月", u"十月", u"冬月", u"腊月"));
  EXPECT_THAT(LunarMonthItems(2020),
              ElementsAre(u"正月", u"二月", u"三月", u"四月", u"闰四月", u"五月", u"六月", u"七月", u"八月",
                          u"九月", u"十月", u"冬月", u"腊月"));
  // 1907's leap nibble 15 means no leap month of its own.
  EXPECT_EQ(LunarMonthItems(1907).size(), 12u);
  EXPECT_TRUE(LunarMonthItems(1899).empty());
}

TEST(LunarListItems, DayItemsRunToTheLengthOfTheMonthAtThatPosition) {
  const struct {
    int year;
    int monthPosition;
    int days;
  } cases[] = {
      {2021, 0, 29},                       // 2021's first month is short
      {2020, 4, LeapMonthDays(2020)},      // the leap fourth month
      {2020, 5, LunarMonthDays(2020, 5)},  // the month after it
      {1906, 4, 30},                       // 1906's leap fourth month is long (1907's nibble)
      {2021, 12, 0},                       // 2021 has only twelve items
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::to_string(row.year) + " position " + std::to_string(row.monthPosition));
    const std::vector<std::u16string> days = LunarDayItems(row.year, row.monthPosition);
    ASSERT_EQ(static_cast<int>(days.size()), row.days);
    if (row.days == 0) continue;
    EXPECT_EQ(days.front(), u"初一");
    EXPECT_EQ(days.back(), row.days == 30 ? u"卅十" : u"廿九");
  }
}

TEST(LunarListPositions, MonthPositionsAndMonthsTurnIntoEachOther) {
  const struct {
    int year;
    int position;
    LunarMonthRef month;
  } cases[] = {
      {2021, 0, {1, false}}, {2021, 11, {12, false}}, {2020, 3, {4, false}},
      {2020, 4, {4, true}},  {2020, 5, {5, false}},   {2020, 12, {12, false}},
      {2023, 2, {2, true}},  {2023, 1, {2, false}},   {2023, 3, {3, false}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::to_string(row.year) + " position " + std::to_string(row.position));
    EXPECT_EQ(LunarMonthAt(row.year, row.position), row.month);
    EXPECT_EQ(LunarMonthPosition(row.year, row.month.month, row.month.isLeap), row.position);
  }
}

TEST(LunarListChoices, ADateInALeapMonthChoosesTheLeapItem) {
  const LunarListChoice choice = LunarChoiceForDate({2020, 5, 23});
  EXPECT_EQ(choice, (LunarListChoice{YearPosition(2020), 4, 0}));
  EXPECT_EQ(LunarMonthItems(2020)[choice.month], u"闰四月");
  EXPECT_EQ(ChosenLunarDate(choice), (LunarDate{2020, 4, 1, true}));
  // The same day of the regular fourth month, one item up.
  EXPECT_EQ(LunarChoiceForDate({2020, 4, 23}), (LunarListChoice{YearPosition(2020), 3, 0}));
}

TEST(LunarListChoices, DatesOutsideTheTableChooseNothing) {
  for (const CivilDate date :
       {CivilDate{1900, 1, 30}, CivilDate{1601, 1, 1}, CivilDate{2101, 1, 29}, CivilDate{9999, 12, 31}}) {
    SCOPED_TRACE(date.year);
    const LunarListChoice choice = LunarChoiceForDate(date);
    EXPECT_EQ(choice, LunarListChoice{});
    EXPECT_EQ(ChosenLunarDate(choice), std::nullopt);
    EXPECT_EQ(ChosenSolarDate(choice), std::nullopt);
  }
}

TEST(LunarListChoices, AChoiceWhileNothingIsChosenGivesTheOtherListsTheirFirstItem) {
  EXPECT_EQ(ChooseLunarYear({}, YearPosition(2000)), (LunarListChoice{YearPosition(2000), 0, 0}));
  EXPECT_EQ(ChooseLunarMonth({}, 3), (LunarListChoice{0, 3, 0}));
  EXPECT_EQ(ChooseLunarDay({}, 9), (LunarListChoice{0, 0, 9}));
}

TEST(LunarListChoices, APositionPastTheEndOfAShorterListMovesUpToItsLastItem) {
  // Year: the thirteenth month of 2020 (腊月) in 2021, which has no leap month.
  EXPECT_EQ(ChooseLunarYear({YearPosition(2020), 12, 5}, YearPosition(2021)),
            (LunarListChoice{YearPosition(2021), 11, 5}));
  // Month: day 30 of the long second month of 2021 into its short first month.
  ASSERT_EQ(LunarMonthDays(2021, 1), 29);
  ASSERT_EQ(LunarMonthDays(2021, 2), 30);
  EXPECT_EQ(ChooseLunarMonth({YearPosition(2021), 1, 29}, 0), (LunarListChoice{YearPosition(2021), 0, 28}));
  // Positions that still exist stay.
  EXPECT_EQ(ChooseLunarMonth({YearPosition(2021), 0, 28}, 1), (LunarListChoice{YearPosition(2021), 1, 28}));
  EXPECT_EQ(ChooseLunarYear({YearPosition(2021), 3, 14}, YearPosition(2020)),
            (LunarListChoice{YearPosition(2020), 3, 14}));
}

TEST(LunarListChoices, AYearChangeKeepsTheMonthAndItsLeapFlagWhereTheNewYearHasIt) {
  ASSERT_EQ(LeapMonth(2020), 4);
  ASSERT_EQ(LeapMonth(2021), 0);
  ASSERT_EQ(LeapMonth(2023), 2);
  ASSERT_EQ(LeapMonth(2001), 4);
  const struct {
    int fromYear;
    int fromPosition;
    int toYear;
    LunarDate date;  // day 1 of the month the lists name afterwards
  } cases[] = {
      {2020, 5, 2021, {2021, 5, 1, false}},  // 五月 after a leap month, into a year without one
      {2020, 4, 2021, {2021, 4, 1, false}},  // 闰四月: the year has no leap month
      {2020, 4, 2001, {2001, 4, 1, true}},   // 闰四月 into a year that has it
      {2023, 2, 2020, {2020, 2, 1, false}},  // 闰二月 into a year whose leap month is another
      {2021, 2, 2023, {2023, 3, 1, false}},  // 三月 into a year with a leap month before it
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(std::to_string(row.fromYear) + " position " + std::to_string(row.fromPosition));
    const LunarListChoice choice =
        ChooseLunarYear({YearPosition(row.fromYear), row.fromPosition, 0}, YearPosition(row.toYear));
    EXPECT_EQ(ChosenLunarDate(choice), row.date);
  }
}

TEST(LunarListChoices, AYearChangeNeverLeavesADayTheMonthDoesNotHave) {
  // Day 30 of the long second month of 2021; the second month of 2022 has 29 days.
  ASSERT_EQ(LunarMonthDays(2022, 2), 29);
  const LunarListChoice choice = ChooseLunarYear({YearPosition(2021), 1, 29}, YearPosition(2022));
  EXPECT_EQ(choice, (LunarListChoice{YearPosition(2022), 1, 28}));
  EXPECT_EQ(ChosenLunarDate(choice), (LunarDate{2022, 2, 29, false}));
}

TEST(LunarListChoices, ChoosingTheLeapItemNamesTheLeapMonth) {
  LunarListChoice choice = ChooseLunarYear({}, YearPosition(2023));
  choice = ChooseLunarMonth(choice, 2);
  choice = ChooseLunarDay(choice, 0);
  EXPECT_EQ(ChosenLunarDate(choice), (LunarDate{2023, 2, 1, true}));
  const std::optional<CivilDate> solar = ChosenSolarDate(choice);
  ASSERT_TRUE(solar);
  EXPECT_EQ(DateFromYmd(solar->year, solar->month, solar->day), DateFromYmd(2023, 3, 22));
}

TEST(LunarListChoices, EveryDayOfTheTableComesBackFromItsLists) {
  const auto [first, last] = TableDays();
  int checked = 0;
  for (int day = first; day <= last; ++day) {
    const CivilDate date = YmdFromDate(day);
    const LunarListChoice choice = LunarChoiceForDate(date);
    const std::optional<CivilDate> back = ChosenSolarDate(choice);
    ASSERT_TRUE(back) << date.year << "-" << date.month << "-" << date.day;
    ASSERT_EQ(DateFromYmd(back->year, back->month, back->day), day)
        << date.year << "-" << date.month << "-" << date.day;
    ++checked;
  }
  EXPECT_GT(checked, 73000);
}

TEST(LunarListChoices, EveryItemChoiceComesBackFromItsGregorianDate) {
  for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
    for (int month = 0; month < LunarMonthItemCount(year); ++month) {
      for (int day = 0; day < LunarDayItemCount(year, month); ++day) {
        const LunarListChoice choice{YearPosition(year), month, day};
        const std::optional<CivilDate> solar = ChosenSolarDate(choice);
        ASSERT_TRUE(solar) << year << " " << month << " " << day;
        ASSERT_EQ(LunarChoiceForDate(*solar), choice) << year << " " << month << " " << day;
      }
    }
  }
}

}  // namespace
}  // namespace tockle
