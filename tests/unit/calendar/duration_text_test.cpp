// The stopwatch's minutes:seconds.tenths text and the countdown's words.
#include "calendar/duration_text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tockle {
namespace {

constexpr uint32_t kMinute = 60'000;
constexpr uint32_t kHour = 60 * kMinute;

TEST(StopwatchText, ShowsMinutesSecondsAndCutTenths) {
  const struct {
    uint32_t milliseconds;
    const char16_t* text;
  } cases[] = {
      {0, u"00:00.0"},
      {99, u"00:00.0"},  // tenths are cut, not rounded
      {61'234, u"01:01.2"},
      {599'999, u"09:59.9"},
      {600'000, u"10:00.0"},
      {2 * kHour, u"120:00.0"},
      {24 * kHour, u"1440:00.0"},
      {24 * kHour + 5'000, u"1440:05.0"},  // a day in, the minutes go on counting
      {25 * kHour + 61'900, u"1501:01.9"},
      {UINT32_MAX, u"71582:47.2"},
  };
  for (const auto& c : cases) EXPECT_EQ(StopwatchText(c.milliseconds), c.text) << c.milliseconds;
}

TEST(CountdownText, ShowsOnlyThePartsThatAreThere) {
  const struct {
    int32_t seconds;
    const char16_t* text;
  } cases[] = {
      {0, u""},
      {-5, u""},
      {1, u"1秒"},
      {59, u"59秒"},
      {60, u"1分钟"},
      {90, u"1分钟30秒"},
      {3600, u"1小时"},
      {3605, u"1小时0分钟5秒"},  // keeps the minutes between hours and seconds
      {3660, u"1小时1分钟"},
      {7200, u"2小时"},
      {7201, u"2小时0分钟1秒"},
      {86399, u"23小时59分钟59秒"},
      {360000, u"100小时"},
  };
  for (const auto& c : cases) EXPECT_EQ(CountdownText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace tockle
