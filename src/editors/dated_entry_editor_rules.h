// The birthday and schedule editor's decisions: which entry it edits, what its
// controls start with, the lists' items, and the save and delete of an entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/date_value.h"
#include "core/app_data.h"
#include "core/clock.h"
#include "core/data_file.h"
#include "core/entry_lists.h"
#include "core/entry_tags.h"
#include "editors/editor_prompts.h"
#include "editors/lunar_lists.h"

namespace tockle {

// The date-time field's range.
constexpr int kFirstFieldYear = 1601;
constexpr int kLastFieldYear = 9999;

struct DatedEntryTarget {
  DatedList list = DatedList::kBirthdays;
  uint32_t id = kNoEntryId;  // the entry being changed, wherever it stands by then

  bool operator==(const DatedEntryTarget&) const = default;
};

// An entry that is not in its list names nothing to change.
bool TargetsAnEntry(const AppData& data, DatedEntryTarget target);
bool Adding(DatedEntryTarget target);

// The texts that depend on the list and on adding or changing.
std::u16string_view DatedEntryCaption(DatedEntryTarget target);
std::u16string_view NameLabel(DatedList list);
std::u16string_view DateLabel(DatedList list);

// "提前0天提醒" to "提前7天提醒", position = days in advance.
std::vector<std::u16string> AdvanceDayItems();
// Position = the repeat rule.
std::vector<std::u16string> RepeatItems();

enum class CalendarOption {
  kNone,  // neither option checked: saved as lunar
  kGregorian,
  kLunar,
};

// What the date-time field shows, always a real date within its range.
struct DateTimeFieldValue {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;

  bool operator==(const DateTimeFieldValue&) const = default;
};

// The field's date set from the lunar lists, its time of day kept.
DateTimeFieldValue WithDate(DateTimeFieldValue value, CivilDate date);

// What the dialog's controls hold.
struct DatedEntryFields {
  std::u16string name;
  CalendarOption calendar = CalendarOption::kNone;
  DateTimeFieldValue when;
  LunarListChoice lunar;
  int advanceDays = 0;
  int repeat = kNoPosition;  // schedules only; nothing chosen behaves as once

  bool operator==(const DatedEntryFields&) const = default;
};

// Adding: today at 00:00, a birthday as a lunar date, a schedule as a Gregorian
// one with no repeat chosen. Changing: the entry as stored; a lunar date that
// does not exist shows as the nearest one that does. The lunar lists follow the
// field's date.
DatedEntryFields InitialDatedEntryFields(const AppData& data, DatedEntryTarget target, const LocalTime& now);

// "确定": with nothing changed since `opened`, closes without a write. Else
// refuses a name another entry of the same list has or the file cannot hold,
// or writes the entry (new ones at the end), works out the list's dates and
// order again and saves that list.
[[nodiscard]] EditorOutcome ConfirmDatedEntry(AppData& data, DataFile& file, const Clock& clock,
                                              DatedEntryTarget target, const DatedEntryFields& opened,
                                              const DatedEntryFields& fields, EditorPrompts& prompts);

// "删除": removes the entry and saves its list, unsorted, once the user says yes.
[[nodiscard]] EditorOutcome DeleteDatedEntry(AppData& data, DataFile& file, DatedEntryTarget target,
                                             EditorPrompts& prompts);

}  // namespace tockle
