// The value syntax of the list sections, in UTF-16 so that separators never
// match half a double-byte character: one record to one key's value, and one
// section line back to a record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_data.h"

namespace tockle {

// Leading spaces, an optional sign, then decimal digits up to the first other
// character; no digits reads as 0. Absurdly long digit runs saturate.
int64_t ReadNumber(std::u16string_view text);
int32_t ReadInt32(std::u16string_view text);

std::u16string FormatAlarm(const AlarmEntry& alarm);
std::u16string FormatStopwatchTime(uint32_t time);
std::u16string FormatCountdown(const CountdownEntry& countdown);
std::u16string FormatBirthday(const BirthdayEntry& birthday);
std::u16string FormatSchedule(const ScheduleEntry& schedule);

// Each takes a whole section line, "key=value". An alarm line without its time
// (hour and minute in digits before "时" and "分"), a birthday or schedule line
// without a readable date (year, month and day in digits, not all 0) is no entry.
std::optional<AlarmEntry> ParseAlarm(std::u16string_view line);
uint32_t ParseStopwatchTime(std::u16string_view line);
CountdownEntry ParseCountdown(std::u16string_view line);
std::optional<BirthdayEntry> ParseBirthday(std::u16string_view line);
std::optional<ScheduleEntry> ParseSchedule(std::u16string_view line);

}  // namespace tockle
