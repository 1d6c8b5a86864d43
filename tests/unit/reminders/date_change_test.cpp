// Birthdays and schedules while the program runs across a change of date: worked
// out for the new day and announced once that day, as a fresh start would.
#include <gtest/gtest.h>

#include <filesystem>

#include "calendar/reminder_dates.h"
#include "tick_fixture.h"

namespace tockle::test {
namespace {

// What the load does with the lists, for the day the fixture's clock shows.
void LoadedOn(TickFixture& fixture, int year, int month, int day) {
  // Ten seconds before midnight: RunSeconds(fixture, 9) stays on the 3rd, and a further 20 s
  // crosses into the 4th.
  fixture.clock.Set(year, month, day, 23, 59, 50);
  const DateValue today = DateFromYmd(year, month, day);
  UpdateBirthdayDates(fixture.data.birthdays, today);
  SortBirthdays(fixture.data.birthdays);
  // Each list is worked out for today before it is sorted, since the order follows the fresh days
  // left; the weekly schedule, due today, comes out first.
  UpdateScheduleDates(fixture.data.schedules, today);
  SortSchedules(fixture.data.schedules);
}

void RunSeconds(TickFixture& fixture, int seconds) {
  // The clock moves before each tick, so one second is ten 100 ms ticks and the first tick falls
  // at 23:59:50.1.
  for (int tick = 0; tick < seconds * 10; ++tick) {
    fixture.clock.Advance(100);
    fixture.tick.Run();
  }
}

struct MidnightCase {
  const char* label;
  int advanceDays;
  std::vector<Shown> before;  // on 2024-06-03 up to midnight
  std::vector<Shown> after;   // on 2024-06-04, the birthday
};

class MidnightTest : public testing::TestWithParam<MidnightCase> {};

TEST_P(MidnightTest, BirthdayDueTomorrowIsAnnouncedOnceAfterMidnight) {
  const MidnightCase& c = GetParam();
  TickFixture fixture;
  // Born 2000-06-04, so 24 years old on 2024-06-04; advanceDays 1 adds a notice on the 3rd.
  fixture.data.birthdays = {Dated(u"小明", kGregorian, 2000, 6, 4, 0, 0, c.advanceDays)};
  LoadedOn(fixture, 2024, 6, 3);
  RunSeconds(fixture, 9);
  EXPECT_EQ(fixture.host.shown, c.before);
  fixture.host.shown.clear();
  RunSeconds(fixture, 20);
  EXPECT_EQ(fixture.host.shown, c.after);
  EXPECT_EQ(fixture.data.birthdays[0].daysLeft, 0);
  // The date change updates daysLeft in memory only; no data file appears in the fixture's folder.
  EXPECT_FALSE(std::filesystem::exists(fixture.folder.path() / "data.ini")) << "nothing is written for it";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MidnightTest,
    testing::Values(MidnightCase{"no_advance", 0, {}, {{3, "生日时间到了！！", "小明 [24周岁]"}}},
                    MidnightCase{"advance_notice_the_day_before",
                                 1,
                                 {{3, "小明 [24周岁]", "距离生日还有 1 天"}},
                                 {{3, "生日时间到了！！", "小明 [24周岁]"}}}),
    [](const testing::TestParamInfo<MidnightCase>& info) { return std::string(info.param.label); });

TEST(DateChangeTest, SchedulesCountDownAndAreReSortedForTheNewDay) {
  TickFixture fixture;
  ScheduleEntry inTwoDays = Dated(u"后天", kGregorian, 2000, 6, 5);
  ScheduleEntry tomorrow = Dated(u"明天", kGregorian, 2000, 6, 4);
  // Both one-off schedules are built with year 2000 and then moved to 2024, so they fall one and
  // two days after the load date.
  inTwoDays.year = tomorrow.year = 2024;
  ScheduleEntry weekly = Dated(u"每周一", kGregorian, 2000, 6, 3);  // a Monday
  weekly.repeatRule = kRepeatWeekly;
  weekly.year = 2024;
  fixture.data.schedules = {inTwoDays, weekly, tomorrow};
  LoadedOn(fixture, 2024, 6, 3);
  ASSERT_EQ(fixture.data.schedules[0].name, U16("每周一"));
  RunSeconds(fixture, 1);
  fixture.host.shown.clear();
  const int redraws = fixture.host.redraws;
  // A single tick lands straight on midnight. The weekly schedule's next Monday is then six days
  // off, so it drops to the end, and the redraw count rises by exactly one.
  fixture.clock.Set(2024, 6, 4, 0, 0, 0);
  fixture.tick.Run();

  std::vector<std::pair<std::string, int32_t>> order;
  for (const ScheduleEntry& schedule : fixture.data.schedules)
    order.emplace_back(Utf16ToUtf8(schedule.name), schedule.daysLeft);
  EXPECT_EQ(order, (std::vector<std::pair<std::string, int32_t>>{{"明天", 0}, {"后天", 1}, {"每周一", 6}}));
  EXPECT_EQ(fixture.host.shown, (std::vector<Shown>{{4, "明天", "2024年6月4日0时0分"}}))
      << "announced in the first tick of the day, whatever the tick cycle";
  EXPECT_EQ(fixture.host.redraws, redraws + 1);
}

TEST(DateChangeTest, WakingDaysLaterAnnouncesThatDayOnly) {
  TickFixture fixture;
  fixture.data.birthdays = {Dated(u"小明", kGregorian, 2000, 6, 4),
                            Dated(u"小红", kGregorian, 2000, 6, 6, 0, 0, 1)};
  LoadedOn(fixture, 2024, 6, 3);
  RunSeconds(fixture, 1);
  fixture.clock.Advance(2LL * 24 * 3600 * 1000);  // asleep until 2024-06-05 23:59:51
  RunSeconds(fixture, 1);
  // On the 5th, the June 6 birthday gives its one-day notice; the June 4 birthday passed while
  // asleep and is not announced.
  EXPECT_EQ(fixture.host.shown, (std::vector<Shown>{{3, "小红 [24周岁]", "距离生日还有 1 天"}}));
  EXPECT_EQ(fixture.data.birthdays[1].name, U16("小明"));
  // The June 4 birthday next falls on 2025-06-04, 364 days after 2024-06-05, so it now sorts
  // second.
  EXPECT_EQ(fixture.data.birthdays[1].daysLeft, 364);
}

TEST(DateChangeTest, TheSameDayAnnouncesEachEntryOnceHoweverLongItRuns) {
  TickFixture fixture;
  fixture.data.birthdays = {Dated(u"小明", kGregorian, 2000, 6, 3)};
  LoadedOn(fixture, 2024, 6, 3);
  // SetTime keeps the date and moves to midnight, then to each half past. Every hour of the 3rd
  // gets a second of ticks, yet the birthday shows once.
  fixture.clock.SetTime(0, 0, 0);
  for (int hour = 0; hour < 24; ++hour) {
    fixture.clock.SetTime(hour, 30, 0);
    RunSeconds(fixture, 1);
  }
  EXPECT_EQ(fixture.host.shown.size(), 1u);
}

}  // namespace
}  // namespace tockle::test
