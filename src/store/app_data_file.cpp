// The one start-time load of AppData and the list saves.
#include "store/app_data_file.h"

#include <algorithm>

#include "calendar/date_value.h"
#include "calendar/reminder_dates.h"
#include "core/gbk_text.h"
#include "core/list_values.h"
#include "core/settings.h"
#include "core/settings_keys.h"

namespace tockle {
namespace {

// Five alarms at these hours stand in when the alarm section holds no line that parses.
constexpr int32_t kDefaultAlarmHours[] = {12, 14, 16, 18, 20};
// Countdown lengths in seconds, used only when the countdown section has no lines at all.
constexpr int32_t kDefaultCountdownSeconds[] = {600, 180, 60, 30, 1};
// The highest page index kept; LoadPage clamps the stored page into 0 to 5.
constexpr int32_t kLastPage = 5;

// Section names are written here as Unicode and handed to the file as GBK bytes.
std::string Section(std::u16string_view name) { return Utf16ToGbk(name); }

std::string AlarmSection() { return Section(u"闹钟"); }
std::string StopwatchSection() { return Section(u"秒表"); }
std::string CountdownSection() { return Section(u"计时"); }
std::string BirthdaySection() { return Section(u"生日"); }
std::string ScheduleSection() { return Section(u"日程"); }

// The stopwatch and countdown loads parse every line and drop none, so their syntaxes accept every
// line too.
bool AnyLine(std::u16string_view) { return true; }

bool HoldsAlarm(std::u16string_view line) { return ParseAlarm(line).has_value(); }
// Dereferences the parse, so the line must hold an alarm; kAlarmSyntax pairs it with HoldsAlarm.
std::u16string AlarmWrittenFor(std::u16string_view line) { return FormatAlarm(*ParseAlarm(line)); }
std::u16string StopwatchTimeWrittenFor(std::u16string_view line) {
  return FormatStopwatchTime(ParseStopwatchTime(line));
}
std::u16string CountdownWrittenFor(std::u16string_view line) { return FormatCountdown(ParseCountdown(line)); }
bool HoldsBirthday(std::u16string_view line) { return ParseBirthday(line).has_value(); }
std::u16string BirthdayWrittenFor(std::u16string_view line) { return FormatBirthday(*ParseBirthday(line)); }
bool HoldsSchedule(std::u16string_view line) { return ParseSchedule(line).has_value(); }
std::u16string ScheduleWrittenFor(std::u16string_view line) { return FormatSchedule(*ParseSchedule(line)); }

// Each syntax pairs a test of whether a line holds an entry with that line rewritten by the list's
// formatter, and is handed to WriteList along with the section's new values.
constexpr ListSyntax kAlarmSyntax{HoldsAlarm, AlarmWrittenFor};
constexpr ListSyntax kStopwatchSyntax{AnyLine, StopwatchTimeWrittenFor};
constexpr ListSyntax kCountdownSyntax{AnyLine, CountdownWrittenFor};
constexpr ListSyntax kBirthdaySyntax{HoldsBirthday, BirthdayWrittenFor};
constexpr ListSyntax kScheduleSyntax{HoldsSchedule, ScheduleWrittenFor};

// One entry per line whatever the line holds; the parse function alone decides what a malformed
// line becomes.
template <typename Entry, typename Parse>
std::vector<Entry> ParseLines(const std::vector<std::u16string>& lines, Parse parse) {
  std::vector<Entry> entries;
  entries.reserve(lines.size());
  for (const auto& line : lines) entries.push_back(parse(line));
  return entries;
}

// Lines without an entry in them stay in the file and out of the list.
template <typename Entry, typename Parse>
std::vector<Entry> ParseEntryLines(const std::vector<std::u16string>& lines, Parse parse) {
  std::vector<Entry> entries;
  entries.reserve(lines.size());
  for (const auto& line : lines) {
    if (std::optional<Entry> entry = parse(line)) entries.push_back(std::move(*entry));
  }
  return entries;
}

// A GBK file's names keep their 49 bytes; the Unicode files hold names whole.
template <typename Entry>
void CutNamesOfGbkFile(std::vector<Entry>& entries, const DataFileSnapshot& file) {
  if (file.Encoding() != FileEncoding::kGbk) return;
  for (auto& entry : entries) {
    const std::string gbk = Utf16ToGbk(entry.name);
    // Only names longer than kNameBytes in GBK are touched; the cut bytes are decoded back to
    // Unicode.
    if (gbk.size() > kNameBytes) entry.name = GbkToUtf16(CutToBytes(gbk, kNameBytes));
  }
}

template <typename Entry, typename Format>
std::vector<std::u16string> FormatAll(const std::vector<Entry>& entries, Format format) {
  std::vector<std::u16string> values;
  values.reserve(entries.size());
  for (const auto& entry : entries) values.push_back(format(entry));
  return values;
}

std::vector<AlarmEntry> LoadAlarms(const DataFileSnapshot& file) {
  std::vector<AlarmEntry> alarms =
      ParseEntryLines<AlarmEntry>(file.ReadSectionLines(AlarmSection()), ParseAlarm);
  // Defaults apply only when no line parsed, so a section holding nothing but unreadable lines
  // also gets the five default alarms.
  if (!alarms.empty()) {
    CutNamesOfGbkFile(alarms, file);
    return alarms;
  }
  // Each default sets only the hour; every other field keeps AlarmEntry's default and there is no
  // name to cut.
  for (const int32_t hour : kDefaultAlarmHours) {
    AlarmEntry alarm;
    alarm.hour = hour;
    alarms.push_back(alarm);
  }
  return alarms;
}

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
  // Unlike alarms, countdowns fall back to defaults only on an empty section; any present line
  // goes through ParseCountdown.
  if (!lines.empty()) return ParseLines<CountdownEntry>(lines, ParseCountdown);
  std::vector<CountdownEntry> countdowns;
  for (const int32_t seconds : kDefaultCountdownSeconds) countdowns.push_back({seconds});
  return countdowns;
}

int32_t LoadPage(const DataFileSnapshot& file) {
  // A stored page of 9 becomes 5 and -1 becomes 0.
  return std::clamp<int32_t>(ReadLastPage(file), 0, kLastPage);
}

// The autostart option is not taken from the file but set from whether the shortcut exists,
// overriding any stored value.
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

std::u16string UnsavedDataFileMessage(std::u16string_view path) {
  std::u16string message = u"无法保存数据文件：\r\n";
  message += path;
  message += u"\r\n\r\n它可能是只读的，或者磁盘已满。这次的改动仍在程序中，下次保存成功时会写入文件。";
  return message;
}

void LoadAppData(AppData& data, DataFile& dataFile, const Clock& clock, StartupEffects& effects) {
  // One read of the file serves every section and key; nothing writes it during the load.
  const DataFileSnapshot file = dataFile.Open();
  // Built-in settings go in first, so keys the file lacks keep their defaults.
  data.settings = BuiltInSettings();
  LoadSettings(data.settings, file);
  // The effects run after the options are loaded, so they see the file's values, and before the
  // lists.
  ApplyStartupEffects(data.settings, dataFile, effects);

  data.alarms = LoadAlarms(file);
  data.stopwatch = LoadStopwatch(file, clock);
  data.countdowns = LoadCountdowns(file);

  // Today is read once and shared, so birthdays and schedules are both measured against the same
  // date.
  const LocalTime now = clock.Now();
  const DateValue today = DateFromYmd(now.year, now.month, now.day);
  data.birthdays = ParseEntryLines<BirthdayEntry>(file.ReadSectionLines(BirthdaySection()), ParseBirthday);
  CutNamesOfGbkFile(data.birthdays, file);
  UpdateBirthdayDates(data.birthdays, today);
  SortBirthdays(data.birthdays);
  data.schedules = ParseEntryLines<ScheduleEntry>(file.ReadSectionLines(ScheduleSection()), ParseSchedule);
  CutNamesOfGbkFile(data.schedules, file);
  UpdateScheduleDates(data.schedules, today);
  SortSchedules(data.schedules);

  data.page = LoadPage(file);
  // Neither is read from the file: each run begins with the running index at -1 and its start at
  // 0.
  data.runningIndex = -1;
  data.runStart = 0;
  // Reported last, once, after every default is in memory and the window is placed.
  if (dataFile.WritesRefused()) effects.ReportUnreadableDataFile(UnreadableDataFileMessage(dataFile.Path()));
}

void SaveAlarms(const AppData& data, DataFile& file) {
  // Each save formats the whole list afresh and replaces the section's lines with it.
  file.WriteList(AlarmSection(), FormatAll(data.alarms, FormatAlarm), kAlarmSyntax);
}

void SaveStopwatch(const AppData& data, DataFile& file) {
  file.WriteList(StopwatchSection(), FormatAll(data.stopwatch.times, FormatStopwatchTime), kStopwatchSyntax);
}

void SaveCountdowns(const AppData& data, DataFile& file) {
  file.WriteList(CountdownSection(), FormatAll(data.countdowns, FormatCountdown), kCountdownSyntax);
}

void SaveBirthdays(const AppData& data, DataFile& file) {
  file.WriteList(BirthdaySection(), FormatAll(data.birthdays, FormatBirthday), kBirthdaySyntax);
}

void SaveSchedules(const AppData& data, DataFile& file) {
  file.WriteList(ScheduleSection(), FormatAll(data.schedules, FormatSchedule), kScheduleSyntax);
}

}  // namespace tockle
