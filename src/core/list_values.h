// The value syntax of the list sections: one record to one key's value (GBK)
// and one section line (UTF-16, so separators never match half a double-byte
// character) back to a record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_data.h"

namespace tockle {

// Leading spaces, an optional sign, then decimal digits up to the first other
// character; no digits reads as 0. Absurdly long digit runs saturate.
int64_t ReadNumber(std::u16string_view text);
int32_t ReadInt32(std::u16string_view text);

std::vector<std::string> FormatAlarms(const std::vector<AlarmEntry>& alarms);
std::vector<std::string> FormatStopwatchTimes(const std::vector<uint32_t>& times);
std::vector<std::string> FormatCountdowns(const std::vector<CountdownEntry>& countdowns);
std::vector<std::string> FormatBirthdays(const std::vector<BirthdayEntry>& birthdays);
std::vector<std::string> FormatSchedules(const std::vector<ScheduleEntry>& schedules);

// Each takes a whole section line, "key=value".
AlarmEntry ParseAlarm(std::u16string_view line);
uint32_t ParseStopwatchTime(std::u16string_view line);
CountdownEntry ParseCountdown(std::u16string_view line);
BirthdayEntry ParseBirthday(std::u16string_view line);
ScheduleEntry ParseSchedule(std::u16string_view line);

}  // namespace tockle
