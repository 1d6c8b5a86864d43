// Reminders put off for five minutes: they come back once, as they were, on the
// tick counter (a change of the clock does not move them), and a hidden window
// wakes for them.
#include <gtest/gtest.h>

#include "reminders/snooze_queue.h"
#include "tick_fixture.h"

namespace tockle::test {
namespace {

TEST(SnoozeQueueTest, TakesEachReminderOnceWhenItsDelayHasPassedAcrossTheWrap) {
  SnoozeQueue queue;
  const uint32_t start = 0xFFFFFF00u;
  queue.Add(MakeReminderNote(0, u"a", u"1"), start);
  queue.Add(MakeReminderNote(2, u"b", u"2"), start + 1000, 500);
  EXPECT_EQ(queue.MsUntilNext(start + 1000), 500u);
  EXPECT_TRUE(queue.TakeDue(start + 1499).empty());
  EXPECT_EQ(queue.TakeDue(start + 1500), std::vector<ReminderNote>{MakeReminderNote(2, u"b", u"2")});
  EXPECT_EQ(queue.MsUntilNext(start + 1500), kSnoozeMs - 1500);
  EXPECT_TRUE(queue.TakeDue(start + kSnoozeMs - 1).empty());
  EXPECT_EQ(queue.TakeDue(start + kSnoozeMs + 7), std::vector<ReminderNote>{MakeReminderNote(0, u"a", u"1")});
  EXPECT_FALSE(queue.MsUntilNext(start + kSnoozeMs + 7).has_value());
  EXPECT_TRUE(queue.TakeDue(start + 2 * kSnoozeMs).empty());
}

TEST(SnoozeTickTest, TheSameReminderOpensAgainFiveMinutesLaterOnce) {
  TickFixture fixture;
  ReminderNote note = MakeReminderNote(0, U16("闹钟的时间到了！！"), U16("07:00 起床"));
  note.flashPhase = kFlashPhase;
  fixture.tick.Snooze(note);
  fixture.clock.Jump(-3600 * 1000);  // the clock set back an hour changes nothing
  for (int tick = 0; tick < 2999; ++tick) {
    fixture.clock.Advance(100);
    fixture.tick.Run();
  }
  EXPECT_TRUE(fixture.host.shown.empty());
  for (int tick = 0; tick < 50; ++tick) {
    fixture.clock.Advance(100);
    fixture.tick.Run();
  }
  EXPECT_EQ(fixture.host.shown, (std::vector<Shown>{{0, "闹钟的时间到了！！", "07:00 起床"}}));
}

TEST(SnoozeTickTest, AHiddenWindowWakesForTheSnoozedReminder) {
  TickFixture fixture;
  fixture.clock.SetTime(9, 0, 10);
  fixture.tick.Snooze(MakeReminderNote(2, U16("计时的时间到了！！"), U16("1分钟")), 4000);
  EXPECT_EQ(fixture.tick.HiddenWakeDelayMs(), 4020u);
  fixture.clock.Advance(4020);
  fixture.tick.Run();
  EXPECT_EQ(fixture.host.shown.size(), 1u);
  EXPECT_EQ(fixture.tick.HiddenWakeDelayMs(), 45980u + 20u) << "back to the minute once it is shown";
}

}  // namespace
}  // namespace tockle::test
