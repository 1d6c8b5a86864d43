// Reading the "Date:" header strictly: the clock is set from it.
#include "system/http_date.h"

#include <array>
#include <cstdint>

namespace tockle {

namespace {

// The reply's first line must begin with this, so a block that does not come from an HTTP server
// yields no date.
constexpr std::string_view kStatusLinePrefix = "HTTP/";
// Kept in lower case because EqualIgnoringCase lowers only its first argument and compares it with
// the second as it stands.
constexpr std::string_view kDateHeaderName = "date";
// Space and tab, the blanks HTTP allows around a header value.
constexpr std::string_view kBlanks = " \t";

// "Sun, 06 Nov 1994 08:49:37 GMT": every field sits at a fixed place.
constexpr std::string_view kFixdateShape = "Www, DD Mmm YYYY hh:mm:ss GMT";
// Offsets into the value that match kFixdateShape: in "Sun, 06 Nov 1994 08:49:37 GMT" the day "06"
// starts at 5, the year "1994" at 12 and "GMT" at 26.
constexpr size_t kWeekdayAt = 0;
constexpr size_t kDayAt = 5;
constexpr size_t kMonthAt = 8;
constexpr size_t kYearAt = 12;
constexpr size_t kHourAt = 17;
constexpr size_t kMinuteAt = 20;
constexpr size_t kSecondAt = 23;
constexpr size_t kZoneAt = 26;

// In lower case and in order, so NameIndex gives Sunday = 0, which matches WeekdayOf, and January
// = 0, so the month number is the index plus one.
constexpr std::array<std::string_view, 7> kWeekdayNames = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
constexpr std::array<std::string_view, 12> kMonthNames = {"jan", "feb", "mar", "apr", "may", "jun",
                                                          "jul", "aug", "sep", "oct", "nov", "dec"};

// Changes ASCII letters only. Any other byte, including the bytes of non-ASCII text, is left as it
// is and so never matches a name.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The second argument must already be lower case, because only the first one is lowered.
bool EqualIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (LowerAscii(text[i]) != lower[i]) return false;
  }
  return true;
}

// An empty or all-blank text gives an empty view. Otherwise the result is a view into the same
// characters, so it lives only as long as the text does.
std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// The position of the name among the names, or -1.
template <size_t N>
int NameIndex(std::string_view text, const std::array<std::string_view, N>& names) {
  for (size_t i = 0; i < N; ++i) {
    if (EqualIgnoringCase(text, names[i])) return static_cast<int>(i);
  }
  return -1;
}

// Digits only, no sign or blank; -1 for anything else.
int Digits(std::string_view text) {
  // An empty text gives 0, but ParseHttpDate reads only fixed-width pieces of at most four digits,
  // so there the value stays small and never comes from an empty piece.
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The Gregorian rule: 2000 is a leap year, 2100 is not, and 2024 is.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12. ParseHttpDate checks the month name before it calls this.
int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Sunday = 0, for any Gregorian date (days since 1970-01-01, which was a Thursday).
int WeekdayOf(int year, int month, int day) {
  // Counts days the same way as SecondsSinceEpoch. Worked: 1994-11-06 gives era 4, yearOfEra 394,
  // dayOfYear 250, dayOfEra 144155 and daysSinceEpoch 9075, and (9075 + 4) % 7 is 0, a Sunday.
  const int64_t y = month <= 2 ? year - 1 : year;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const int64_t daysSinceEpoch = era * 146097 + dayOfEra - 719468;
  constexpr int64_t kThursday = 4;
  // The extra + 7 and % 7 keep the result in 0 to 6 for days before 1970, where % gives a negative
  // remainder.
  return static_cast<int>(((daysSinceEpoch + kThursday) % 7 + 7) % 7);
}

// Checks only the ",", " " and ":" places of the shape; the field readers check the letters and
// digits. The caller has already made sure the value is as long as the shape.
bool SeparatorsMatchShape(std::string_view value) {
  for (size_t i = 0; i < kFixdateShape.size(); ++i) {
    const char expected = kFixdateShape[i];
    if ((expected == ',' || expected == ' ' || expected == ':') && value[i] != expected) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string_view> DateHeaderValue(std::string_view headerBlock) {
  // The status line itself is skipped: the search for headers starts after its first line end.
  if (!headerBlock.starts_with(kStatusLinePrefix)) return std::nullopt;
  size_t lineStart = headerBlock.find('\n');
  // A line counts only with its line end: a reply cut short may have cut the value.
  while (lineStart != std::string_view::npos) {
    ++lineStart;
    const size_t lineEnd = headerBlock.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) break;
    std::string_view line = headerBlock.substr(lineStart, lineEnd - lineStart);
    // Accepts both CRLF and bare LF line ends.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // An empty line ends the header block, so a "Date" line in the body is never read.
    if (line.empty()) break;
    const size_t colon = line.find(':');
    // Lines without a colon are passed over, and only the first matching header counts. The
    // returned view points into headerBlock.
    if (colon != std::string_view::npos && EqualIgnoringCase(line.substr(0, colon), kDateHeaderName)) {
      return TrimBlanks(line.substr(colon + 1));
    }
    lineStart = lineEnd;
  }
  return std::nullopt;
}

std::optional<UtcTime> ParseHttpDate(std::string_view value) {
  // The exact length is checked first, so every fixed offset below lies inside the value.
  if (value.size() != kFixdateShape.size() || !SeparatorsMatchShape(value)) return std::nullopt;
  if (!EqualIgnoringCase(value.substr(kZoneAt, 3), "gmt")) return std::nullopt;
  const int weekday = NameIndex(value.substr(kWeekdayAt, 3), kWeekdayNames);
  const int monthIndex = NameIndex(value.substr(kMonthAt, 3), kMonthNames);
  UtcTime time;
  // Digits gives -1 for a non-digit, and the range checks below reject it.
  time.year = Digits(value.substr(kYearAt, 4));
  time.month = monthIndex + 1;
  time.day = Digits(value.substr(kDayAt, 2));
  time.hour = Digits(value.substr(kHourAt, 2));
  time.minute = Digits(value.substr(kMinuteAt, 2));
  time.second = Digits(value.substr(kSecondAt, 2));
  // This check must come before DaysInMonth, which indexes its table with month - 1 and needs a
  // month from 1 to 12.
  if (weekday < 0 || monthIndex < 0) return std::nullopt;
  if (time.year < kEarliestServerYear || time.year > kLatestServerYear) return std::nullopt;
  if (time.day < 1 || time.day > DaysInMonth(time.year, time.month)) return std::nullopt;
  if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59) return std::nullopt;
  // A second of 60 is refused, so a leap second gives nothing.
  if (time.second < 0 || time.second > 59) return std::nullopt;
  // A weekday that disagrees with the date, as in "Mon, 06 Nov 1994 ...", gives nothing.
  if (WeekdayOf(time.year, time.month, time.day) != weekday) return std::nullopt;
  return time;
}

// Days from the civil date, counted in 400-year eras so that the leap rules fall out whole.
int64_t SecondsSinceEpoch(const UtcTime& time) {
  // January and February count as months 11 and 12 of the year before, so the leap day falls at
  // the end of the counted year.
  const int64_t year = time.year - (time.month <= 2 ? 1 : 0);
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // March gives 0, December 9, January 10 and February 11.
  const int64_t monthFromMarch = (time.month + 9) % 12;
  const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + time.day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const int64_t days = era * 146097 + dayOfEra - 719468;
  // Worked: 1994-11-06 08:49:37 gives 9075 days, and 9075 * 86400 + 28800 + 2940 + 37 = 784111777
  // seconds.
  return days * 86400 + time.hour * 3600 + time.minute * 60 + time.second;
}

}  // namespace tockle
