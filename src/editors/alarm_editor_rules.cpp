// The alarm editor's rules, free of any window: the dialog only binds its boxes to them.
#include "editors/alarm_editor_rules.h"

#include <algorithm>

#include "calendar/time_units.h"
#include "core/app_data_file.h"
#include "core/gbk_text.h"

namespace tockle {
namespace {

constexpr std::u16string_view kDuplicateTime = u"闹钟时间已经存在，请重新修改。";
constexpr std::u16string_view kDeleteQuestion = u"你要删除此闹钟吗？";

long long MinuteOfDay(long long hour, long long minute) { return hour * kMinutesPerHour + minute; }

bool IsDuplicate(const AppData& data, AlarmEditorTarget target, long long minuteOfDay) {
  for (std::size_t i = 0; i < data.alarms.size(); ++i) {
    if (target.mode == AlarmEditorMode::kChange && static_cast<int>(i) == target.index) continue;
    if (MinuteOfDay(data.alarms[i].hour, data.alarms[i].minute) == minuteOfDay) return true;
  }
  return false;
}

bool NamesAnAlarm(const AppData& data, AlarmEditorTarget target) {
  return target.mode == AlarmEditorMode::kChange && target.index >= 0 &&
         target.index < static_cast<int>(data.alarms.size());
}

}  // namespace

std::optional<AlarmEditorTarget> AlarmEditorTargetFor(int entry, std::size_t alarmCount) {
  if (entry == kNewEntry) return AlarmEditorTarget{AlarmEditorMode::kAdd, -1};
  if (entry < 0 || entry >= static_cast<int>(alarmCount)) return std::nullopt;
  return AlarmEditorTarget{AlarmEditorMode::kChange, entry};
}

TimeOfDay CarriedTimeOfDay(int32_t hour, int32_t minute) {
  const int64_t total = FloorMod(MinuteOfDay(hour, minute), kMinutesPerDay);
  return {static_cast<int>(total / kMinutesPerHour), static_cast<int>(total % kMinutesPerHour)};
}

AlarmEditorFields InitialAlarmFields(const AppData& data, AlarmEditorTarget target, const LocalTime& now) {
  AlarmEditorFields fields;
  if (!NamesAnAlarm(data, target)) {
    fields.hour = now.hour;
    fields.minute = now.minute;
    return fields;
  }
  const AlarmEntry& alarm = data.alarms[target.index];
  const TimeOfDay time = CarriedTimeOfDay(alarm.hour, alarm.minute);
  fields.hour = time.hour;
  fields.minute = time.minute;
  fields.name = GbkToUtf16(alarm.name);
  fields.oneOff = alarm.enabled != 0;
  for (int day = 0; day < 7; ++day) {
    fields.weekdays[day] = alarm.weekdays[day] != 0;
    if (fields.weekdays[day]) fields.oneOff = false;
  }
  return fields;
}

void SetOneOff(AlarmEditorFields& fields, bool checked) {
  fields.oneOff = checked;
  fields.weekdays.fill(!checked);
}

void SetWeekday(AlarmEditorFields& fields, int weekday, bool checked) {
  if (weekday < 0 || weekday >= 7) return;
  fields.weekdays[weekday] = checked;
  if (checked) fields.oneOff = false;
}

EditorOutcome ConfirmAlarm(AppData& data, DataFile& file, AlarmEditorTarget target,
                           const AlarmEditorFields& fields, EditorPrompts& prompts) {
  const int hour = std::clamp(fields.hour, kHourRange.lowest, kHourRange.highest);
  const int minute = std::clamp(fields.minute, kMinuteRange.lowest, kMinuteRange.highest);
  if (target.mode == AlarmEditorMode::kChange && !NamesAnAlarm(data, target)) return EditorOutcome::kClose;
  if (IsDuplicate(data, target, MinuteOfDay(hour, minute))) {
    prompts.ShowError(kDuplicateTime);
    return EditorOutcome::kStayOpen;
  }
  if (target.mode == AlarmEditorMode::kAdd) data.alarms.insert(data.alarms.begin(), AlarmEntry{});
  AlarmEntry& alarm = data.alarms[target.mode == AlarmEditorMode::kAdd ? 0 : target.index];
  alarm.hour = hour;
  alarm.minute = minute;
  alarm.name = CutToBytes(Utf16ToGbk(fields.name), kNameBytes);
  bool anyWeekday = false;
  for (int day = 0; day < 7; ++day) {
    alarm.weekdays[day] = fields.weekdays[day] ? 1 : 0;
    anyWeekday = anyWeekday || fields.weekdays[day];
  }
  alarm.enabled = anyWeekday || fields.oneOff ? 1 : 0;
  SaveAlarms(data, file);
  return EditorOutcome::kClose;
}

EditorOutcome DeleteAlarm(AppData& data, DataFile& file, AlarmEditorTarget target, EditorPrompts& prompts) {
  if (!NamesAnAlarm(data, target)) return EditorOutcome::kClose;
  if (!prompts.AskYesNo(kDeleteQuestion)) return EditorOutcome::kStayOpen;
  data.alarms.erase(data.alarms.begin() + target.index);
  SaveAlarms(data, file);
  return EditorOutcome::kClose;
}

}  // namespace tockle
