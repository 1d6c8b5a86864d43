// The one start-time load of AppData and the list saves.
#include "core/app_data_file.h"

#include <algorithm>

#include "calendar/date_value.h"
#include "calendar/reminder_dates.h"
#include "core/gbk_text.h"
#include "core/list_values.h"
#include "core/settings.h"
#include "core/settings_keys.h"

namespace tockle {
namespace {

// Used only when the alarm section gives no lines: one alarm at each of these hours, at minute 0,
// left at AlarmEntry's defaults otherwise.
constexpr int32_t kDefaultAlarmHours[] = {12, 14, 16, 18, 20};
// Countdown lengths in seconds, used only when the countdown section gives no lines.
constexpr int32_t kDefaultCountdownSeconds[] = {600, 180, 60, 30, 1};
// The saved page is clamped to 0 through kLastPage, so a garbled value still opens a real page.
constexpr int32_t kLastPage = 5;

// Section names are handed to the data file as GBK bytes, converted from the UTF-16 literal on
// each call.
std::string Section(std::u16string_view name) { return Utf16ToGbk(name); }

std::string AlarmSection() { return Section(u"闹钟"); }
std::string StopwatchSection() { return Section(u"秒表"); }
std::string CountdownSection() { return Section(u"计时"); }
std::string BirthdaySection() { return Section(u"生日"); }
std::string ScheduleSection() { return Section(u"日程"); }

// One entry per line, in the file's order; parse is called once for each line and must give an
// entry for it.
template <typename Entry, typename Parse>
std::vector<Entry> ParseLines(const std::vector<std::u16string>& lines, Parse parse) {
  std::vector<Entry> entries;
  entries.reserve(lines.size());
  for (const auto& line : lines) entries.push_back(parse(line));
  return entries;
}

// Whenever the section yields no lines, missing or empty, the default alarms are used instead.
std::vector<AlarmEntry> LoadAlarms(const DataFileSnapshot& file) {
  const auto lines = file.ReadSectionLines(AlarmSection());
  if (!lines.empty()) return ParseLines<AlarmEntry>(lines, ParseAlarm);
  std::vector<AlarmEntry> alarms;
  for (const int32_t hour : kDefaultAlarmHours) {
    AlarmEntry alarm;
    alarm.hour = hour;
    alarms.push_back(alarm);
  }
  return alarms;
}

// Unlike alarms and countdowns, the stopwatch has no defaults, so times may load empty.
StopwatchState LoadStopwatch(const DataFileSnapshot& file, const Clock& clock) {
  StopwatchState stopwatch;
  stopwatch.times = ParseLines<uint32_t>(file.ReadSectionLines(StopwatchSection()), ParseStopwatchTime);
  if (ReadStopwatchRunning(file)) {
    // 0 means stopped, so a counter that happens to read 0 must not stop it.
    stopwatch.startMark = std::max<uint32_t>(clock.Milliseconds(), 1);
  }
  return stopwatch;
}

std::vector<CountdownEntry> LoadCountdowns(const DataFileSnapshot& file) {
  const auto lines = file.ReadSectionLines(CountdownSection());
  if (!lines.empty()) return ParseLines<CountdownEntry>(lines, ParseCountdown);
  std::vector<CountdownEntry> countdowns;
  for (const int32_t seconds : kDefaultCountdownSeconds) countdowns.push_back({seconds});
  return countdowns;
}

int32_t LoadPage(const DataFileSnapshot& file) {
  return std::clamp<int32_t>(ReadLastPage(file), 0, kLastPage);
}

// Runs after LoadSettings so it acts on the loaded options; the autostart option is overwritten
// with whether the shortcut actually exists.
void ApplyStartupEffects(AppSettings& settings, const DataFile& file, StartupEffects& effects) {
  effects.ShowTrayIcon(OptionOn(settings, kOptionTrayIcon));
  if (OptionOn(settings, kOptionTimeCheck)) effects.StartTimeCheck();
  SetOptionState(settings, kOptionAutostart, effects.AutostartShortcutExists());
  effects.PlaceWindow(settings, file);
}

}  // namespace

std::u16string UnreadableDataFileMessage(std::u16string_view path) {
  std::u16string message = u"无法读取数据文件：\r\n";
  message += path;
  message += u"\r\n\r\n程序以默认内容运行，本次运行中的更改不会保存到这个文件。";
  return message;
}

// Settings come first because the startup effects read them; the birthday and schedule lists share
// one today, so their day counts agree.
void LoadAppData(AppData& data, DataFile& dataFile, const Clock& clock, StartupEffects& effects) {
  // One read of the file serves every section and key; nothing writes it during the load.
  const DataFileSnapshot file = dataFile.Open();
  data.settings = BuiltInSettings();
  LoadSettings(data.settings, file);
  ApplyStartupEffects(data.settings, dataFile, effects);

  data.alarms = LoadAlarms(file);
  data.stopwatch = LoadStopwatch(file, clock);
  data.countdowns = LoadCountdowns(file);

  const LocalTime now = clock.Now();
  const DateValue today = DateFromYmd(now.year, now.month, now.day);
  data.birthdays = ParseLines<BirthdayEntry>(file.ReadSectionLines(BirthdaySection()), ParseBirthday);
  UpdateBirthdayDates(data.birthdays, today);
  SortBirthdays(data.birthdays);
  data.schedules = ParseLines<ScheduleEntry>(file.ReadSectionLines(ScheduleSection()), ParseSchedule);
  UpdateScheduleDates(data.schedules, today);
  SortSchedules(data.schedules);

  data.page = LoadPage(file);
  // The running countdown is not stored, so every load starts with none running.
  data.runningIndex = -1;
  data.runStart = 0;
  // Reported last, after the defaults and whatever could be read are in place.
  if (dataFile.WritesRefused()) effects.ReportUnreadableDataFile(UnreadableDataFileMessage(dataFile.Path()));
}

// Each save rewrites only its own section of the file.
void SaveAlarms(const AppData& data, DataFile& file) {
  file.WriteList(AlarmSection(), FormatAlarms(data.alarms));
}

void SaveStopwatch(const AppData& data, DataFile& file) {
  file.WriteList(StopwatchSection(), FormatStopwatchTimes(data.stopwatch.times));
}

void SaveCountdowns(const AppData& data, DataFile& file) {
  file.WriteList(CountdownSection(), FormatCountdowns(data.countdowns));
}

void SaveBirthdays(const AppData& data, DataFile& file) {
  file.WriteList(BirthdaySection(), FormatBirthdays(data.birthdays));
}

void SaveSchedules(const AppData& data, DataFile& file) {
  file.WriteList(ScheduleSection(), FormatSchedules(data.schedules));
}

}  // namespace tockle
