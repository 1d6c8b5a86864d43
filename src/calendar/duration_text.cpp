// Duration texts shared by the stopwatch, the countdown rows, the header's
// clock line and the countdown reminder.
#include "calendar/duration_text.h"

#include <string>

#include "calendar/number_text.h"
#include "calendar/time_units.h"

namespace tockle {
namespace {

constexpr uint32_t kMillisecondsPerTenth = 100;
constexpr uint32_t kTenthsPerSecond = 10;
constexpr uint32_t kTenthsPerMinute = 600;

}  // namespace

// Minutes keep counting past a day (1445:00.0 after 24 h 5 min) rather than
// wrapping, so a long-running stopwatch never appears to have just started.
std::u16string StopwatchText(uint32_t milliseconds) {
  const uint32_t tenths = milliseconds / kMillisecondsPerTenth;
  const uint32_t minutes = tenths / kTenthsPerMinute;
  const uint32_t tenthsOfMinute = tenths % kTenthsPerMinute;
  return TwoDigitText(minutes) + u":" + TwoDigitText(tenthsOfMinute / kTenthsPerSecond) + u"." +
         DecimalText(tenthsOfMinute % kTenthsPerSecond);
}

std::u16string CountdownText(int32_t seconds) {
  if (seconds <= 0) return {};
  const auto hours = static_cast<int32_t>(seconds / kSecondsPerHour);
  const auto minutes = static_cast<int32_t>(seconds % kSecondsPerHour / kSecondsPerMinute);
  const auto restSeconds = static_cast<int32_t>(seconds % kSecondsPerMinute);
  std::u16string text;
  if (hours > 0) text += DecimalText(hours) + u"小时";
  if (minutes > 0 || (hours > 0 && restSeconds > 0)) text += DecimalText(minutes) + u"分钟";
  if (restSeconds > 0) text += DecimalText(restSeconds) + u"秒";
  return text;
}

}  // namespace tockle
