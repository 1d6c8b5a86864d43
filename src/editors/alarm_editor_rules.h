// The alarm editor's decisions: which alarm it edits, what its boxes start with,
// how the one-off box and the weekday boxes hold each other, and the save and
// delete of an alarm.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/app_data.h"
#include "core/clock.h"
#include "core/data_file.h"
#include "core/entry_tags.h"
#include "editors/editor_prompts.h"
#include "editors/number_box.h"

namespace tockle {

inline constexpr NumberRange kHourRange{0, 23};
inline constexpr NumberRange kMinuteRange{0, 59};

enum class AlarmEditorMode {
  kAdd,
  kChange,
};

struct AlarmEditorTarget {
  AlarmEditorMode mode = AlarmEditorMode::kAdd;
  uint32_t id = kNoEntryId;  // the alarm being changed, wherever it stands by then

  bool operator==(const AlarmEditorTarget&) const = default;
};

// kNoEntryId adds; an alarm's id changes it. Nothing for an id that names no alarm.
std::optional<AlarmEditorTarget> AlarmEditorTargetFor(const AppData& data, uint32_t id);

// What the dialog's boxes hold.
struct AlarmEditorFields {
  int hour = 1;
  int minute = 1;
  std::u16string name;
  bool oneOff = false;
  std::array<bool, 7> weekdays{};  // Monday first

  bool operator==(const AlarmEditorFields&) const = default;
};

// A stored time of day carried on as a clock would: 10:75 is 11:15, 24:00 is 0:00.
struct TimeOfDay {
  int hour = 0;
  int minute = 0;

  bool operator==(const TimeOfDay&) const = default;
};
TimeOfDay CarriedTimeOfDay(int32_t hour, int32_t minute);

// Add mode: the current time, nothing else. Change mode: the alarm as stored,
// with its weekdays taking precedence over the one-off box.
AlarmEditorFields InitialAlarmFields(const AppData& data, AlarmEditorTarget target, const LocalTime& now);

// The one-off box and the weekday boxes exclude each other.
void SetOneOff(AlarmEditorFields& fields, bool checked);
void SetWeekday(AlarmEditorFields& fields, int weekday, bool checked);

// "确定": with nothing changed since `opened`, closes without a write. Else
// refuses a time another alarm already has and a name the file cannot hold,
// or writes the alarm (new alarms go first) and saves the list.
[[nodiscard]] EditorOutcome ConfirmAlarm(AppData& data, DataFile& file, AlarmEditorTarget target,
                                         const AlarmEditorFields& opened, const AlarmEditorFields& fields,
                                         EditorPrompts& prompts);

// "删除": removes the alarm and saves the list once the user says yes.
[[nodiscard]] EditorOutcome DeleteAlarm(AppData& data, DataFile& file, AlarmEditorTarget target,
                                        EditorPrompts& prompts);

}  // namespace tockle
