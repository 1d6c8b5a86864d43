// Which entry an editor opens on, and the two lists that share the birthday and
// schedule editor: the pages, the main form and the editors speak of entries so.
#pragma once

#include <vector>

#include "core/app_data.h"

namespace tockle {

// An index into an entry's list, or kNewEntry to add one.
inline constexpr int kNewEntry = -1;

enum class DatedList { kBirthdays, kSchedules };

inline std::vector<BirthdayEntry>& DatedEntries(AppData& data, DatedList list) {
  return list == DatedList::kBirthdays ? data.birthdays : data.schedules;
}

inline const std::vector<BirthdayEntry>& DatedEntries(const AppData& data, DatedList list) {
  return list == DatedList::kBirthdays ? data.birthdays : data.schedules;
}

}  // namespace tockle
