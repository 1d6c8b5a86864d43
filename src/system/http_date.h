// The "Date:" header of a web server's reply: finding it in the header block and reading
// its IMF-fixdate ("Sun, 06 Nov 1994 08:49:37 GMT") into a UTC date and time.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tockle {

struct UtcTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const UtcTime&) const = default;
};

// Years outside this range come from a broken server, never from a real clock.
constexpr int kEarliestServerYear = 2000;
constexpr int kLatestServerYear = 2100;

// The value of the first "Date" header line of a reply's header block, without the
// surrounding blanks. The name matches in any case; the status line must be HTTP's.
[[nodiscard]] std::optional<std::string_view> DateHeaderValue(std::string_view headerBlock);

// Only the IMF-fixdate form in GMT with a real date and time of day (and the weekday that
// date has): the clock is set from the result, so anything doubtful gives nothing.
[[nodiscard]] std::optional<UtcTime> ParseHttpDate(std::string_view value);

// Seconds from 1970-01-01 00:00:00 UTC to `time`.
int64_t SecondsSinceEpoch(const UtcTime& time);

}  // namespace tockle
