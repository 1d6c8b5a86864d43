// A clock set back silences nothing and repeats nothing: every alarm occurrence
// that has not rung rings when the clock reaches it, each exactly once, on time;
// a birthday announced today is not announced again today.
#include <gtest/gtest.h>

#include <map>

#include "calendar/alarm_occurrence.h"
#include "calendar/reminder_dates.h"
#include "tick_fixture.h"

namespace tockle::test {
namespace {

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kStepMs = 250;

// Ticks `kStepMs` apart, the clock and the counters running on together, until the
// local clock reaches the given time of Monday 2024-06-03.
void RunUntilMonday(TickFixture& fixture, int hour, int minute) {
  const int64_t end = LocalSeconds({2024, 6, 3, hour, minute, 0, 0});
  while (LocalSeconds(fixture.clock.Now()) < end) {
    fixture.tick.Run();
    fixture.clock.Advance(kStepMs);
  }
}

// How often each alarm rang, by name; a late ring would be a fault here.
std::map<std::string, int> RingsByName(const std::vector<Shown>& shown) {
  std::map<std::string, int> rings;
  for (const Shown& reminder : shown) {
    EXPECT_EQ(reminder.detail.find("晚了"), std::string::npos) << reminder.detail;
    ++rings[reminder.detail.substr(6)];
  }
  return rings;
}

struct SetBackCase {
  const char* label;
  int64_t runMs;   // from Monday 11:40:00 before the clock is set back
  int64_t backMs;  // how far it goes back
  std::map<std::string, int> rings;
};

// Daily alarms at 11:45 (A), 12:10 (B) and 13:00 (C); after the first run an alarm
// at 11:50 (D) is added, past its time when the first run went beyond it. The clock
// is set back, then runs on to Monday 13:30.
class ClockSetBackTest : public testing::TestWithParam<SetBackCase> {};

TEST_P(ClockSetBackTest, EveryOccurrenceRingsExactlyOnceOnTime) {
  const SetBackCase& c = GetParam();
  TickFixture fixture;
  fixture.clock.Set(2024, 6, 3, 11, 40, 0);
  fixture.data.alarms = {Alarm(11, 45, kEveryDay, 1, u"A"), Alarm(12, 10, kEveryDay, 1, u"B"),
                         Alarm(13, 0, kEveryDay, 1, u"C")};
  for (int64_t spent = 0; spent < c.runMs; spent += kStepMs) {
    fixture.tick.Run();
    fixture.clock.Advance(kStepMs);
  }
  fixture.data.alarms.push_back(Alarm(11, 50, kEveryDay, 1, u"D"));
  fixture.clock.Jump(-c.backMs);
  RunUntilMonday(fixture, 13, 30);
  EXPECT_EQ(RingsByName(fixture.host.shown), c.rings);
}

constexpr int64_t kBeforeAnyRang = 4 * kMinute + 30 * kSecond;  // to 11:44:30
constexpr int64_t kAfterTwoRang = 40 * kMinute;                 // to 12:20:00

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockSetBackTest,
    testing::Values(
        SetBackCase{"minute_before", kBeforeAnyRang, kMinute, {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}},
        SetBackCase{"hour_before", kBeforeAnyRang, kHour, {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}},
        // Back to Sunday 12:44:30: Sunday's 13:00 comes round as well.
        SetBackCase{"23_hours_before", kBeforeAnyRang, 23 * kHour, {{"A", 1}, {"B", 1}, {"C", 2}, {"D", 1}}},
        SetBackCase{"minute_after", kAfterTwoRang, kMinute, {{"A", 1}, {"B", 1}, {"C", 1}}},
        // D at 11:50 had not rung: it was added after its time.
        SetBackCase{"hour_after", kAfterTwoRang, kHour, {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}},
        SetBackCase{"23_hours_after", kAfterTwoRang, 23 * kHour, {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}}),
    [](const testing::TestParamInfo<SetBackCase>& info) { return std::string(info.param.label); });

// Started at 12:29:30 with an alarm at 11:45 and set back to 11:44:40: the alarm
// had never rung in this run, so it rings at 11:45.
TEST(ClockSetBackTest, AlarmBeforeTheStartRingsWhenTheClockReturnsToIt) {
  TickFixture fixture;
  fixture.clock.Set(2024, 6, 3, 12, 29, 30);
  fixture.data.alarms = {Alarm(11, 45, kEveryDay, 1, u"A")};
  fixture.tick.Run();
  fixture.clock.Set(2024, 6, 3, 11, 44, 40);
  RunUntilMonday(fixture, 11, 50);
  EXPECT_EQ(fixture.host.shown, (std::vector<Shown>{{0, "闹钟的时间到了！！", "11:45 A"}}));
}

// When summer time ends the local clock shows 02:00 to 02:59 twice.
TEST(ClockSetBackTest, TheHourRepeatedAtTheEndOfSummerTimeRingsOnce) {
  TickFixture fixture;
  fixture.clock.Set(2024, 6, 3, 1, 50, 0);
  fixture.data.alarms = {Alarm(2, 30, kEveryDay, 1, u"A"), Alarm(1, 55, kEveryDay, 1, u"B"),
                         Alarm(3, 0, kEveryDay, 1, u"C"), Alarm(2, 0, {}, 1, u"D")};
  RunUntilMonday(fixture, 3, 0);
  fixture.clock.Jump(-kHour);
  RunUntilMonday(fixture, 3, 30);
  EXPECT_EQ(RingsByName(fixture.host.shown),
            (std::map<std::string, int>{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}}));
}

TEST(ClockSetBackTest, BirthdayAnnouncedTodayIsNotAnnouncedAgainAfterGoingBackOverMidnight) {
  TickFixture fixture;
  BirthdayEntry birthday;
  birthday.name = U16("小明");
  birthday.year = 2000;
  birthday.month = 6;
  birthday.day = 3;
  fixture.data.birthdays = {birthday};
  fixture.clock.Set(2024, 6, 3, 0, 0, 30);
  UpdateBirthdayDates(fixture.data.birthdays, DateFromYmd(2024, 6, 3));
  RunUntilMonday(fixture, 0, 1);
  fixture.clock.Jump(-kHour);
  RunUntilMonday(fixture, 0, 2);
  EXPECT_EQ(fixture.host.shown, (std::vector<Shown>{{3, "生日时间到了！！", "小明 [24周岁]"}}));
}

}  // namespace
}  // namespace tockle::test
