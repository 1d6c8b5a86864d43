// A schedule with a time of day: announced as today on its day, and again with its
// sound when its time comes, once however the clock moves.
#include <gtest/gtest.h>

#include "calendar/reminder_dates.h"
#include "tick_fixture.h"

namespace tockle::test {
namespace {

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;

// Steps of 100 ms with one tick each, so 9 * kSecond is 90 ticks; a span that is not a multiple of
// 100 runs one step past it.
void RunFor(TickFixture& fixture, int64_t ms) {
  for (int64_t spent = 0; spent < ms; spent += 100) {
    fixture.clock.Advance(100);
    fixture.tick.Run();
  }
}

// Monday 2024-06-03, a once-only schedule that day at 09:30.
struct ScheduleTimeFixture : TickFixture {
  ScheduleTimeFixture() {
    // Ten seconds before the 09:30 schedule, with its dates worked out against this same day.
    clock.Set(2024, 6, 3, 9, 29, 50);
    data.schedules = {Dated(u"开会", kGregorian, 2024, 6, 3, 9, 30, 0)};
    UpdateScheduleDates(data.schedules, DateFromYmd(2024, 6, 3));
  }
};

const Shown kDayAnnouncement{4, "开会", "2024年6月3日9时30分"};
const Shown kTimeCame{4, "日程的时间到了！！", "09:30 开会"};

// Nine seconds reach 09:29:59, when only the day's announcement has shown. Two more seconds pass
// 09:30 and the time reminder follows, both of kind 4.
TEST(ScheduleTimeTest, AnnouncedOnItsDayAndRungAtItsTime) {
  ScheduleTimeFixture fixture;
  RunFor(fixture, 9 * kSecond);
  EXPECT_EQ(fixture.host.shown, std::vector<Shown>{kDayAnnouncement});
  RunFor(fixture, 2 * kSecond);
  EXPECT_EQ(fixture.host.shown, (std::vector<Shown>{kDayAnnouncement, kTimeCame}));
  RunFor(fixture, kMinute);
  EXPECT_EQ(fixture.host.shown.size(), 2u) << "rings once";

  // Set back over its time and on again: it has rung already.
  fixture.clock.Jump(-5 * kMinute);
  // The clock stands at about 09:31:01 here. Going back five minutes and running six crosses 09:30
  // a second time.
  RunFor(fixture, 6 * kMinute);
  EXPECT_EQ(fixture.host.shown.size(), 2u);
}

// The copy at 00:00 never rings. The 20-minute Advance in a single step skips over 09:30 between
// two ticks, yet the next tick still rings the 09:30 schedule, exactly once.
TEST(ScheduleTimeTest, ATimePassedInSleepRingsLateOnceAndMidnightIsNoTime) {
  ScheduleTimeFixture fixture;
  fixture.data.schedules.push_back(fixture.data.schedules[0]);
  fixture.data.schedules[1].name = u"零点";
  fixture.data.schedules[1].hour = 0;
  fixture.data.schedules[1].minute = 0;
  RunFor(fixture, kSecond);
  fixture.clock.Advance(20 * kMinute);
  RunFor(fixture, kSecond);
  EXPECT_EQ(std::count(fixture.host.shown.begin(), fixture.host.shown.end(), kTimeCame), 1);
  for (const Shown& shown : fixture.host.shown) EXPECT_NE(shown.detail, "00:00 零点");
}

// NextDueLocalMs gives the local time of the schedule only when it falls on today (daysLeft 0) and
// later than the clock's 9:00. 8:30, a day still to come, 0:00 and an hour of 24 all give nullopt.
TEST(ScheduleTimeTest, ItsTimeIsADueMomentOnItsDayOnly) {
  const struct {
    int32_t daysLeft, hour, minute;
    bool due;
  } cases[] = {
      {0, 9, 30, true}, {0, 8, 30, false}, {1, 9, 30, false}, {0, 0, 0, false}, {0, 24, 0, false},
  };
  for (const auto& c : cases) {
    FakeClock clock({2024, 6, 3, 9, 0, 0});
    AppData data;
    data.schedules = {WithDaysLeft(Dated(u"日程", kGregorian, 2024, 6, 3, c.hour, c.minute, 0), c.daysLeft)};
    const std::optional<int64_t> expected =
        c.due ? std::optional<int64_t>(LocalMilliseconds({2024, 6, 3, c.hour, c.minute, 0, 0, 1}))
              : std::nullopt;
    EXPECT_EQ(NextDueLocalMs(data, clock, std::nullopt), expected)
        << c.daysLeft << " " << c.hour << ":" << c.minute;
  }
}

}  // namespace
}  // namespace tockle::test
