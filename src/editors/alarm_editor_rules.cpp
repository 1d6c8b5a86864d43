// The alarm editor's rules, free of any window: the dialog only binds its boxes to them.
#include "editors/alarm_editor_rules.h"

#include <algorithm>

#include "calendar/time_units.h"
#include "editors/name_rules.h"
#include "store/app_data_file.h"

namespace tockle {
namespace {

constexpr std::u16string_view kDuplicateTime = u"闹钟时间已经存在，请重新修改。";
constexpr std::u16string_view kDeleteQuestion = u"你要删除此闹钟吗？";

// Multiplies the hour out with no carrying or wrapping, so an out-of-range minute still yields one
// linear count; stored alarms are compared through it unchanged. The long long parameters keep a
// large int32 hour from overflowing.
long long MinuteOfDay(long long hour, long long minute) { return hour * kMinutesPerHour + minute; }

// Skips only the slot `changed`, so an alarm being changed never clashes with its own old time.
// When adding, `changed` is nullopt, `i == changed` is false for every index, and every alarm is
// checked.
bool IsDuplicate(const AppData& data, std::optional<std::size_t> changed, long long minuteOfDay) {
  for (std::size_t i = 0; i < data.alarms.size(); ++i) {
    if (i == changed) continue;
    if (MinuteOfDay(data.alarms[i].hour, data.alarms[i].minute) == minuteOfDay) return true;
  }
  return false;
}

// Looks the id up on each call, so the index is the alarm's current position even if the list
// moved. It is nullopt in add mode or once the alarm is gone.
std::optional<std::size_t> ChangedAlarm(const AppData& data, AlarmEditorTarget target) {
  if (target.mode != AlarmEditorMode::kChange) return std::nullopt;
  return IndexOfEntry(data.alarms, target.id);
}

}  // namespace

std::optional<AlarmEditorTarget> AlarmEditorTargetFor(const AppData& data, uint32_t id) {
  // A default target is add mode with kNoEntryId.
  if (id == kNoEntryId) return AlarmEditorTarget{};
  // An id no alarm holds yields nullopt, and OpenAlarmEditor then opens nothing.
  if (!IndexOfEntry(data.alarms, id)) return std::nullopt;
  return AlarmEditorTarget{AlarmEditorMode::kChange, id};
}

TimeOfDay CarriedTimeOfDay(int32_t hour, int32_t minute) {
  // FloorMod keeps the total in 0 up to kMinutesPerDay even for negative input. For example, 24:00
  // gives 1440, wraps to 0, and splits to 0:00.
  const int64_t total = FloorMod(MinuteOfDay(hour, minute), kMinutesPerDay);
  return {static_cast<int>(total / kMinutesPerHour), static_cast<int>(total % kMinutesPerHour)};
}

AlarmEditorFields InitialAlarmFields(const AppData& data, AlarmEditorTarget target, const LocalTime& now) {
  AlarmEditorFields fields;
  const std::optional<std::size_t> changed = ChangedAlarm(data, target);
  // Add mode, or a changed alarm that no longer exists, gets the current hour and minute with an
  // empty name and no boxes ticked.
  if (!changed) {
    fields.hour = now.hour;
    fields.minute = now.minute;
    return fields;
  }
  const AlarmEntry& alarm = data.alarms[*changed];
  const TimeOfDay time = CarriedTimeOfDay(alarm.hour, alarm.minute);
  fields.hour = time.hour;
  fields.minute = time.minute;
  fields.name = alarm.name;
  // Starts from the stored enabled flag, but the loop below clears it as soon as one weekday is
  // ticked. So an enabled alarm with Tuesday set opens with only Tuesday ticked.
  fields.oneOff = alarm.enabled != 0;
  for (int day = 0; day < 7; ++day) {
    fields.weekdays[day] = alarm.weekdays[day] != 0;
    if (fields.weekdays[day]) fields.oneOff = false;
  }
  return fields;
}

void SetOneOff(AlarmEditorFields& fields, bool checked) {
  fields.oneOff = checked;
  // Ticking one-off clears all seven days; unticking it ticks all seven.
  fields.weekdays.fill(!checked);
}

void SetWeekday(AlarmEditorFields& fields, int weekday, bool checked) {
  // An index outside 0 to 6 is ignored.
  if (weekday < 0 || weekday >= 7) return;
  fields.weekdays[weekday] = checked;
  // Unticking a day leaves oneOff as it is, so every box may end up unticked.
  if (checked) fields.oneOff = false;
}

EditorOutcome ConfirmAlarm(AppData& data, DataFile& file, AlarmEditorTarget target,
                           const AlarmEditorFields& opened, const AlarmEditorFields& fields,
                           EditorPrompts& prompts) {
  // Clamped first, so both the duplicate check and the stored alarm use an in-range time.
  const int hour = std::clamp(fields.hour, kHourRange.lowest, kHourRange.highest);
  const int minute = std::clamp(fields.minute, kMinuteRange.lowest, kMinuteRange.highest);
  const std::optional<std::size_t> changed = ChangedAlarm(data, target);
  // The no-change test compares the unclamped fields against `opened`. A changed alarm that has
  // vanished also closes without a write.
  if (target.mode == AlarmEditorMode::kChange && (!changed || fields == opened)) return EditorOutcome::kClose;
  if (IsDuplicate(data, changed, MinuteOfDay(hour, minute))) {
    prompts.ShowError(kDuplicateTime);
    return EditorOutcome::kStayOpen;
  }
  // The name is checked and stored in its cut, storable form.
  const std::u16string name(NameThatFits(StorableName(fields.name)));
  if (const auto refusal = NameRefusal(name, file.Encoding())) {
    prompts.ShowError(*refusal);
    return EditorOutcome::kStayOpen;
  }
  // A new alarm goes to the front. `changed` is nullopt in add mode, so value_or(0) below picks
  // that new entry.
  if (target.mode == AlarmEditorMode::kAdd) data.alarms.insert(data.alarms.begin(), AlarmEntry{});
  AlarmEntry& alarm = data.alarms[changed.value_or(0)];
  alarm.hour = hour;
  alarm.minute = minute;
  alarm.name = name;
  bool anyWeekday = false;
  for (int day = 0; day < 7; ++day) {
    alarm.weekdays[day] = fields.weekdays[day] ? 1 : 0;
    anyWeekday = anyWeekday || fields.weekdays[day];
  }
  // Stored as disabled when no weekday and no one-off is ticked.
  alarm.enabled = anyWeekday || fields.oneOff ? 1 : 0;
  SaveAlarms(data, file);
  return EditorOutcome::kClose;
}

EditorOutcome DeleteAlarm(AppData& data, DataFile& file, AlarmEditorTarget target, EditorPrompts& prompts) {
  // With nothing to delete, the dialog closes without asking.
  if (!ChangedAlarm(data, target)) return EditorOutcome::kClose;
  // Answering no keeps the dialog open.
  if (!prompts.AskYesNo(kDeleteQuestion)) return EditorOutcome::kStayOpen;
  // Asked again: the list may have changed while the question was open.
  const std::optional<std::size_t> changed = ChangedAlarm(data, target);
  if (!changed) return EditorOutcome::kClose;
  data.alarms.erase(data.alarms.begin() + static_cast<std::ptrdiff_t>(*changed));
  SaveAlarms(data, file);
  return EditorOutcome::kClose;
}

}  // namespace tockle
