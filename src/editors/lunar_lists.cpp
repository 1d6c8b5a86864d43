// The lunar lists of the birthday and schedule editor, free of any window.
#include "editors/lunar_lists.h"

#include <algorithm>

namespace tockle {
namespace {

constexpr int kMonthsPerYear = 12;
constexpr std::u16string_view kLeapMark = u"闰";

int YearAt(int yearPosition) { return kFirstLunarYear + yearPosition; }

bool IsYearPosition(int position) { return position >= 0 && position <= kLastLunarYear - kFirstLunarYear; }

// A rebuilt list keeps the earlier position while it still has that item.
int KeptPosition(int previous, int count) {
  if (count <= 0) return kNoPosition;
  return std::clamp(previous, 0, count - 1);
}

int DayCount(LunarListChoice choice) { return LunarDayItemCount(YearAt(choice.year), choice.month); }

}  // namespace

std::vector<std::u16string> LunarYearItems() {
  std::vector<std::u16string> items;
  for (int year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
    const std::string digits = std::to_string(year);
    items.push_back(std::u16string(digits.begin(), digits.end()) + u" " + GanzhiYearName(year));
  }
  return items;
}

std::vector<std::u16string> LunarMonthItems(int year) {
  std::vector<std::u16string> items;
  const int count = LunarMonthItemCount(year);
  for (int position = 0; position < count; ++position) {
    const LunarMonthRef month = LunarMonthAt(year, position);
    std::u16string item(month.isLeap ? kLeapMark : u"");
    item += LunarMonthName(month.month);
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<std::u16string> LunarDayItems(int year, int monthPosition) {
  std::vector<std::u16string> items;
  const int count = LunarDayItemCount(year, monthPosition);
  for (int day = 1; day <= count; ++day) items.push_back(LunarDayName(day));
  return items;
}

int LunarMonthItemCount(int year) {
  if (year < kFirstLunarYear || year > kLastLunarYear) return 0;
  return LeapMonth(year) == 0 ? kMonthsPerYear : kMonthsPerYear + 1;
}

int LunarDayItemCount(int year, int monthPosition) {
  if (monthPosition < 0 || monthPosition >= LunarMonthItemCount(year)) return 0;
  const LunarMonthRef month = LunarMonthAt(year, monthPosition);
  return month.isLeap ? LeapMonthDays(year) : LunarMonthDays(year, month.month);
}

LunarMonthRef LunarMonthAt(int year, int monthPosition) {
  const int leap = LeapMonth(year);
  if (leap == 0 || monthPosition < leap) return {monthPosition + 1, false};
  if (monthPosition == leap) return {leap, true};
  return {monthPosition, false};
}

int LunarMonthPosition(int year, int month, bool isLeap) {
  const int leap = LeapMonth(year);
  if (leap == 0 || month < leap || (month == leap && !isLeap)) return month - 1;
  return month;
}

LunarListChoice LunarChoiceForDate(CivilDate date) {
  const uint32_t packed = SolarToLunar(date.year, date.month, date.day);
  if (packed == 0) return {};
  const LunarDate lunar = UnpackLunarDate(packed);
  return {lunar.year - kFirstLunarYear, LunarMonthPosition(lunar.year, lunar.month, lunar.isLeap),
          lunar.day - 1};
}

// A year change can give the chosen month another length (or, past a leap
// month, another month), so the day list is rebuilt too: a kept day 30 in a
// month of 29 days would name no date at all.
// The month keeps its number, and its leap flag where the new year has that
// leap month; its position moves with the leap months of the two years.
LunarListChoice ChooseLunarYear(LunarListChoice choice, int yearPosition) {
  if (!IsYearPosition(yearPosition)) return choice;
  const int year = YearAt(yearPosition);
  if (IsYearPosition(choice.year) && choice.month >= 0 &&
      choice.month < LunarMonthItemCount(YearAt(choice.year))) {
    const LunarMonthRef month = LunarMonthAt(YearAt(choice.year), choice.month);
    choice.month = LunarMonthPosition(year, month.month, month.isLeap && LeapMonth(year) == month.month);
  } else {
    choice.month = KeptPosition(choice.month, LunarMonthItemCount(year));
  }
  choice.year = yearPosition;
  choice.day = KeptPosition(choice.day, DayCount(choice));
  return choice;
}

LunarListChoice ChooseLunarMonth(LunarListChoice choice, int monthPosition) {
  if (choice.year == kNoPosition) choice.year = 0;
  if (monthPosition < 0 || monthPosition >= LunarMonthItemCount(YearAt(choice.year))) return choice;
  choice.month = monthPosition;
  choice.day = KeptPosition(choice.day, DayCount(choice));
  return choice;
}

LunarListChoice ChooseLunarDay(LunarListChoice choice, int dayPosition) {
  if (choice.year == kNoPosition) choice.year = 0;
  if (choice.month == kNoPosition) choice.month = 0;
  if (dayPosition < 0 || dayPosition >= DayCount(choice)) return choice;
  choice.day = dayPosition;
  return choice;
}

std::optional<LunarDate> ChosenLunarDate(LunarListChoice choice) {
  if (!IsYearPosition(choice.year) || choice.day < 0 || choice.day >= DayCount(choice)) return std::nullopt;
  const int year = YearAt(choice.year);
  const LunarMonthRef month = LunarMonthAt(year, choice.month);
  return LunarDate{year, month.month, choice.day + 1, month.isLeap};
}

std::optional<CivilDate> ChosenSolarDate(LunarListChoice choice) {
  const std::optional<LunarDate> lunar = ChosenLunarDate(choice);
  if (!lunar) return std::nullopt;
  const DateValue solar = LunarToSolar(lunar->year, lunar->month, lunar->day, lunar->isLeap);
  if (solar == 0) return std::nullopt;
  return YmdFromDate(solar);
}

}  // namespace tockle
