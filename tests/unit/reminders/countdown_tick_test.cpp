// The running countdown in the reminder tick: runs out once, on the first tick at
// or after its length, across the millisecond counter's wrap-around.
#include <gtest/gtest.h>

#include "tick_fixture.h"

namespace tockle::test {
namespace {

// Each case sets lastSilentMs to runStart + seconds * 1000 - 1, e.g. 10000 + 1000 - 1 = 10999, so
// the tick at lastSilentMs is one millisecond short of the length.
struct CountdownCase {
  const char* label;
  uint32_t runStart;
  int32_t seconds;
  uint32_t lastSilentMs;  // counter value of the last tick that must not ring
};

class CountdownTickTest : public testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTickTest, RunsOutOnTheFirstTickAtOrAfterItsLength) {
  const CountdownCase& c = GetParam();
  TickFixture fixture;
  // The running countdown is the second entry, so a tick that read the first entry's 600 seconds
  // instead would stay silent.
  fixture.data.countdowns = {{600}, {c.seconds}};
  fixture.data.runningIndex = 1;
  fixture.data.runStart = c.runStart;

  fixture.clock.milliseconds = c.lastSilentMs;
  fixture.tick.Run();
  EXPECT_TRUE(fixture.host.shown.empty());
  EXPECT_EQ(fixture.data.runningIndex, 1);

  // This tick reaches the length exactly. In the wrap cases the value overflows uint32_t, e.g.
  // 0xFFFFFC18 + 999 + 1 gives 0, so the elapsed time must come from a wrapping difference. The
  // tick 100 ms later checks that the countdown, once reset to -1, does not ring a second time.
  fixture.clock.milliseconds = c.lastSilentMs + 1;
  fixture.tick.Run();
  fixture.clock.milliseconds += 100;
  fixture.tick.Run();
  EXPECT_EQ(fixture.data.runningIndex, -1);
  ASSERT_EQ(fixture.host.shown.size(), 1u);
  EXPECT_EQ(fixture.host.shown[0].kind, 2);
  EXPECT_EQ(fixture.host.shown[0].headline, "计时的时间到了！！");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountdownTickTest,
    testing::Values(CountdownCase{"one second", 10000, 1, 10999},
                    CountdownCase{"ninety seconds", 0, 90, 89999},
                    CountdownCase{"counter wraps mid-countdown", 0xFFFFF000u, 10, 0xFFFFF000u + 9999},
                    CountdownCase{"counter wraps just before the end", 0xFFFFFC18u, 1, 0xFFFFFC18u + 999}),
    [](const testing::TestParamInfo<CountdownCase>& info) {
      // Spaces and hyphens become underscores, since gtest parameter names may hold only letters,
      // digits and underscores.
      std::string name = info.param.label;
      for (char& ch : name)
        if (ch == ' ' || ch == '-') ch = '_';
      return name;
    });

TEST(CountdownTickEdgeTest, DetailIsTheLengthInWords) {
  TickFixture fixture;
  fixture.data.countdowns = {{90}};
  fixture.data.runningIndex = 0;
  // Exactly 90 s have elapsed, which the detail spells as one minute thirty seconds.
  fixture.data.runStart = fixture.clock.milliseconds - 90000;
  fixture.tick.Run();
  EXPECT_EQ(fixture.host.shown, (std::vector<Shown>{{2, "计时的时间到了！！", "1分钟30秒"}}));
}

TEST(CountdownTickEdgeTest, RunsOutWithNoAlarmsAtAll) {
  TickFixture fixture;
  ASSERT_TRUE(fixture.data.alarms.empty());
  fixture.data.countdowns = {{3}};
  fixture.data.runningIndex = 0;
  fixture.data.runStart = fixture.clock.milliseconds;
  // Forty 100 ms steps reach 4 s, one second past the 3 s length, and the extra ticks still leave
  // a single reminder.
  for (int tick = 0; tick < 40; ++tick) {
    fixture.clock.milliseconds += 100;
    fixture.tick.Run();
  }
  EXPECT_EQ(fixture.host.shown.size(), 1u);
}

TEST(CountdownTickEdgeTest, StoppedCountdownAndIndexPastTheListNeverRing) {
  TickFixture fixture;
  fixture.data.countdowns = {{1}};
  fixture.data.runStart = 0;
  fixture.clock.milliseconds = 1000000;
  // A runStart far in the past must not ring while no countdown runs. Then index 5, past the
  // one-entry list, is cleared to -1 without a ring.
  fixture.tick.Run();
  fixture.data.runningIndex = 5;
  fixture.tick.Run();
  EXPECT_TRUE(fixture.host.shown.empty());
  EXPECT_EQ(fixture.data.runningIndex, -1);
}

}  // namespace
}  // namespace tockle::test
