// Days left and age for birthdays and schedules, and the order the pages show
// them in. "today" is passed in so that the results depend on nothing else.
#pragma once

#include <vector>

#include "calendar/date_value.h"
#include "core/app_data.h"

namespace tockle {

void UpdateBirthdayDates(std::vector<BirthdayEntry>& birthdays, DateValue today);
void SortBirthdays(std::vector<BirthdayEntry>& birthdays);

void UpdateScheduleDates(std::vector<ScheduleEntry>& schedules, DateValue today);
void SortSchedules(std::vector<ScheduleEntry>& schedules);

}  // namespace tockle
