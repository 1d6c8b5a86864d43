// The reminder tick's slow step: the redraw cadence, and birthdays and schedules
// announced once per run of the program with their texts.
#include <gtest/gtest.h>

#include "tick_fixture.h"

namespace tockle::test {
namespace {

constexpr int kStopwatchPage = 1;

// Out of 60 ticks, every sixth one (10 in all) is a slow step that redraws; the stopwatch page
// redraws on all 60.
TEST(SlowStepTest, RedrawsEverySixthTickAndEveryTickOnTheStopwatchPage) {
  for (int page = 0; page < kPageCount; ++page) {
    TickFixture fixture;
    fixture.view.page = page;
    for (int tick = 0; tick < 60; ++tick) fixture.tick.Run();
    EXPECT_EQ(fixture.host.redraws, page == kStopwatchPage ? 60 : 10) << "page " << page;
  }
}

// The cycle is read before each Run, so it starts at 0 and is back at 0 after six runs.
TEST(SlowStepTest, TickCycleRunsFromZeroToFive) {
  TickFixture fixture;
  std::vector<int32_t> cycles;
  for (int tick = 0; tick < 8; ++tick) {
    cycles.push_back(fixture.tick.TickCycle());
    fixture.tick.Run();
  }
  EXPECT_EQ(cycles, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 0, 1}));
}

// A birthday is announced on its day (0 days left) with its age, or when it is no further off than
// the last Dated argument (3 here). Five days away, one day away with no advance given, and a
// negative count are all skipped. Only the announced entries get reminded set to 1, and the texts
// come in list order.
TEST(SlowStepTest, BirthdaysAreAnnouncedByTheirDaysLeftAndAdvance) {
  TickFixture fixture;
  fixture.data.birthdays = {WithDaysLeft(Dated(u"小明", kGregorian, 0, 0, 0, 0, 0, 3), 0, 12),
                            WithDaysLeft(Dated(u"小红", kGregorian, 0, 0, 0, 0, 0, 3), 2, 12),
                            WithDaysLeft(Dated(u"小刚", kGregorian, 0, 0, 0, 0, 0, 3), 5, 30),
                            WithDaysLeft(Dated(u"小丽", kGregorian, 0, 0, 0, 0, 0, 3), 3, 7),
                            WithDaysLeft(Dated(u"小强", kGregorian, 0, 0, 0), 1, 1),
                            WithDaysLeft(Dated(u"阿华", kGregorian, 0, 0, 0), 0, 40),
                            WithDaysLeft(Dated(u"坏日", kGregorian, 0, 0, 0, 0, 0, 5), -3, 0)};
  fixture.tick.Run();
  EXPECT_EQ(fixture.host.shown, (std::vector<Shown>{
                                    {3, "生日时间到了！！", "小明 [12周岁]"},
                                    {3, "小红 [12周岁]", "距离生日还有 2 天"},
                                    {3, "小丽 [7周岁]", "距离生日还有 3 天"},
                                    {3, "生日时间到了！！", "阿华 [40周岁]"},
                                }));
  std::vector<int32_t> reminded;
  for (const BirthdayEntry& birthday : fixture.data.birthdays) reminded.push_back(birthday.reminded);
  EXPECT_EQ(reminded, (std::vector<int32_t>{1, 1, 0, 1, 0, 1, 0}));
}

// 100 ticks hold 17 slow steps (ticks 0, 6, ..., 96), but the birthday and the schedule are each
// shown only once.
TEST(SlowStepTest, EachBirthdayAndScheduleIsAnnouncedOncePerRun) {
  TickFixture fixture;
  fixture.view.page = kStopwatchPage;
  fixture.data.birthdays = {WithDaysLeft(Dated(u"小明", kGregorian, 0, 0, 0, 0, 0, 3), 0, 12)};
  ScheduleEntry schedule = WithDaysLeft(Dated(u"开会", kGregorian, 0, 0, 0, 0, 0, 2), 1);
  fixture.data.schedules = {schedule};
  for (int tick = 0; tick < 100; ++tick) fixture.tick.Run();
  EXPECT_EQ(fixture.host.shown.size(), 2u);
}

// The birthday is added only after the first Run, a slow step, so it waits until the seventh Run,
// the next slow step.
TEST(SlowStepTest, NothingSlowBetweenTheSixthTicks) {
  TickFixture fixture;
  fixture.tick.Run();
  fixture.data.birthdays = {WithDaysLeft(Dated(u"小明", kGregorian, 0, 0, 0, 0, 0, 3), 0, 12)};
  for (int tick = 1; tick < 6; ++tick) fixture.tick.Run();
  EXPECT_TRUE(fixture.host.shown.empty());
  fixture.tick.Run();
  EXPECT_EQ(fixture.host.shown.size(), 1u);
}

}  // namespace
}  // namespace tockle::test
