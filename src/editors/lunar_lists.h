// The editor's three lunar lists (year, month, day): their items, what each
// position means, and how the choices follow a Gregorian date and each other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calendar/date_value.h"
#include "calendar/lunar.h"

namespace tockle {

// Nothing chosen in a list.
constexpr int kNoPosition = -1;

// Year items are "1900 庚子" to "2100 庚申", position = year - 1900.
std::vector<std::u16string> LunarYearItems();
// The twelve months, with "闰" and the name of month L inserted after month L in
// a year whose leap month follows L.
std::vector<std::u16string> LunarMonthItems(int year);
// "初一" up to the last day of the month at that position.
std::vector<std::u16string> LunarDayItems(int year, int monthPosition);

int LunarMonthItemCount(int year);
int LunarDayItemCount(int year, int monthPosition);

struct LunarMonthRef {
  int month = 0;
  bool isLeap = false;

  bool operator==(const LunarMonthRef&) const = default;
};
// Position in the month list (from 0) to month and leap flag, and back.
LunarMonthRef LunarMonthAt(int year, int monthPosition);
int LunarMonthPosition(int year, int month, bool isLeap);

// What is chosen in the three lists, each kNoPosition or an item's position.
struct LunarListChoice {
  int year = kNoPosition;
  int month = kNoPosition;
  int day = kNoPosition;

  bool operator==(const LunarListChoice&) const = default;
};

// The lists showing a Gregorian date; nothing chosen outside the lunar table.
LunarListChoice LunarChoiceForDate(CivilDate date);

// The user's choice in one list, with the lists after it rebuilt: a position
// past the end of a shorter list moves up to its last item. A choice made while
// the other lists have nothing chosen gives them their first item, so the three
// always name a whole date.
LunarListChoice ChooseLunarYear(LunarListChoice choice, int yearPosition);
LunarListChoice ChooseLunarMonth(LunarListChoice choice, int monthPosition);
LunarListChoice ChooseLunarDay(LunarListChoice choice, int dayPosition);

// The lunar date the lists name; nothing while a list has nothing chosen.
std::optional<LunarDate> ChosenLunarDate(LunarListChoice choice);
// Its Gregorian date.
std::optional<CivilDate> ChosenSolarDate(LunarListChoice choice);

}  // namespace tockle
