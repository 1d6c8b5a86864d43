// Date texts of birthdays and schedules in the Gregorian or the lunar calendar.
#include "calendar/dated_entry_text.h"

#include <string_view>

#include "calendar/date_value.h"
#include "calendar/lunar.h"
#include "calendar/number_text.h"

namespace tockle {
namespace {

constexpr std::u16string_view kWeekdayCharacters = u"一二三四五六日";

bool IsLunar(const BirthdayEntry& entry) { return entry.calendarKind != kGregorian; }

std::u16string LunarMonthAndDay(const BirthdayEntry& entry) {
  const std::u16string leapMark = entry.calendarKind == kLunarLeap ? u"闰" : u"";
  return leapMark + LunarMonthName(entry.month) + LunarDayName(entry.day);
}

std::u16string TimeOfDayText(const BirthdayEntry& entry) {
  return DecimalText(entry.hour) + u"时" + DecimalText(entry.minute) + u"分";
}

// A lunar entry falls on the weekday of the Gregorian day its date converts to.
// A lunar date the calendar does not hold (a hand-edited leap month, a year past
// its table) converts to no date, which names no weekday rather than Saturday.
std::u16string WeekdayCharacter(const ScheduleEntry& schedule) {
  DateValue date = DateFromYmd(schedule.year, schedule.month, schedule.day);
  if (IsLunar(schedule)) {
    date = LunarToSolar(schedule.year, schedule.month, schedule.day, schedule.calendarKind == kLunarLeap);
    if (date == 0) return {};
  }
  const int weekday = Weekday(date);
  if (weekday < 1 || weekday > static_cast<int>(kWeekdayCharacters.size())) return {};
  return std::u16string(kWeekdayCharacters.substr(weekday - 1, 1));
}

}  // namespace

std::u16string EntryDateText(const BirthdayEntry& entry) {
  if (IsLunar(entry))
    return GanzhiYearName(entry.year) + u"年" + LunarMonthAndDay(entry) + TimeOfDayText(entry);
  return DecimalText(entry.year) + u"年" + DecimalText(entry.month) + u"月" + DecimalText(entry.day) + u"日" +
         TimeOfDayText(entry);
}

std::u16string ScheduleWhenText(const ScheduleEntry& schedule) {
  const bool lunar = IsLunar(schedule);
  switch (schedule.repeatRule) {
    case kRepeatYearly:
      return lunar ? u"每年农历的 " + LunarMonthAndDay(schedule)
                   : u"每年的 " + DecimalText(schedule.month) + u"月" + DecimalText(schedule.day) + u"日";
    case kRepeatMonthly:
      return lunar ? u"农历每月的 " + LunarDayName(schedule.day)
                   : u"每月的 " + DecimalText(schedule.day) + u"日";
    case kRepeatWeekly:
      return u"每个星期" + WeekdayCharacter(schedule);
    default:
      return EntryDateText(schedule);
  }
}

}  // namespace tockle
