// Alarms across gaps in the ticks: sleep and forward jumps ring late but once,
// backward jumps never ring twice, nothing older than a day rings, and a plain
// week of ticks rings every occurrence exactly once.
#include <gtest/gtest.h>

#include <map>

#include "tick_fixture.h"

namespace tockle::test {
namespace {

constexpr std::array<uint8_t, 7> kWeekdaysOnly{1, 1, 1, 1, 1, 0, 0};
constexpr std::array<uint8_t, 7> kOneOff{};
constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;

// Ten ticks a second for `ms`, the clock and the counters running on together.
void RunFor(TickFixture& fixture, int64_t ms) {
  for (int64_t spent = 0; spent < ms; spent += 100) {
    fixture.clock.Advance(100);
    fixture.tick.Run();
  }
}

struct GapCase {
  const char* label;
  int64_t jumpMs;   // the local clock alone moves (a clock change)...
  int64_t sleepMs;  // ...or the clock and the counters move with no tick (sleep, a stall)
  std::vector<Shown> expected;
};

// Monday 2024-06-03 05:30; alarms at 07:00 on weekdays and 07:00 every day.
class GapTest : public testing::TestWithParam<GapCase> {};

TEST_P(GapTest, RingsWhatFellDueInTheGapOnceWithTheLateText) {
  const GapCase& c = GetParam();
  TickFixture fixture;
  fixture.clock.Set(2024, 6, 3, 5, 30, 0);
  fixture.data.alarms = {Alarm(7, 0, kWeekdaysOnly, 1, u"起床"), Alarm(7, 0, kEveryDay, 1, u"吃药")};
  RunFor(fixture, kSecond);
  fixture.clock.Jump(c.jumpMs);
  fixture.clock.Advance(c.sleepMs);
  RunFor(fixture, 10 * kSecond);
  EXPECT_EQ(fixture.host.shown, c.expected);
  EXPECT_EQ(fixture.data.alarms[0].enabled, 1) << "weekly alarms stay on";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GapTest,
    testing::Values(GapCase{"jump_of_three_hours",
                            3 * kHour,
                            0,
                            {{0, "闹钟的时间到了！！", "07:00 晚了1小时30分钟 起床"},
                             {0, "闹钟的时间到了！！", "07:00 晚了1小时30分钟 吃药"}}},
                    GapCase{"sleep_of_three_hours",
                            0,
                            3 * kHour,
                            {{0, "闹钟的时间到了！！", "07:00 晚了1小时30分钟 起床"},
                             {0, "闹钟的时间到了！！", "07:00 晚了1小时30分钟 吃药"}}},
                    GapCase{"stall_ending_seconds_after",
                            0,
                            90 * kMinute + kSecond,
                            {{0, "闹钟的时间到了！！", "07:00 晚了2秒 起床"},
                             {0, "闹钟的时间到了！！", "07:00 晚了2秒 吃药"}}},
                    GapCase{
                        "jump_ending_just_before",
                        90 * kMinute - 5 * kSecond,
                        0,
                        {{0, "闹钟的时间到了！！", "07:00 起床"}, {0, "闹钟的时间到了！！", "07:00 吃药"}}},
                    // Sunday 2024-06-09 07:00 is the latest due second of the daily alarm; the
                    // weekday one last fell due on Friday, more than a day before.
                    GapCase{"sleep_past_the_weekend",
                            0,
                            6 * 24 * kHour + 4 * kHour,
                            {{0, "闹钟的时间到了！！", "07:00 晚了2小时30分钟 吃药"}}},
                    GapCase{"jump_back_a_little", -10 * kMinute, 0, {}}),
    [](const testing::TestParamInfo<GapCase>& info) { return std::string(info.param.label); });

TEST(CatchUpTest, OneOffAlarmCaughtUpIsSwitchedOffAndSaved) {
  TickFixture fixture;
  fixture.clock.Set(2024, 6, 3, 6, 0, 0);
  fixture.data.alarms = {Alarm(6, 30, kOneOff, 1, u"出门")};
  RunFor(fixture, kSecond);
  fixture.clock.Advance(45 * kMinute);
  RunFor(fixture, 2 * kSecond);
  EXPECT_EQ(fixture.host.shown, (std::vector<Shown>{{0, "闹钟的时间到了！！", "06:30 晚了15分钟 出门"}}));
  EXPECT_EQ(fixture.data.alarms[0].enabled, 0);
  const std::string saved = fixture.file.ReadSection(Gbk("闹钟"));
  EXPECT_NE(saved.find(Gbk("否")), std::string::npos) << saved;
  fixture.clock.Set(2024, 6, 4, 6, 29, 59);
  RunFor(fixture, 2 * kSecond);
  EXPECT_EQ(fixture.host.shown.size(), 1u);
}

TEST(CatchUpTest, ClockSetBackAfterTheAlarmRangDoesNotRingItAgain) {
  TickFixture fixture;
  fixture.clock.Set(2024, 6, 3, 6, 59, 58);
  fixture.data.alarms = {Alarm(7, 0, kWeekdaysOnly, 1, u"起床"), Alarm(7, 0, kOneOff, 1, u"一次")};
  RunFor(fixture, 12 * kSecond);
  ASSERT_EQ(fixture.host.shown.size(), 2u);
  fixture.clock.Jump(-30 * kSecond);
  RunFor(fixture, 60 * kSecond);
  EXPECT_EQ(fixture.host.shown.size(), 2u);
  EXPECT_EQ(fixture.data.alarms[1].enabled, 0);
}

TEST(CatchUpTest, ClockSetBackMoreThanADayRingsTheDaysItReturnsTo) {
  TickFixture fixture;
  fixture.clock.Set(2024, 6, 5, 6, 59, 58);
  fixture.data.alarms = {Alarm(7, 0, kWeekdaysOnly, 1, u"起床")};
  RunFor(fixture, 5 * kSecond);
  fixture.clock.Jump(-2 * 24 * kHour - 10 * kSecond);
  RunFor(fixture, 10 * kSecond);
  EXPECT_EQ(fixture.host.shown, (std::vector<Shown>{{0, "闹钟的时间到了！！", "07:00 起床"},
                                                    {0, "闹钟的时间到了！！", "07:00 起床"}}));
}

TEST(CatchUpTest, AnAlarmSwitchedOnAfterItsTimeDoesNotCatchUp) {
  TickFixture fixture;
  fixture.clock.Set(2024, 6, 3, 9, 0, 0);
  RunFor(fixture, kSecond);
  fixture.data.alarms = {Alarm(8, 30, kWeekdaysOnly, 1, u"迟"), Alarm(8, 59, kOneOff, 1, u"迟")};
  RunFor(fixture, kMinute);
  EXPECT_TRUE(fixture.host.shown.empty());
}

// A week of ticks 1.3 s apart, which skips some seconds altogether, with alarms on
// several weekdays: every occurrence rings once, never counted as late.
TEST(CatchUpTest, AWeekOfTicksRingsEveryOccurrenceExactlyOnce) {
  TickFixture fixture;
  fixture.clock.Set(2024, 6, 3, 0, 0, 0);  // Monday
  fixture.data.alarms = {Alarm(7, 0, kWeekdaysOnly, 1, u"workday"), Alarm(0, 0, kEveryDay, 1, u"midnight"),
                         Alarm(23, 59, {0, 0, 0, 0, 0, 1, 1}, 1, u"weekend"),
                         Alarm(12, 30, kOneOff, 1, u"once"),
                         Alarm(18, 15, {0, 0, 1, 0, 0, 0, 0}, 1, u"wednesday")};
  constexpr int64_t kWeekMs = 7 * 24 * kHour;
  for (int64_t spent = 0; spent < kWeekMs; spent += 1300) {
    fixture.tick.Run();
    fixture.clock.Advance(1300);
  }
  std::map<std::string, int> rings;
  for (const Shown& shown : fixture.host.shown) {
    EXPECT_EQ(shown.detail.find("晚了"), std::string::npos) << shown.detail;
    ++rings[shown.detail.substr(6)];
  }
  EXPECT_EQ(rings, (std::map<std::string, int>{
                       {"workday", 5}, {"midnight", 7}, {"weekend", 2}, {"once", 1}, {"wednesday", 1}}));
}

}  // namespace
}  // namespace tockle::test

namespace tockle::test {
namespace {

// Late by a few minutes an alarm may still serve, and sounds for its three minutes; from
// fifteen minutes late it has missed its purpose and sounds once.
TEST(MissedPurpose, AnAlarmFifteenMinutesLateSoundsOnce) {
  const struct {
    int64_t sleepMs;
    std::string detail;
    bool once;
  } cases[] = {
      {14 * kMinute + 59 * kSecond, "07:00 晚了14分钟 起床", false},
      {15 * kMinute, "07:00 晚了15分钟 起床", true},
      {3 * kHour, "07:00 晚了3小时 起床", true},
  };
  for (const auto& c : cases) {
    TickFixture fixture;
    fixture.clock.Set(2024, 6, 3, 6, 59, 59);
    fixture.data.alarms = {Alarm(7, 0, kWeekdaysOnly, 1, u"起床")};
    RunFor(fixture, 100);
    fixture.clock.Advance(kSecond + c.sleepMs - 100);
    fixture.tick.Run();
    ASSERT_EQ(fixture.host.shown, (std::vector<Shown>{{0, "闹钟的时间到了！！", c.detail}})) << c.sleepMs;
    EXPECT_EQ(fixture.host.soundedOnce, c.once ? std::vector<std::size_t>{0} : std::vector<std::size_t>{})
        << c.detail;
  }
}

}  // namespace
}  // namespace tockle::test
