// Readable failure output for the records: names shown as UTF-8.
#pragma once

#include <ostream>

#include "core/app_data.h"
#include "core/gbk_text.h"

namespace tockle {

// gtest finds these PrintTo overloads beside the record types in this namespace and uses them in
// failure messages. Names go through Utf16ToUtf8 so they show as readable text.
inline void PrintTo(const AlarmEntry& alarm, std::ostream* out) {
  *out << "{" << alarm.hour << ":" << alarm.minute << " days ";
  // Each weekday is cast to int so it prints as a number whatever its stored type. The values run
  // together with no separator.
  for (const auto day : alarm.weekdays) *out << int(day);
  *out << " on " << alarm.enabled << " \"" << Utf16ToUtf8(alarm.name) << "\"}";
}

inline void PrintTo(const BirthdayEntry& entry, std::ostream* out) {
  *out << "{\"" << Utf16ToUtf8(entry.name) << "\" kind " << entry.calendarKind << " " << entry.year << "-"
       << entry.month << "-" << entry.day << " " << entry.hour << ":" << entry.minute << " advance "
       << entry.advanceDays << " repeat " << entry.repeatRule << " age " << entry.age << " left "
       << entry.daysLeft << "}";
}

inline void PrintTo(const CountdownEntry& countdown, std::ostream* out) { *out << countdown.seconds << " s"; }

}  // namespace tockle
