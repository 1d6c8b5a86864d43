// The moment the wake timer is set for: the earliest of the enabled alarms' next
// occurrences, the running countdown's end and the first reminder put off, and
// whether it may wake a sleeping computer.
#include "reminders/next_due_instant.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/settings.h"
#include "fake_clock.h"
#include "records.h"

namespace tockle::test {
namespace {

constexpr std::array<uint8_t, 7> kWorkdays{1, 1, 1, 1, 1, 0, 0};
constexpr std::array<uint8_t, 7> kFridayOnly{0, 0, 0, 0, 1, 0, 0};

// Local milliseconds of a moment in June 2024; the clock starts on Monday the 3rd at 09:00.
int64_t At(int day, int hour, int minute, int second = 0, int millisecond = 0) {
  return LocalMilliseconds({2024, 6, day, hour, minute, second, millisecond, 1});
}

struct DueCase {
  const char* label;
  std::vector<AlarmEntry> alarms;
  int32_t countdownSeconds;  // 0: no countdown runs
  uint32_t countdownElapsedMs;
  std::optional<uint32_t> snoozedMsLeft;
  std::optional<int64_t> expected;
};

class NextDueTest : public testing::TestWithParam<DueCase> {};

TEST_P(NextDueTest, TakesTheEarliestDueMoment) {
  const DueCase& c = GetParam();
  FakeClock clock;
  AppData data;
  data.alarms = c.alarms;
  if (c.countdownSeconds > 0) {
    data.countdowns = {{c.countdownSeconds}};
    data.runningIndex = 0;
    data.runStart = clock.milliseconds - c.countdownElapsedMs;
  }
  EXPECT_EQ(NextDueLocalMs(data, clock, c.snoozedMsLeft), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextDueTest,
    testing::Values(
        DueCase{"nothing", {}, 0, 0, {}, std::nullopt},
        DueCase{"only_disabled_alarms",
                {Alarm(9, 30, kEveryDay, 0), Alarm(10, 0, {}, 0)},
                0,
                0,
                {},
                std::nullopt},
        DueCase{"alarm_out_of_the_day_never_rings", {Alarm(24, 0, kEveryDay)}, 0, 0, {}, std::nullopt},
        DueCase{"workday_alarm_passed_today_rings_tomorrow", {Alarm(8, 0, kWorkdays)}, 0, 0, {}, At(4, 8, 0)},
        DueCase{"workday_alarm_later_today", {Alarm(9, 1, kWorkdays)}, 0, 0, {}, At(3, 9, 1)},
        DueCase{"friday_alarm_on_monday", {Alarm(7, 0, kFridayOnly)}, 0, 0, {}, At(7, 7, 0)},
        DueCase{"alarm_of_this_minute_rang_next_week",
                {Alarm(9, 0, {1, 0, 0, 0, 0, 0, 0})},
                0,
                0,
                {},
                At(10, 9, 0)},
        DueCase{"once_alarm_passed_rings_tomorrow", {Alarm(8, 59)}, 0, 0, {}, At(4, 8, 59)},
        DueCase{"earliest_of_several",
                {Alarm(7, 0, kFridayOnly), Alarm(12, 0), Alarm(11, 0, {}, 0)},
                0,
                0,
                {},
                At(3, 12, 0)},
        DueCase{"countdown_end", {Alarm(12, 0)}, 90, 10000, {}, At(3, 9, 1, 20)},
        DueCase{"countdown_overdue_is_due_now", {}, 5, 9000, {}, At(3, 9, 0)},
        DueCase{"snoozed_reminder", {Alarm(12, 0)}, 90, 10000, 30000u, At(3, 9, 0, 30)},
        DueCase{"alarm_before_snooze", {Alarm(9, 2)}, 0, 0, 300000u, At(3, 9, 2)}),
    [](const testing::TestParamInfo<DueCase>& info) { return std::string(info.param.label); });

TEST(NextDue, FollowsTheClockWhenItChanges) {
  FakeClock clock;
  AppData data;
  data.alarms = {Alarm(8, 0, kWorkdays)};
  data.countdowns = {{600}};
  data.runningIndex = 0;
  data.runStart = clock.milliseconds;
  EXPECT_EQ(NextDueLocalMs(data, clock, std::nullopt), At(3, 9, 10));

  // Set forward to Friday evening: the alarm waits for Monday; the countdown counts on
  // the counter, which a clock change does not move, so it still ends in ten minutes.
  clock.Set(2024, 6, 7, 23, 55, 0);
  EXPECT_EQ(NextDueLocalMs(data, clock, std::nullopt), At(8, 0, 5));
  data.runningIndex = -1;
  EXPECT_EQ(NextDueLocalMs(data, clock, std::nullopt), At(10, 8, 0));

  // Set back to early Monday: the alarm of that morning has not rung yet.
  clock.Set(2024, 6, 3, 6, 0, 0);
  EXPECT_EQ(NextDueLocalMs(data, clock, std::nullopt), At(3, 8, 0));
}

TEST(NextDue, AnIndexPastTheCountdownsCountsForNothing) {
  FakeClock clock;
  AppData data;
  data.countdowns = {{60}};
  data.runningIndex = 3;
  EXPECT_EQ(NextDueLocalMs(data, clock, std::nullopt), std::nullopt);
}

TEST(WatchDelay, UntilTheDateChangesButNoLongerThanTheWatch) {
  const struct {
    int hour, minute, second, millisecond;
    uint32_t expected;
  } cases[] = {
      {9, 0, 0, 0, kWatchMs},        {23, 50, 0, 0, kWatchMs},
      {23, 50, 0, 21, kWatchMs - 1}, {23, 55, 0, 0, 5 * 60 * 1000 + 20},
      {23, 59, 59, 900, 100 + 20},   {0, 0, 0, 0, kWatchMs},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WatchDelayMs({2024, 6, 3, c.hour, c.minute, c.second, c.millisecond, 1}), c.expected)
        << c.hour << ":" << c.minute << ":" << c.second << "." << c.millisecond;
  }
}

TEST(PlanWake, WakesTheComputerUnlessTheUserSwitchedItOff) {
  FakeClock clock;
  AppData data;
  data.settings = BuiltInSettings();
  data.alarms = {Alarm(9, 30)};
  EXPECT_EQ(PlanWake(data, clock, std::nullopt), (WakePlan{At(3, 9, 30), true}));

  SetOptionState(data.settings, kOptionWakeToRing, false);
  EXPECT_EQ(PlanWake(data, clock, std::nullopt), (WakePlan{At(3, 9, 30), false}));

  data.alarms.clear();
  EXPECT_EQ(PlanWake(data, clock, std::nullopt).dueLocalMs, std::nullopt);
}

}  // namespace
}  // namespace tockle::test
