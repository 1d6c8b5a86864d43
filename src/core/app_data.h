// The one collection of user data and options, and its records. Names are
// UTF-16, so every character a UTF-8 or UTF-16 data file holds survives; option
// texts are GBK bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tockle {

// Fixed text fields keep their width minus one byte; a name's bytes are counted
// as GBK writes them.
constexpr std::size_t kNameBytes = 49;

// Tells an entry apart while its list is re-sorted or changed around it, for as
// long as an editor has it open; 0 until something asks for it. Not stored, and
// never makes two records with the same data unequal.
struct EntryTag {
  uint32_t id = 0;

  bool operator==(const EntryTag&) const { return true; }
};
constexpr std::size_t kOptionBytes = 99;

// Hands out the EntryTag ids; like the tags, no part of the data.
struct EntryIds {
  uint32_t last = 0;

  bool operator==(const EntryIds&) const { return true; }
};

struct AlarmEntry {
  std::u16string name;
  int32_t hour = 0;
  int32_t minute = 0;
  std::array<uint8_t, 7> weekdays{};  // Monday first; all zero = one-off alarm
  int32_t enabled = 0;
  int32_t fired = 0;  // not stored
  EntryTag tag;

  bool operator==(const AlarmEntry&) const = default;
};

// No weekday chosen: the alarm rings once, at the next time of day it comes to.
inline bool IsOneOffAlarm(const AlarmEntry& alarm) {
  for (uint8_t weekday : alarm.weekdays)
    if (weekday != 0) return false;
  return true;
}

struct CountdownEntry {
  int32_t seconds = 0;

  bool operator==(const CountdownEntry&) const = default;
};

// The stopwatch lives in AppData::times and AppData::startMark: times[0] is the
// running total in milliseconds, times[1..] the totals taken at each lap.
struct StopwatchState {
  std::vector<uint32_t> times;
  uint32_t startMark = 0;  // millisecond counter at the last start or update; 0 = stopped

  bool operator==(const StopwatchState&) const = default;
};

enum CalendarKind : int32_t {
  kGregorian = 0,
  kLunar = 1,
  kLunarLeap = 2,  // the lunar leap flag is kind - 1
};

enum RepeatRule : int32_t {
  kRepeatOnce = 0,
  kRepeatYearly = 1,
  kRepeatMonthly = 2,
  kRepeatWeekly = 3,
};

struct BirthdayEntry {
  std::u16string name;
  int32_t calendarKind = kGregorian;
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t advanceDays = 0;
  int32_t repeatRule = kRepeatOnce;  // schedules only
  int32_t age = 0;                   // computed
  int32_t daysLeft = 0;              // computed
  int32_t reminded = 0;              // not stored
  EntryTag tag;

  bool operator==(const BirthdayEntry&) const = default;
};

using ScheduleEntry = BirthdayEntry;

struct AppSettings {
  std::array<std::string, 8> options;

  bool operator==(const AppSettings&) const = default;
};

struct AppData {
  std::vector<AlarmEntry> alarms;
  StopwatchState stopwatch;
  std::vector<CountdownEntry> countdowns;
  int32_t runningIndex = -1;  // not stored
  uint32_t runStart = 0;      // not stored
  std::vector<BirthdayEntry> birthdays;
  std::vector<ScheduleEntry> schedules;
  AppSettings settings;
  int32_t page = 0;  // restored from "区域"; held by the view state once the window runs
  EntryIds entryIds;

  bool operator==(const AppData&) const = default;
};

}  // namespace tockle
