// The records the tests start from. A field a builder does not take keeps the
// record's default; a test that needs another sets it on the result.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/app_data.h"

namespace tockle::test {

inline constexpr std::array<uint8_t, 7> kEveryDay{1, 1, 1, 1, 1, 1, 1};

// No weekday: the alarm rings once.
inline AlarmEntry Alarm(int32_t hour, int32_t minute, std::array<uint8_t, 7> weekdays = {},
                        int32_t enabled = 1, std::u16string name = u"") {
  AlarmEntry alarm;
  alarm.name = std::move(name);
  alarm.hour = hour;
  alarm.minute = minute;
  alarm.weekdays = weekdays;
  alarm.enabled = enabled;
  return alarm;
}

// A birthday or schedule on a date, at midnight, announced on the day itself.
inline BirthdayEntry Dated(std::u16string name, int32_t kind, int32_t year, int32_t month, int32_t day,
                           int32_t repeat = kRepeatOnce) {
  BirthdayEntry entry;
  entry.name = std::move(name);
  entry.calendarKind = kind;
  entry.year = year;
  entry.month = month;
  entry.day = day;
  entry.repeatRule = repeat;
  return entry;
}

// The same with a time of day and the days ahead it is announced.
inline BirthdayEntry Dated(std::u16string name, int32_t kind, int32_t year, int32_t month, int32_t day,
                           int32_t hour, int32_t minute, int32_t advanceDays, int32_t repeat = kRepeatOnce) {
  BirthdayEntry entry = Dated(std::move(name), kind, year, month, day, repeat);
  entry.hour = hour;
  entry.minute = minute;
  entry.advanceDays = advanceDays;
  return entry;
}

// The entry as a list holds it once its days left and age are worked out.
inline BirthdayEntry WithDaysLeft(BirthdayEntry entry, int32_t daysLeft, int32_t age = 0) {
  entry.daysLeft = daysLeft;
  entry.age = age;
  return entry;
}

}  // namespace tockle::test
