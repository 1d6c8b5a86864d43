// Formatting and parsing of alarm, stopwatch, countdown, birthday and schedule values.
#include "core/list_values.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/gbk_text.h"
#include "core/repeat_rule_texts.h"

namespace tockle {
namespace {

constexpr std::u16string_view kWeekdayChars = u"一二三四五六日";
constexpr std::u16string_view kYes = u"是";
constexpr std::u16string_view kGregorianText = u"公历";
constexpr std::u16string_view kLunarText = u"农历";
constexpr std::u16string_view kLeapMark = u"闰";
constexpr int kBirthdayParts = 4;
constexpr int kScheduleParts = 5;
// The advance is the single byte after "提前" (four GBK bytes).
constexpr std::size_t kAdvanceDigitByte = 4;
constexpr int64_t kNumberCap = int64_t{1} << 40;

// The marker texts in GBK, converted once per save rather than once per entry.
struct GbkMarkers {
  std::string hour = Utf16ToGbk(u"时");
  std::string minute = Utf16ToGbk(u"分");
  std::array<std::string, 7> weekdays;
  std::string yes = Utf16ToGbk(kYes);
  std::string no = Utf16ToGbk(u"否");
  std::string gregorian = Utf16ToGbk(kGregorianText);
  std::string lunar = Utf16ToGbk(kLunarText);
  std::string year = Utf16ToGbk(u"年");
  std::string leap = Utf16ToGbk(kLeapMark);
  std::string month = Utf16ToGbk(u"月");
  std::string day = Utf16ToGbk(u"日");
  std::string advanceHead = Utf16ToGbk(u"|提前");
  std::string advanceTail = Utf16ToGbk(u"天提醒");
  std::array<std::string, 4> repeats;

  GbkMarkers() {
    for (std::size_t i = 0; i < weekdays.size(); ++i) weekdays[i] = Utf16ToGbk(kWeekdayChars.substr(i, 1));
    for (std::size_t i = 0; i < repeats.size(); ++i) repeats[i] = Utf16ToGbk(kRepeatRuleTexts[i]);
  }
};

int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::u16string_view AfterFirstEquals(std::u16string_view line) {
  const auto equals = line.find(u'=');
  return equals == std::u16string_view::npos ? line : line.substr(equals + 1);
}

// "Take the number before `marker`": the field keeps 0 when the marker is missing.
int32_t TakeNumberBefore(std::u16string_view& rest, std::u16string_view marker) {
  const auto at = rest.find(marker);
  if (at == std::u16string_view::npos) return 0;
  const int32_t number = ReadInt32(rest.substr(0, at));
  rest.remove_prefix(at + marker.size());
  return number;
}

// Drops up to and including the next "|"; gives the text before it, or nothing.
bool TakeUpToBar(std::u16string_view& rest, std::u16string_view& before) {
  const auto bar = rest.find(u'|');
  if (bar == std::u16string_view::npos) return false;
  before = rest.substr(0, bar);
  rest.remove_prefix(bar + 1);
  return true;
}

std::string NameFrom(std::u16string_view text) { return CutToBytes(Utf16ToGbk(text), kNameBytes); }

std::vector<std::u16string_view> SplitAtBars(std::u16string_view text) {
  std::vector<std::u16string_view> parts;
  for (;;) {
    const auto bar = text.find(u'|');
    parts.push_back(text.substr(0, bar));
    if (bar == std::u16string_view::npos) return parts;
    text.remove_prefix(bar + 1);
  }
}

int32_t AdvanceDigit(std::u16string_view part) {
  const std::string gbk = Utf16ToGbk(part);
  if (gbk.size() <= kAdvanceDigitByte) return 0;
  const char digit = gbk[kAdvanceDigitByte];
  return (digit >= '0' && digit <= '9') ? digit - '0' : 0;
}

void ParseDateParts(BirthdayEntry& entry, std::u16string_view calendar, std::u16string_view date,
                    std::u16string_view advance) {
  entry.calendarKind = calendar == kGregorianText ? kGregorian : kLunar;
  entry.year = TakeNumberBefore(date, u"年");
  if (date.starts_with(kLeapMark)) {
    entry.calendarKind = kLunarLeap;
    date.remove_prefix(kLeapMark.size());
  }
  entry.month = TakeNumberBefore(date, u"月");
  entry.day = TakeNumberBefore(date, u"日");
  entry.hour = TakeNumberBefore(date, u"时");
  entry.minute = TakeNumberBefore(date, u"分");
  entry.advanceDays = AdvanceDigit(advance);
}

// The fixed fields are taken from the end, so a name holding "|" stays whole
// instead of pushing its pieces into the date fields.
BirthdayEntry ParseDatedEntry(std::u16string_view line, int fixedParts) {
  BirthdayEntry entry;
  const std::u16string_view value = AfterFirstEquals(line);
  if (value.empty()) return entry;
  const auto parts = SplitAtBars(value);
  if (parts.size() < static_cast<std::size_t>(fixedParts)) {
    entry.name = NameFrom(parts[0]);
    return entry;
  }
  const std::size_t first = parts.size() - fixedParts + 1;
  const std::size_t nameEnd = parts[first].data() - value.data() - 1;
  entry.name = NameFrom(value.substr(0, nameEnd));
  ParseDateParts(entry, parts[first], parts[first + 1], parts[first + 2]);
  return entry;
}

void AppendNumber(std::string& out, int64_t number) { out += std::to_string(number); }

std::string FormatDated(const BirthdayEntry& entry, const GbkMarkers& markers) {
  std::string value = entry.name;
  value += '|';
  value += entry.calendarKind == kGregorian ? markers.gregorian : markers.lunar;
  value += '|';
  AppendNumber(value, entry.year);
  value += markers.year;
  if (entry.calendarKind == kLunarLeap) value += markers.leap;
  AppendNumber(value, entry.month);
  value += markers.month;
  AppendNumber(value, entry.day);
  value += markers.day;
  AppendNumber(value, entry.hour);
  value += markers.hour;
  AppendNumber(value, entry.minute);
  value += markers.minute;
  value += markers.advanceHead;
  AppendNumber(value, entry.advanceDays);
  value += markers.advanceTail;
  return value;
}

}  // namespace

int64_t ReadNumber(std::u16string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == u' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) negative = text[pos++] == u'-';
  int64_t number = 0;
  for (; pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9'; ++pos) {
    number = std::min(number * 10 + (text[pos] - u'0'), kNumberCap);
  }
  return negative ? -number : number;
}

int32_t ReadInt32(std::u16string_view text) { return ClampToInt32(ReadNumber(text)); }

std::vector<std::string> FormatAlarms(const std::vector<AlarmEntry>& alarms) {
  const GbkMarkers markers;
  std::vector<std::string> values;
  values.reserve(alarms.size());
  for (const auto& alarm : alarms) {
    std::string value =
        std::to_string(alarm.hour) + markers.hour + std::to_string(alarm.minute) + markers.minute;
    value += '|';
    for (std::size_t day = 0; day < alarm.weekdays.size(); ++day) {
      if (alarm.weekdays[day] != 0) value += markers.weekdays[day];
    }
    value += '|';
    value += alarm.enabled != 0 ? markers.yes : markers.no;
    value += '|';
    value += alarm.name;
    values.push_back(std::move(value));
  }
  return values;
}

std::vector<std::string> FormatStopwatchTimes(const std::vector<uint32_t>& times) {
  std::vector<std::string> values;
  values.reserve(times.size());
  for (const uint32_t time : times) values.push_back(std::to_string(time));
  return values;
}

std::vector<std::string> FormatCountdowns(const std::vector<CountdownEntry>& countdowns) {
  std::vector<std::string> values;
  values.reserve(countdowns.size());
  for (const auto& countdown : countdowns) values.push_back(std::to_string(countdown.seconds));
  return values;
}

std::vector<std::string> FormatBirthdays(const std::vector<BirthdayEntry>& birthdays) {
  const GbkMarkers markers;
  std::vector<std::string> values;
  values.reserve(birthdays.size());
  for (const auto& birthday : birthdays) values.push_back(FormatDated(birthday, markers));
  return values;
}

std::vector<std::string> FormatSchedules(const std::vector<ScheduleEntry>& schedules) {
  const GbkMarkers markers;
  std::vector<std::string> values;
  values.reserve(schedules.size());
  for (const auto& schedule : schedules) {
    // A rule outside the four (the editor's "nothing chosen" is -1) is stored as once.
    const bool known = schedule.repeatRule >= kRepeatOnce && schedule.repeatRule <= kRepeatWeekly;
    values.push_back(FormatDated(schedule, markers) + '|' +
                     markers.repeats[known ? schedule.repeatRule : kRepeatOnce]);
  }
  return values;
}

AlarmEntry ParseAlarm(std::u16string_view line) {
  AlarmEntry alarm;
  std::u16string_view rest = AfterFirstEquals(line);
  alarm.hour = TakeNumberBefore(rest, u"时");
  alarm.minute = TakeNumberBefore(rest, u"分");
  std::u16string_view field;
  TakeUpToBar(rest, field);
  if (TakeUpToBar(rest, field)) {
    for (std::size_t day = 0; day < kWeekdayChars.size(); ++day) {
      alarm.weekdays[day] = field.find(kWeekdayChars[day]) != std::u16string_view::npos ? 1 : 0;
    }
  }
  if (TakeUpToBar(rest, field)) alarm.enabled = field == kYes ? -1 : 0;
  alarm.name = NameFrom(rest);
  return alarm;
}

uint32_t ParseStopwatchTime(std::u16string_view line) {
  return static_cast<uint32_t>(
      std::clamp<int64_t>(ReadNumber(AfterFirstEquals(line)), 0, std::numeric_limits<uint32_t>::max()));
}

CountdownEntry ParseCountdown(std::u16string_view line) { return {ReadInt32(AfterFirstEquals(line))}; }

BirthdayEntry ParseBirthday(std::u16string_view line) { return ParseDatedEntry(line, kBirthdayParts); }

ScheduleEntry ParseSchedule(std::u16string_view line) {
  ScheduleEntry schedule = ParseDatedEntry(line, kScheduleParts);
  const auto parts = SplitAtBars(AfterFirstEquals(line));
  if (parts.size() < static_cast<std::size_t>(kScheduleParts)) return schedule;
  const auto rule = std::find(kRepeatRuleTexts.begin(), kRepeatRuleTexts.end(), parts.back());
  if (rule != kRepeatRuleTexts.end()) {
    schedule.repeatRule = static_cast<int32_t>(rule - kRepeatRuleTexts.begin());
  }
  return schedule;
}

}  // namespace tockle
