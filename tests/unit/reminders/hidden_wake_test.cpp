// How long a hidden window's timer may sleep: to the next minute, to the next
// second when something can fall due sooner, and never so long that a reminder
// comes more than a second late.
#include <gtest/gtest.h>

#include "tick_fixture.h"

namespace tockle::test {
namespace {

constexpr uint32_t kMargin = 20;

struct WakeCase {
  const char* label;
  int hour, minute, second, millisecond;
  std::vector<AlarmEntry> alarms;
  int32_t countdownMsIntoSecond;  // negative: no countdown runs
  uint32_t expectedMs;
};

class HiddenWakeTest : public testing::TestWithParam<WakeCase> {};

TEST_P(HiddenWakeTest, WaitsUntilTheNextThingThatCanFallDue) {
  const WakeCase& c = GetParam();
  TickFixture fixture;
  fixture.clock.SetTime(c.hour, c.minute, c.second, c.millisecond);
  fixture.data.alarms = c.alarms;
  if (c.countdownMsIntoSecond >= 0) {
    fixture.data.countdowns = {{600}};
    fixture.data.runningIndex = 0;
    fixture.data.runStart = fixture.clock.milliseconds - 3000 - c.countdownMsIntoSecond;
  }
  EXPECT_EQ(fixture.tick.HiddenWakeDelayMs(), c.expectedMs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenWakeTest,
    testing::Values(
        WakeCase{"nothing_to_the_next_minute", 9, 0, 15, 250, {}, -1, 44750 + kMargin},
        WakeCase{"last_moment_of_the_day", 23, 59, 59, 900, {}, -1, 100 + kMargin},
        WakeCase{"alarm_within_the_minute", 9, 0, 15, 250, {Alarm(9, 1, kEveryDay)}, -1, 750 + kMargin},
        WakeCase{"alarm_due_at_the_next_boundary", 9, 0, 0, 0, {Alarm(9, 1, kEveryDay)}, -1, 1000 + kMargin},
        WakeCase{"alarm_two_minutes_on", 9, 0, 15, 250, {Alarm(9, 2, kEveryDay)}, -1, 44750 + kMargin},
        WakeCase{"alarm_switched_off", 9, 0, 15, 250, {Alarm(9, 1, kEveryDay, 0)}, -1, 44750 + kMargin},
        WakeCase{"alarm_just_rung", 9, 1, 0, 50, {Alarm(9, 1, kEveryDay)}, -1, 59950 + kMargin},
        WakeCase{"countdown_runs", 9, 0, 15, 250, {}, 300, 700 + kMargin},
        WakeCase{"countdown_on_its_second", 9, 0, 15, 250, {Alarm(9, 2, kEveryDay)}, 0, 1000 + kMargin}),
    [](const testing::TestParamInfo<WakeCase>& info) { return std::string(info.param.label); });

// A hidden day: the tick runs only when the delay says; every alarm and the
// countdown still come within a second of their time, and a minute has one wake-up.
TEST(HiddenWakeDayTest, NothingComesMoreThanASecondLate) {
  TickFixture fixture;
  fixture.clock.Set(2024, 6, 3, 0, 0, 0, 437);
  fixture.data.alarms = {Alarm(6, 30, kEveryDay), Alarm(12, 0, kEveryDay), Alarm(23, 59, kEveryDay)};
  fixture.data.countdowns = {{5000}};
  fixture.data.runningIndex = 0;
  fixture.data.runStart = fixture.clock.milliseconds - 333;  // started a third of a second ago
  std::vector<int64_t> shownAtMs;                            // counter values, relative to the day's start
  const uint32_t dayStart = fixture.clock.milliseconds - 437;
  int wakeUps = 0;
  while (fixture.clock.milliseconds - dayStart < 86400000u) {
    const std::size_t before = fixture.host.shown.size();
    fixture.tick.Run();
    ++wakeUps;
    if (fixture.host.shown.size() > before) shownAtMs.push_back(fixture.clock.milliseconds - dayStart);
    fixture.clock.Advance(fixture.tick.HiddenWakeDelayMs());
  }
  const std::vector<int64_t> dueAtMs = {5000 * 1000 + 437 - 333, (6 * 60 + 30) * 60000, 12 * 3600000,
                                        (23 * 60 + 59) * 60000};
  ASSERT_EQ(shownAtMs.size(), dueAtMs.size());
  for (std::size_t i = 0; i < dueAtMs.size(); ++i) {
    EXPECT_GE(shownAtMs[i], dueAtMs[i]) << i;
    EXPECT_LT(shownAtMs[i], dueAtMs[i] + 1000) << i;
  }
  EXPECT_LT(wakeUps, 24 * 60 + 5000 + 3 * 60 + 10) << "a minute apart, a second apart near what falls due";
}

}  // namespace
}  // namespace tockle::test
