// Lunar year table lookups and the conversions between lunar and Gregorian dates.
#include "calendar/lunar.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tockle {

// Defined in tockle beside LunarDate so that gtest finds it by argument-dependent lookup. A failed
// comparison of two LunarDates then prints year/month/day and "leap" instead of raw bytes.
void PrintTo(const LunarDate& date, std::ostream* out) {
  *out << date.year << "/" << date.month << "/" << date.day << (date.isLeap ? " leap" : "");
}

namespace {

// Lookups answer only for table years 1900 to 2100. Outside them LunarYearInfo gives 0 and
// LunarYearDays gives 0 days rather than a guess. 1900 has 384 days, a thirteen-month year, while
// 1901 and 1902 have twelve months.
TEST(LunarTable, LooksUpYearsInsideTheTableOnly) {
  EXPECT_EQ(LunarYearInfo(1900), 0x4BD8);
  EXPECT_EQ(LunarYearInfo(2033), 0x4AFB);
  EXPECT_EQ(LunarYearInfo(2100), 0xD520);
  EXPECT_EQ(LunarYearInfo(1899), 0);
  EXPECT_EQ(LunarYearInfo(2101), 0);

  EXPECT_EQ(LunarYearDays(1900), 384);
  EXPECT_EQ(LunarYearDays(1901), 354);
  EXPECT_EQ(LunarYearDays(1902), 355);
  EXPECT_EQ(LunarYearDays(1903), 383);
  EXPECT_EQ(LunarYearDays(1899), 0);
  EXPECT_EQ(LunarYearDays(2101), 0);
}

// Checked across the whole table: a twelve-month year totals 353 to 355 days, a thirteen-month
// year 383 to 385, and a leap month number never exceeds 12.
TEST(LunarTable, EveryYearHasTwelveOrThirteenMonthsOfSensibleLength) {
  for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
    const int days = LunarYearDays(year);
    if (LeapMonth(year) == 0) {
      EXPECT_TRUE(days >= 353 && days <= 355) << year;
      EXPECT_EQ(LeapMonthDays(year), 0) << year;
    } else {
      EXPECT_TRUE(days >= 383 && days <= 385) << year;
      EXPECT_LE(LeapMonth(year), 12) << year;
    }
  }
}

// The leap month's number and its length are read separately. Years outside the table report no
// leap month and zero leap days.
TEST(LunarTable, ReadsTheLeapNibble) {
  EXPECT_EQ(LeapMonth(2020), 4);
  EXPECT_EQ(LeapMonthDays(2020), 29);
  EXPECT_EQ(LeapMonth(2033), 11);
  EXPECT_EQ(LeapMonth(1907), 0);  // nibble 15: no leap month of its own...
  EXPECT_EQ(LeapMonth(1906), 4);
  EXPECT_EQ(LeapMonthDays(1906), 30);  // ...but the year before's is long
  EXPECT_EQ(LeapMonth(2021), 0);
  EXPECT_EQ(LeapMonth(1899), 0);
  EXPECT_EQ(LeapMonthDays(2101), 0);
}

// The year is checked before the month. A year outside the table gives 0 even with month 0
// (1899/0), while a bad month in a table year gives -1 (2000/13, 2000/0).
TEST(LunarMonthDays, TestsTheYearBeforeTheMonth) {
  const struct {
    int year, month, expected;
  } cases[] = {
      {2021, 1, 29}, {2021, 2, 30}, {2022, 1, 30},  {2022, 12, 30},
      {1899, 0, 0},  {2101, 1, 0},  {2000, 13, -1}, {2000, 0, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LunarMonthDays(c.year, c.month), c.expected) << c.year << "/" << c.month;
}

// These are Gregorian leap rules. 1900 and 2100 are divisible by 100 but not 400 and get 28
// February days, while 2000 gets 29. Months outside 1 to 12 give -1.
TEST(SolarMonthDays, KnowsTheGregorianLeapYears) {
  const struct {
    int year, month, expected;
  } cases[] = {
      {1900, 2, 28}, {2000, 2, 29}, {2020, 2, 29},  {2021, 2, 28}, {2100, 2, 28},
      {2021, 1, 31}, {2021, 4, 30}, {2021, 12, 31}, {2021, 0, -1}, {2021, 13, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SolarMonthDays(c.year, c.month), c.expected) << c.year << "/" << c.month;
}

// The fixed packed words pin the bit layout that stored dates rely on. The last case round-trips a
// date from the table's final year.
TEST(LunarDatePacking, MatchesTheDocumentedLayout) {
  EXPECT_EQ(PackLunarDate({1900, 1, 1, false}), 0x0011076Cu);
  EXPECT_EQ(PackLunarDate({2020, 4, 1, true}), 0x101407E4u);
  EXPECT_EQ(UnpackLunarDate(0x101407E4u), (LunarDate{2020, 4, 1, true}));
  EXPECT_EQ(UnpackLunarDate(PackLunarDate({2100, 12, 30, false})), (LunarDate{2100, 12, 30, false}));
}

// Each KnownDay pairs a Gregorian date with its lunar date, so one list drives both conversion
// directions.
struct KnownDay {
  int year, month, day;
  LunarDate lunar;
};

// Dates from the published Chinese calendar: new years, leap months, festivals
// and both ends of the table.
constexpr KnownDay kKnownDays[] = {
    {1900, 1, 31, {1900, 1, 1, false}},   {1950, 2, 17, {1950, 1, 1, false}},
    {1984, 2, 2, {1984, 1, 1, false}},    {2000, 2, 5, {2000, 1, 1, false}},
    {2021, 2, 12, {2021, 1, 1, false}},   {2021, 2, 11, {2020, 12, 30, false}},
    {2021, 9, 21, {2021, 8, 15, false}},  {2020, 4, 23, {2020, 4, 1, false}},
    {2020, 5, 23, {2020, 4, 1, true}},    {2020, 6, 20, {2020, 4, 29, true}},
    {2020, 6, 21, {2020, 5, 1, false}},   {2023, 3, 22, {2023, 2, 1, true}},
    {2017, 7, 23, {2017, 6, 1, true}},    {2033, 11, 22, {2033, 11, 1, false}},
    {2033, 12, 22, {2033, 11, 1, true}},  {2034, 1, 20, {2033, 12, 1, false}},
    {2034, 2, 19, {2034, 1, 1, false}},   {1984, 11, 23, {1984, 10, 1, true}},
    {2101, 1, 28, {2100, 12, 29, false}},
};

// SolarToLunar returns a packed word, which is unpacked so failures print through PrintTo.
TEST(SolarToLunar, AgreesWithThePublishedCalendar) {
  for (const KnownDay& c : kKnownDays) {
    EXPECT_EQ(UnpackLunarDate(SolarToLunar(c.year, c.month, c.day)), c.lunar)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

// LunarToSolar returns a day number, compared with DateFromYmd of the Gregorian side of the same
// KnownDay.
TEST(LunarToSolar, AgreesWithThePublishedCalendar) {
  for (const KnownDay& c : kKnownDays) {
    EXPECT_EQ(LunarToSolar(c.lunar.year, c.lunar.month, c.lunar.day, c.lunar.isLeap),
              DateFromYmd(c.year, c.month, c.day))
        << c.year << "-" << c.month << "-" << c.day;
  }
}

// The usable range is 1900-01-31 (lunar 1900/1/1) to 2101-01-28, and 0 means no date. Month 13,
// month -1, day 32 and day -1 are refused outright. Month 0 and day 0 are first normalised, so
// 1900-1-0 becomes 1899-12-31, which lies before the table.
TEST(SolarToLunar, GivesNoDateOutsideTheTable) {
  const struct {
    int year, month, day;
  } cases[] = {
      {1899, 12, 31}, {1900, 1, 1}, {1900, 1, 30}, {1900, 1, 0},  {1900, 0, 31}, {2101, 1, 29},
      {2101, 12, 31}, {2102, 1, 1}, {2021, 13, 1}, {2021, -1, 1}, {2021, 1, 32}, {2021, 1, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SolarToLunar(c.year, c.month, c.day), 0u) << c.year << "-" << c.month << "-" << c.day;
}

// Normalisation follows DateFromYmd. Month 0 is December of the year before, day 0 the previous
// month's last day, and a day past the month's end rolls on, so 2021-02-31 is 2021-03-03 because
// 2021 is a common year.
TEST(SolarToLunar, NormalisesMonthZeroAndDayZero) {
  EXPECT_EQ(SolarToLunar(2021, 0, 1), SolarToLunar(2020, 12, 1));
  EXPECT_EQ(SolarToLunar(2021, 3, 0), SolarToLunar(2021, 2, 28));
  EXPECT_EQ(SolarToLunar(2021, 2, 31), SolarToLunar(2021, 3, 3));
}

// Any date that cannot exist gives 0. Day 0 is 1899-12-30, before the table starts, so 0 is never
// a genuine result.
TEST(LunarToSolar, GivesNoDateForDaysThatDoNotExist) {
  const struct {
    int year, month, day;
    bool isLeap;
  } cases[] = {
      {2021, 4, 1, true},    // 2021 has no leap month
      {2020, 5, 1, true},    // 2020's leap month follows month 4
      {2021, 1, 30, false},  // month 1 of 2021 has 29 days
      {2020, 4, 30, true},   // so does the leap fourth month of 2020
      {2021, 1, 0, false},  {2021, 1, -5, false}, {2021, 0, 1, false},
      {2021, 13, 1, false}, {1899, 12, 1, false}, {2101, 1, 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LunarToSolar(c.year, c.month, c.day, c.isLeap), 0)
        << c.year << "/" << c.month << "/" << c.day << (c.isLeap ? " leap" : "");
  }
}

// Walks every day the table covers. Each day must convert into range and stay within its month's
// length, using LeapMonthDays for a leap month. It may carry the leap flag only on that year's
// leap month, must advance by one day or restart at 1, and must convert back to the same day
// number.
TEST(LunarConversions, RoundTripEveryDayOfTheTable) {
  const int first = DateFromYmd(1900, 1, 31);
  const int last = DateFromYmd(2101, 1, 28);
  LunarDate previous{};
  for (int date = first; date <= last; ++date) {
    const CivilDate civil = YmdFromDate(date);
    const LunarDate lunar = UnpackLunarDate(SolarToLunar(civil.year, civil.month, civil.day));
    ASSERT_GE(lunar.year, kFirstLunarYear) << date;
    ASSERT_LE(lunar.year, kLastLunarYear) << date;
    ASSERT_GE(lunar.day, 1) << date;
    ASSERT_LE(lunar.day, lunar.isLeap ? LeapMonthDays(lunar.year) : LunarMonthDays(lunar.year, lunar.month))
        << date;
    ASSERT_TRUE(!lunar.isLeap || lunar.month == LeapMonth(lunar.year)) << date;
    // previous starts zeroed, but the first day is exempted, so that zero is never compared.
    ASSERT_TRUE(date == first || lunar.day == previous.day + 1 || lunar.day == 1) << date;
    ASSERT_EQ(LunarToSolar(lunar.year, lunar.month, lunar.day, lunar.isLeap), date) << date;
    previous = lunar;
  }
}

}  // namespace
}  // namespace tockle
