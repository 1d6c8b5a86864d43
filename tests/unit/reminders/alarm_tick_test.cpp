// Alarms in the reminder tick: weekday search, one-off alarms and the `fired` flag.
#include <gtest/gtest.h>

#include <cstdint>

#include "tick_fixture.h"

namespace tockle::test {
namespace {

// Weekday numbers as RunSecond takes them, from Monday 1 to Sunday 7.
constexpr int kMonday = 1;
constexpr int kTuesday = 2;
constexpr int kFriday = 5;
constexpr int kSunday = 7;

// Index 0 is Monday, so this array sets Monday and Friday.
constexpr std::array<uint8_t, 7> kMondayAndFriday{1, 0, 0, 0, 1, 0, 0};
// Setting no weekday makes a one-off alarm.
constexpr std::array<uint8_t, 7> kOneOff{};

// fired is set only in the due second of a ringing day and cleared the next second. Each ring
// shows one entry with the time and the name.
TEST(AlarmTickTest, WeeklyAlarmRingsOnceOnEachOfItsDaysOnly) {
  TickFixture fixture;
  fixture.data.alarms = {Alarm(8, 0, kMondayAndFriday, 1, u"起床")};
  for (int day = kMonday; day <= kSunday; ++day) {
    fixture.host.shown.clear();
    fixture.RunSecond(day, 7, 59, 59);
    fixture.RunSecond(day, 8, 0, 0);
    const bool ringsToday = day == kMonday || day == kFriday;
    EXPECT_EQ(fixture.data.alarms[0].fired, ringsToday) << "weekday " << day << " at 08:00:00";
    fixture.RunSecond(day, 8, 0, 1);
    EXPECT_EQ(fixture.data.alarms[0].fired, 0) << "weekday " << day << " at 08:00:01";
    const std::vector<Shown> expected =
        ringsToday ? std::vector<Shown>{{0, "闹钟的时间到了！！", "08:00 起床"}} : std::vector<Shown>{};
    EXPECT_EQ(fixture.host.shown, expected) << "weekday " << day;
  }
  // A weekly alarm stays enabled after ringing.
  EXPECT_EQ(fixture.data.alarms[0].enabled, 1);
}

// The alarm is for Tuesday only. At 08:00:05 on Tuesday it is past the due second, so the tick
// clears fired and rings nothing.
TEST(AlarmTickTest, WeeklyAlarmOnlyOnTodaysWeekdayWaitsAWeekOnceItsTimeHasPassed) {
  TickFixture fixture;
  fixture.data.alarms = {Alarm(8, 0, {0, 1, 0, 0, 0, 0, 0})};
  fixture.data.alarms[0].fired = 1;
  fixture.RunSecond(kTuesday, 8, 0, 5);
  EXPECT_EQ(fixture.data.alarms[0].fired, 0);
  EXPECT_TRUE(fixture.host.shown.empty());
}

// A one-off alarm rings in its due second and is switched off and saved in that same tick: the
// section shows 否 and no 是. Later ticks at that time, on the same day or the next, do not ring it.
TEST(AlarmTickTest, OneOffAlarmRingsOnceIsSavedOffInTheSameTickAndNotAgain) {
  TickFixture fixture;
  fixture.data.alarms = {Alarm(12, 0, kOneOff, 1, u"午饭")};
  fixture.RunSecond(kMonday, 11, 59, 59);
  EXPECT_TRUE(fixture.host.shown.empty());

  // At followed by a single Run means the section read below reflects that one tick alone.
  fixture.At(kMonday, 12, 0, 0);
  fixture.tick.Run();
  EXPECT_EQ(fixture.host.shown, (std::vector<Shown>{{0, "闹钟的时间到了！！", "12:00 午饭"}}));
  EXPECT_EQ(fixture.data.alarms[0].enabled, 0);
  const std::string saved = fixture.file.ReadSection(Gbk("闹钟"));
  EXPECT_NE(saved.find(Gbk("否")), std::string::npos) << saved;
  EXPECT_EQ(saved.find(Gbk("是")), std::string::npos) << saved;

  fixture.RunSecond(kMonday, 12, 0, 0);
  fixture.RunSecond(kTuesday, 12, 0, 0);
  EXPECT_EQ(fixture.host.shown.size(), 1u);
}

// Switched on at 09:00, after 07:30, the alarm does not ring that day but rings at 07:30 the next.
// Its empty name leaves the detail as 07:30 followed by a space.
TEST(AlarmTickTest, OneOffAlarmSwitchedOnAfterItsTimeRingsTheNextDay) {
  TickFixture fixture;
  fixture.data.alarms = {Alarm(7, 30, kOneOff)};
  fixture.RunSecond(kMonday, 9, 0, 0);
  fixture.RunSecond(kMonday, 23, 59, 59);
  EXPECT_TRUE(fixture.host.shown.empty());
  EXPECT_EQ(fixture.data.alarms[0].enabled, 1);
  fixture.RunSecond(kTuesday, 7, 30, 0);
  EXPECT_EQ(fixture.host.shown, (std::vector<Shown>{{0, "闹钟的时间到了！！", "07:30 "}}));
  EXPECT_EQ(fixture.data.alarms[0].enabled, 0);
}

// Disabled alarms ring nothing, and since nothing changed, nothing is saved.
TEST(AlarmTickTest, DisabledAlarmsAreNotLookedAt) {
  TickFixture fixture;
  fixture.data.alarms = {Alarm(8, 0, kMondayAndFriday), Alarm(8, 0, kOneOff)};
  for (AlarmEntry& alarm : fixture.data.alarms) alarm.enabled = 0;
  fixture.RunSecond(kMonday, 8, 0, 0);
  EXPECT_TRUE(fixture.host.shown.empty());
  EXPECT_EQ(fixture.file.ReadSection(Gbk("闹钟")), "") << "nothing to save";
}

// Both alarms are due on Friday at 06:05:00 and ring in list order, the one-off first.
TEST(AlarmTickTest, AlarmsDueInTheSameSecondRingInListOrder) {
  TickFixture fixture;
  fixture.data.alarms = {Alarm(6, 5, kOneOff, 1, u"b"), Alarm(6, 5, kMondayAndFriday, 1, u"a")};
  fixture.RunSecond(kFriday, 6, 5, 0);
  EXPECT_EQ(fixture.host.shown,
            (std::vector<Shown>{{0, "闹钟的时间到了！！", "06:05 b"}, {0, "闹钟的时间到了！！", "06:05 a"}}));
}

// The data file keeps whatever number stands before "时"; the editor never writes
// such hours, but a hand-edited file can, and the tick must survive them.
TEST(AlarmTickTest, HoursFarOutsideTheDayAreNeverDueAndRingAtMostOnce) {
  // Over three seconds the far alarms neither ring nor change state. At most one entry is shown,
  // and its detail ends in past.
  TickFixture fixture;
  fixture.data.alarms = {Alarm(INT32_MAX, 0, kOneOff, 1, u"far"),
                         Alarm(99999999, 59, kMondayAndFriday, 1, u"far"),
                         Alarm(INT32_MIN, 0, kMondayAndFriday, 1, u"past")};
  for (int second = 0; second < 3; ++second) fixture.RunSecond(kMonday, 8, 0, second);
  EXPECT_EQ(fixture.data.alarms[0].enabled, 1);
  EXPECT_EQ(fixture.data.alarms[1].fired, 0);
  EXPECT_LE(fixture.host.shown.size(), 1u);
  for (const Shown& shown : fixture.host.shown)
    EXPECT_EQ(shown.detail.substr(shown.detail.size() - 4), "past");
}

}  // namespace
}  // namespace tockle::test
