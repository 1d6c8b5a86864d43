// Birthdays or schedules spread over both calendars, every repeat rule and the whole
// lunar table, the same on every run; each named differently, so none is a duplicate.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "core/app_data.h"

namespace tockle::bench {

// Days run from 1 to `lastDay`: 29 keeps every lunar date one the editor can show.
inline std::vector<BirthdayEntry> RandomDatedEntries(int count, int lastDay) {
  std::mt19937 random(736);
  std::uniform_int_distribution<int> kind(kGregorian, kLunar);
  std::uniform_int_distribution<int> rule(kRepeatOnce, kRepeatWeekly);
  std::uniform_int_distribution<int> year(1900, 2100);
  std::uniform_int_distribution<int> month(1, 12);
  std::uniform_int_distribution<int> day(1, lastDay);
  std::vector<BirthdayEntry> entries(count);
  for (int i = 0; i < count; ++i) {
    BirthdayEntry& entry = entries[i];
    const std::string name = "entry " + std::to_string(i);
    entry.name.assign(name.begin(), name.end());
    entry.calendarKind = kind(random);
    entry.repeatRule = rule(random);
    entry.year = year(random);
    entry.month = month(random);
    entry.day = day(random);
  }
  return entries;
}

}  // namespace tockle::bench
