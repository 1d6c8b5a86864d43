// Formatting and parsing of alarm, stopwatch, countdown, birthday and schedule values.
#include "core/list_values.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "core/repeat_rule_texts.h"

namespace tockle {
namespace {

// Index i is the character for alarm.weekdays[i], both when FormatAlarm writes the weekday field
// and when ParseAlarm searches it.
constexpr std::u16string_view kWeekdayChars = u"一二三四五六日";
constexpr std::u16string_view kYes = u"是";
constexpr std::u16string_view kNo = u"否";
constexpr std::u16string_view kGregorianText = u"公历";
constexpr std::u16string_view kLunarText = u"农历";
constexpr std::u16string_view kLeapMark = u"闰";
// The fields after the key: name, calendar, date and advance for a birthday; a schedule adds its
// repeat text as a fifth.
constexpr std::size_t kBirthdayParts = 4;
constexpr std::size_t kScheduleParts = 5;
constexpr std::u16string_view kAdvanceHead = u"提前";
// Digit runs saturate at 2^40 (1099511627776), so number * 10 + 9 stays far below the int64 limit;
// a 20-digit run reads as 1099511627776, and ReadInt32 then clamps it to 2147483647.
constexpr int64_t kNumberCap = int64_t{1} << 40;

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::u16string_view AfterFirstEquals(std::u16string_view line) {
  const auto equals = line.find(u'=');
  // A line without "=" is taken whole as the value.
  return equals == std::u16string_view::npos ? line : line.substr(equals + 1);
}

// "Take the number before `marker`": the field keeps 0 when the marker is missing.
int32_t TakeNumberBefore(std::u16string_view& rest, std::u16string_view marker) {
  const auto at = rest.find(marker);
  // With the marker missing, `rest` is left untouched so the later markers can still be found.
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

// Gives at least one part: "" gives one empty part and "a||b" gives "a", "" and "b"; the parts
// view `text`'s own characters, which ParseDatedEntry relies on to find where the name ends.
std::vector<std::u16string_view> SplitAtBars(std::u16string_view text) {
  std::vector<std::u16string_view> parts;
  for (;;) {
    const auto bar = text.find(u'|');
    parts.push_back(text.substr(0, bar));
    if (bar == std::u16string_view::npos) return parts;
    text.remove_prefix(bar + 1);
  }
}

// The single character after "提前"; a second digit is never read.
int32_t AdvanceDigit(std::u16string_view part) {
  if (!part.starts_with(kAdvanceHead) || part.size() <= kAdvanceHead.size()) return 0;
  const char16_t digit = part[kAdvanceHead.size()];
  return (digit >= u'0' && digit <= u'9') ? digit - u'0' : 0;
}

// Accepts the same leading spaces and sign that ReadNumber skips, so a true result means
// ReadNumber reads real digits rather than defaulting to 0.
bool StartsWithDigits(std::u16string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == u' ') ++pos;
  if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) ++pos;
  return pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9';
}

// Year, month and day each written in digits before their marker, and not all
// three 0: anything less names no day, and shown as one it would be a date in 1899.
bool HoldsADate(std::u16string_view date) {
  // ORing the three numbers is enough for the not-all-zero test: 0年0月0日 fails, 2024年0月0日 passes.
  int32_t sum = 0;
  for (const std::u16string_view marker : {u"年", u"月", u"日"}) {
    const auto at = date.find(marker);
    if (at == std::u16string_view::npos) return false;
    std::u16string_view number = date.substr(0, at);
    // A leap month is written with 闰 before its digits, so the mark is skipped before the digit
    // test.
    if (marker == u"月" && number.starts_with(kLeapMark)) number.remove_prefix(kLeapMark.size());
    if (!StartsWithDigits(number)) return false;
    sum |= ReadInt32(number);
    date.remove_prefix(at + marker.size());
  }
  return sum != 0;
}

void ParseDateParts(BirthdayEntry& entry, std::u16string_view calendar, std::u16string_view date,
                    std::u16string_view advance) {
  // Any calendar text other than exactly 公历 is read as lunar.
  entry.calendarKind = calendar == kGregorianText ? kGregorian : kLunar;
  entry.year = TakeNumberBefore(date, u"年");
  // The leap mark stands right after 年, where FormatDated writes it: 2024年闰4月5日8时30分 gives a leap
  // lunar month 4, day 5, at 8:30.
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
// instead of pushing its pieces into the date fields. A line with one field more
// at its end reads from the front, as it always did, so a save keeps its date.
struct DatedLine {
  BirthdayEntry entry;
  std::u16string_view lastPart;  // where a schedule keeps its repeat text
};

// For a birthday (fixedParts 4), "a|b|公历|2024年1月2日0时0分|提前0天提醒" splits into 5 parts, so first is 2,
// the date is found at 3, and the name is "a|b".
std::optional<DatedLine> ParseDatedEntry(std::u16string_view line, std::size_t fixedParts) {
  const std::u16string_view value = AfterFirstEquals(line);
  const auto parts = SplitAtBars(value);
  if (parts.size() < fixedParts) return std::nullopt;
  std::size_t first = parts.size() - fixedParts + 1;
  // When the date's place counted from the end holds no date, the line is retried as exactly one
  // field too many, with the calendar at 1 and the date at 2.
  if (!HoldsADate(parts[first + 1])) {
    if (parts.size() != fixedParts + 1 || !HoldsADate(parts[2])) return std::nullopt;
    first = 1;
  }
  BirthdayEntry entry;
  // The calendar part's offset inside `value`, less the bar before it: the name is everything up
  // to that bar, bars included.
  const std::size_t nameEnd = parts[first].data() - value.data() - 1;
  entry.name = std::u16string(value.substr(0, nameEnd));
  ParseDateParts(entry, parts[first], parts[first + 1], parts[first + 2]);
  // For a birthday lastPart is the advance part; for a schedule it is the repeat text after it.
  return DatedLine{std::move(entry), parts[first + fixedParts - 2]};
}

void AppendNumber(std::u16string& out, int64_t number) {
  // to_string gives ASCII digits and a sign, each widened to one UTF-16 unit.
  const std::string digits = std::to_string(number);
  out.append(digits.begin(), digits.end());
}

// Writes, e.g., 生日|公历|2024年4月5日8时30分|提前3天提醒; a leap kind writes 农历 and puts 闰 before the month,
// which ParseDateParts reads back as kLunarLeap.
std::u16string FormatDated(const BirthdayEntry& entry) {
  std::u16string value = entry.name;
  value += u'|';
  value += entry.calendarKind == kGregorian ? kGregorianText : kLunarText;
  value += u'|';
  AppendNumber(value, entry.year);
  value += u'年';
  if (entry.calendarKind == kLunarLeap) value += kLeapMark;
  AppendNumber(value, entry.month);
  value += u'月';
  AppendNumber(value, entry.day);
  value += u'日';
  AppendNumber(value, entry.hour);
  value += u'时';
  AppendNumber(value, entry.minute);
  value += u"分|提前";
  AppendNumber(value, entry.advanceDays);
  value += u"天提醒";
  return value;
}

std::u16string Decimal(int64_t number) {
  std::u16string text;
  AppendNumber(text, number);
  return text;
}

}  // namespace

// " -12ab" gives -12, "+7" gives 7, and "abc" gives 0.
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

// Written as 7时5分|一三|是|name: no zero padding, one character per nonzero weekday, and the name last
// so it may hold bars.
std::u16string FormatAlarm(const AlarmEntry& alarm) {
  std::u16string value = Decimal(alarm.hour);
  value += u'时';
  AppendNumber(value, alarm.minute);
  value += u"分|";
  for (std::size_t day = 0; day < alarm.weekdays.size(); ++day) {
    if (alarm.weekdays[day] != 0) value += kWeekdayChars[day];
  }
  value += u'|';
  value += alarm.enabled != 0 ? kYes : kNo;
  value += u'|';
  value += alarm.name;
  return value;
}

std::u16string FormatStopwatchTime(uint32_t time) { return Decimal(time); }

std::u16string FormatCountdown(const CountdownEntry& countdown) { return Decimal(countdown.seconds); }

std::u16string FormatBirthday(const BirthdayEntry& birthday) { return FormatDated(birthday); }

std::u16string FormatSchedule(const ScheduleEntry& schedule) {
  // A rule outside the four (the editor's "nothing chosen" is -1) is stored as once.
  const bool known = schedule.repeatRule >= kRepeatOnce && schedule.repeatRule <= kRepeatWeekly;
  std::u16string value = FormatDated(schedule);
  value += u'|';
  value += kRepeatRuleTexts[known ? schedule.repeatRule : kRepeatOnce];
  return value;
}

std::optional<AlarmEntry> ParseAlarm(std::u16string_view line) {
  AlarmEntry alarm;
  std::u16string_view rest = AfterFirstEquals(line);
  const auto hourEnd = rest.find(u"时");
  const auto minuteEnd = rest.find(u"分");
  // The time test runs before any field is taken, so a line without a time yields no entry instead
  // of 0:00.
  if (hourEnd == std::u16string_view::npos || minuteEnd == std::u16string_view::npos || minuteEnd < hourEnd ||
      !StartsWithDigits(rest.substr(0, hourEnd)) || !StartsWithDigits(rest.substr(hourEnd + 1))) {
    return std::nullopt;
  }
  alarm.hour = TakeNumberBefore(rest, u"时");
  alarm.minute = TakeNumberBefore(rest, u"分");
  std::u16string_view field;
  // Drops whatever stands between 分 and the first bar; FormatAlarm writes nothing there.
  TakeUpToBar(rest, field);
  // Without a weekday or enabled field, those members keep the values a new AlarmEntry has.
  if (TakeUpToBar(rest, field)) {
    for (std::size_t day = 0; day < kWeekdayChars.size(); ++day) {
      alarm.weekdays[day] = field.find(kWeekdayChars[day]) != std::u16string_view::npos ? 1 : 0;
    }
  }
  // 是 is stored as -1 and anything else as 0; FormatAlarm counts any nonzero value as on.
  if (TakeUpToBar(rest, field)) alarm.enabled = field == kYes ? -1 : 0;
  // Whatever follows the third bar is the name, bars and all.
  alarm.name = std::u16string(rest);
  return alarm;
}

uint32_t ParseStopwatchTime(std::u16string_view line) {
  // Negative values read as 0, and values past 4294967295 read as 4294967295.
  return static_cast<uint32_t>(
      std::clamp<int64_t>(ReadNumber(AfterFirstEquals(line)), 0, std::numeric_limits<uint32_t>::max()));
}

CountdownEntry ParseCountdown(std::u16string_view line) { return {ReadInt32(AfterFirstEquals(line))}; }

std::optional<BirthdayEntry> ParseBirthday(std::u16string_view line) {
  std::optional<DatedLine> dated = ParseDatedEntry(line, kBirthdayParts);
  if (!dated) return std::nullopt;
  return std::move(dated->entry);
}

std::optional<ScheduleEntry> ParseSchedule(std::u16string_view line) {
  std::optional<DatedLine> dated = ParseDatedEntry(line, kScheduleParts);
  if (!dated) return std::nullopt;
  ScheduleEntry& schedule = dated->entry;
  // The repeat text must match a table entry exactly; an unknown text leaves repeatRule as the
  // parsed entry already had it.
  const auto rule = std::find(kRepeatRuleTexts.begin(), kRepeatRuleTexts.end(), dated->lastPart);
  if (rule != kRepeatRuleTexts.end())
    schedule.repeatRule = static_cast<int32_t>(rule - kRepeatRuleTexts.begin());
  return std::move(schedule);
}

}  // namespace tockle
