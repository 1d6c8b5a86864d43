// Lunar year table 1900-2100 and the conversions between lunar and Gregorian
// dates that it allows.
#include "calendar/lunar.h"

#include <array>
#include <cstddef>

namespace tockle {
namespace {

constexpr int kYearCount = kLastLunarYear - kFirstLunarYear + 1;
// Offsets in this file are day counts from this day: SolarToLunar subtracts it from a DateFromYmd
// value and LunarToSolar adds it back, so offset 0 is lunar 1900-01-01.
constexpr int kFirstLunarDay = 32;  // 1900-01-31, lunar 1900-01-01, as a day number

// One entry per lunar year: bits 15..4 say which of the twelve regular months
// have 30 days (month 1 is bit 15); the low nibble names the month a leap month
// follows, 0 for none, and 15 says the previous year's leap month has 30 days.
constexpr std::array<uint32_t, kYearCount> LUNAR_INFO = {
    0x4BD8, 0x4AE0, 0xA570, 0x54D5, 0xD260, 0xD950, 0x5554, 0x56AF, 0x9AD0, 0x55D2,  // 1900
    0x4AE0, 0xA5B6, 0xA4D0, 0xD250, 0xD295, 0xB54F, 0xD6A0, 0xADA2, 0x95B0, 0x4977,  // 1910
    0x497F, 0xA4B0, 0xB4B5, 0x6A50, 0x6D40, 0xAB54, 0x2B6F, 0x9570, 0x52F2, 0x4970,  // 1920
    0x6566, 0xD4A0, 0xEA50, 0x6A95, 0x5ADF, 0x2B60, 0x86E3, 0x92EF, 0xC8D7, 0xC95F,  // 1930
    0xD4A0, 0xD8A6, 0xB55F, 0x56A0, 0xA5B4, 0x25DF, 0x92D0, 0xD2B2, 0xA950, 0xB557,  // 1940
    0x6CA0, 0xB550, 0x5355, 0x4DAF, 0xA5B0, 0x4573, 0x52BF, 0xA9A8, 0xE950, 0x6AA0,  // 1950
    0xAEA6, 0xAB50, 0x4B60, 0xAAE4, 0xA570, 0x5260, 0xF263, 0xD950, 0x5B57, 0x56A0,  // 1960
    0x96D0, 0x4DD5, 0x4AD0, 0xA4D0, 0xD4D4, 0xD250, 0xD558, 0xB540, 0xB6A0, 0x95A6,  // 1970
    0x95BF, 0x49B0, 0xA974, 0xA4B0, 0xB27A, 0x6A50, 0x6D40, 0xAF46, 0xAB60, 0x9570,  // 1980
    0x4AF5, 0x4970, 0x64B0, 0x74A3, 0xEA50, 0x6B58, 0x5AC0, 0xAB60, 0x96D5, 0x92E0,  // 1990
    0xC960, 0xD954, 0xD4A0, 0xDA50, 0x7552, 0x56A0, 0xABB7, 0x25D0, 0x92D0, 0xCAB5,  // 2000
    0xA950, 0xB4A0, 0xBAA4, 0xAD50, 0x55D9, 0x4BA0, 0xA5B0, 0x5176, 0x52BF, 0xA930,  // 2010
    0x7954, 0x6AA0, 0xAD50, 0x5B52, 0x4B60, 0xA6E6, 0xA4E0, 0xD260, 0xEA65, 0xD530,  // 2020
    0x5AA0, 0x76A3, 0x96D0, 0x4AFB, 0x4AD0, 0xA4D0, 0xD0B6, 0xD25F, 0xD520, 0xDD45,  // 2030
    0xB5A0, 0x56D0, 0x55B2, 0x49B0, 0xA577, 0xA4B0, 0xAA50, 0xB255, 0x6D2F, 0xADA0,  // 2040
    0x4B63, 0x937F, 0x49F8, 0x4970, 0x64B0, 0x68A6, 0xEA5F, 0x6B20, 0xA6C4, 0xAAEF,  // 2050
    0x92E0, 0xD2E3, 0xC960, 0xD557, 0xD4A0, 0xDA50, 0x5D55, 0x56A0, 0xA6D0, 0x55D4,  // 2060
    0x52D0, 0xA9B8, 0xA950, 0xB4A0, 0xB6A6, 0xAD50, 0x55A0, 0xABA4, 0xA5B0, 0x52B0,  // 2070
    0xB273, 0x6930, 0x7337, 0x6AA0, 0xAD50, 0x4B55, 0x4B6F, 0xA570, 0x54E4, 0xD260,  // 2080
    0xE968, 0xD520, 0xDAA0, 0x6AA6, 0x56DF, 0x4AE0, 0xA9D4, 0xA4D0, 0xD150, 0xF252,  // 2090
    0xD520,                                                                          // 2100
};

// The low nibble holds either a month number from 1 to 12 or the 15 marker, so one value serves as
// both the mask and the marker.
constexpr uint32_t kLeapNibbleMask = 0xF;
constexpr uint32_t kLongLeapMonthNibble = 0xF;
// Month m tests kFirstMonthBit >> (m - 1): month 1 tests 0x8000, month 3 tests 0x2000, month 12
// tests 0x10.
constexpr uint32_t kFirstMonthBit = 0x8000;
constexpr int kLongMonthDays = 30;
constexpr int kShortMonthDays = 29;
constexpr int kMonthsPerYear = 12;
constexpr int kMostDaysInSolarMonth = 31;

// InfoOf gives 0 outside the table, which reads as no long months and no leap month; the public
// functions check InTable themselves before trusting that.
constexpr bool InTable(int year) { return year >= kFirstLunarYear && year <= kLastLunarYear; }
constexpr uint32_t InfoOf(int year) { return InTable(year) ? LUNAR_INFO[year - kFirstLunarYear] : 0; }
// The 15 marker speaks of the previous year, so for its own year it reads as no leap month.
constexpr int LeapOf(int year) {
  const uint32_t nibble = InfoOf(year) & kLeapNibbleMask;
  return nibble == kLongLeapMonthNibble ? 0 : static_cast<int>(nibble);
}
// A leap month's length is kept in the next year's nibble: if year y has a leap month and year y +
// 1 holds 15, the leap month has 30 days, otherwise 29.
constexpr int LeapDaysOf(int year) {
  if (LeapOf(year) == 0) return 0;
  return (InfoOf(year + 1) & kLeapNibbleMask) == kLongLeapMonthNibble ? kLongMonthDays : kShortMonthDays;
}
// month must be 1 to 12; LunarMonthDays checks that before calling.
constexpr int RegularMonthDaysOf(int year, int month) {
  return (InfoOf(year) & (kFirstMonthBit >> (month - 1))) ? kLongMonthDays : kShortMonthDays;
}

// Built at compile time: the twelve regular months plus the leap month, if any, for each year.
constexpr std::array<int, kYearCount> LUNAR_YEAR_DAYS = [] {
  std::array<int, kYearCount> days{};
  for (int i = 0; i < kYearCount; ++i) {
    const int year = kFirstLunarYear + i;
    days[i] = LeapDaysOf(year);
    for (int month = 1; month <= kMonthsPerYear; ++month) days[i] += RegularMonthDaysOf(year, month);
  }
  return days;
}();

// Days from lunar 1900-01-01 to the first day of each lunar year; the last
// entry is the length of the whole table.
constexpr std::array<int, kYearCount + 1> kYearStartOffset = [] {
  // Prefix sums starting at 0, so starts[i + 1] - starts[i] is year i's length and the extra last
  // entry bounds every valid offset.
  std::array<int, kYearCount + 1> starts{};
  for (int i = 0; i < kYearCount; ++i) starts[i + 1] = starts[i] + LUNAR_YEAR_DAYS[i];
  return starts;
}();

struct Checkpoint {
  int year;
  int offset;
};

// Where the year scan may start, latest first, so that it takes at most 25 steps.
constexpr std::array<Checkpoint, 7> kCheckpoints = {{
    {2075, 63933},
    {2050, 54779},
    {2025, 45654},
    {2000, 36529},
    {1975, 27404},
    {1950, 18279},
    {1925, 9124},
}};

// With the static_assert below, a hand-written checkpoint offset that disagrees with the table
// stops the build instead of shifting every converted date.
constexpr bool CheckpointsMatchTable() {
  for (const Checkpoint& checkpoint : kCheckpoints) {
    if (kYearStartOffset[checkpoint.year - kFirstLunarYear] != checkpoint.offset) return false;
  }
  return true;
}
static_assert(CheckpointsMatchTable());
// Pins the computed lengths of the first four years, so a change to the table or to the bit
// decoding that alters them fails to compile.
static_assert(LUNAR_YEAR_DAYS[0] == 384 && LUNAR_YEAR_DAYS[1] == 354 && LUNAR_YEAR_DAYS[2] == 355 &&
              LUNAR_YEAR_DAYS[3] == 383);

// Field widths of the packed form: year 16 bits, month 4, day 8, leap flag from bit 28 up.
constexpr int kPackYearMask = 0xFFFF;
constexpr int kPackMonthShift = 16;
constexpr int kPackMonthMask = 0xF;
constexpr int kPackDayShift = 20;
constexpr int kPackDayMask = 0xFF;
constexpr int kPackLeapShift = 28;

struct YearAndOffset {
  int year;
  int offset;
};

// Because kCheckpoints runs latest first, the first checkpoint not past the offset is the nearest
// one below it; an offset of 50000 skips 63933 and 54779 and starts at 2025 with 4346 days left to
// walk.
YearAndOffset StartFromCheckpoint(int offset) {
  for (const Checkpoint& checkpoint : kCheckpoints) {
    if (checkpoint.offset <= offset) return {checkpoint.year, offset - checkpoint.offset};
  }
  return {kFirstLunarYear, offset};
}

// Stops at kLastLunarYear even with days left; SolarToLunar keeps offsets below the table's total
// so the walk ends inside a year.
YearAndOffset ScanYears(YearAndOffset at) {
  while (at.year < kLastLunarYear) {
    const int yearDays = LunarYearDays(at.year);
    if (at.offset < yearDays) break;
    at.offset -= yearDays;
    ++at.year;
  }
  return at;
}

// Walks the months of one lunar year, the leap month in its place after the
// month it follows, until the offset falls inside one of them.
LunarDate ScanMonths(int year, int offset) {
  const int leap = LeapMonth(year);
  int month = 1;
  bool isLeap = false;
  while (true) {
    const int monthDays = isLeap ? LeapMonthDays(year) : LunarMonthDays(year, month);
    // offset 0 is the month's first day, hence day = offset + 1.
    if (offset < monthDays) return {year, month, offset + 1, isLeap};
    offset -= monthDays;
    if (!isLeap && month == leap) {
      isLeap = true;
    } else {
      isLeap = false;
      ++month;
    }
  }
}

}  // namespace

// Each field is masked to its width; any date from the table has a year of at least 1900, so it
// never packs to 0, the no-date value.
uint32_t PackLunarDate(const LunarDate& date) {
  return static_cast<uint32_t>(date.year & kPackYearMask) |
         static_cast<uint32_t>(date.month & kPackMonthMask) << kPackMonthShift |
         static_cast<uint32_t>(date.day & kPackDayMask) << kPackDayShift |
         static_cast<uint32_t>(date.isLeap ? 1 : 0) << kPackLeapShift;
}

// Any nonzero bit from 28 up reads as a leap month.
LunarDate UnpackLunarDate(uint32_t packed) {
  return {static_cast<int>(packed & kPackYearMask),
          static_cast<int>((packed >> kPackMonthShift) & kPackMonthMask),
          static_cast<int>((packed >> kPackDayShift) & kPackDayMask), (packed >> kPackLeapShift) != 0};
}

// The raw table entry, 0 outside the table.
int LunarYearInfo(int year) { return static_cast<int>(InfoOf(year)); }

int LunarYearDays(int year) { return InTable(year) ? LUNAR_YEAR_DAYS[year - kFirstLunarYear] : 0; }

int LeapMonth(int year) { return LeapOf(year); }

int LeapMonthDays(int year) { return LeapDaysOf(year); }

// Out-of-table years give 0 and bad months give -1; the clamping in reminder_dates treats both as
// not positive and leaves the day as it is.
int LunarMonthDays(int year, int month) {
  if (!InTable(year)) return 0;
  if (month < 1 || month > kMonthsPerYear) return -1;
  return RegularMonthDaysOf(year, month);
}

// Gregorian leap rule: 2000 has a 29-day February, 1900 does not.
int SolarMonthDays(int year, int month) {
  static constexpr std::array<int, kMonthsPerYear> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > kMonthsPerYear) return -1;
  const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leapYear ? 1 : 0);
}

// Gregorian dates that pass the range test but fall before lunar 1900-01-01 or
// after the table's last day have no lunar date and give 0.
uint32_t SolarToLunar(int year, int month, int day) {
  // Gregorian 2101 is let through because lunar 2100 ends in it; the offset test below decides.
  if (year < kFirstLunarYear || year > kLastLunarYear + 1) return 0;
  if (month < 0 || month > kMonthsPerYear || day < 0 || day > kMostDaysInSolarMonth) return 0;
  const int offset = static_cast<int>(DateFromYmd(year, month, day)) - kFirstLunarDay;
  if (offset < 0 || offset >= kYearStartOffset.back()) return 0;
  // The checkpoint jump followed by the year walk finds the year, then the month walk finds month
  // and day.
  const YearAndOffset at = ScanYears(StartFromCheckpoint(offset));
  return PackLunarDate(ScanMonths(at.year, at.offset));
}

double LunarToSolar(int year, int month, int day, bool isLeap) {
  if (!InTable(year) || month < 1 || month > kMonthsPerYear || day < 1) return 0;
  // A leap date is only valid for the month the year's leap month follows.
  if (isLeap && month != LeapMonth(year)) return 0;
  if (day > (isLeap ? LeapMonthDays(year) : LunarMonthDays(year, month))) return 0;
  // Add every whole month before this one, each leap month right after the regular month it
  // follows.
  int offset = kYearStartOffset[year - kFirstLunarYear];
  const int leap = LeapMonth(year);
  for (int earlier = 1; earlier < month; ++earlier) {
    offset += LunarMonthDays(year, earlier);
    if (earlier == leap) offset += LeapMonthDays(year);
  }
  // A leap month also comes after its own regular month.
  if (isLeap) offset += LunarMonthDays(year, month);
  // Lunar 1900 month 1 day 1 gives offset 0 and so kFirstLunarDay - 1 + 0 + 1 = kFirstLunarDay; a
  // failed check above returns 0 instead.
  return kFirstLunarDay - 1 + offset + day;
}

}  // namespace tockle
