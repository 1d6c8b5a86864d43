// The countdown editor's add: duplicates refused, the new countdown last and running.
#include "editors/countdown_editor_rules.h"

#include <gmock/gmock.h>

#include "editors/editor_fixture.h"

namespace tockle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using CountdownEditorRules = EditorTest;

// Fields are hours, minutes, seconds, each held to its box before summing. {150, 75, -4} becomes
// 99:59:00, which is 356400 + 3540 = 359940 seconds.
TEST(CountdownSeconds, EachFieldIsHeldToItsBox) {
  const struct {
    CountdownEditorFields fields;
    int32_t seconds;
  } cases[] = {
      {{0, 1, 0}, 60}, {{99, 59, 59}, 359999}, {{0, 0, 0}, 0}, {{150, 75, -4}, 359940}, {{1, 0, 5}, 3605},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.seconds);
    EXPECT_EQ(CountdownSeconds(row.fields), row.seconds);
  }
}

// The dialog's default fields make a 60-second countdown. It starts at once: runningIndex points
// to it and runStart takes the clock's milliseconds.
TEST_F(CountdownEditorRules, TheOpeningValuesAddAMinuteAndStartIt) {
  clock.milliseconds = 123456;
  EXPECT_EQ(ConfirmCountdown(data, file, clock, CountdownEditorFields{}, prompts), EditorOutcome::kClose);
  ASSERT_EQ(data.countdowns.size(), 1u);
  EXPECT_EQ(data.countdowns[0].seconds, 60);
  EXPECT_EQ(data.runningIndex, 0);
  EXPECT_EQ(data.runStart, 123456u);
  EXPECT_THAT(Saved(u"计时"), ElementsAre("0=60"));
}

// The new countdown is appended last, not first as alarms are, and takes over as the running one
// with a fresh start time.
TEST_F(CountdownEditorRules, TheNewCountdownIsLastAndTakesOverFromTheRunningOne) {
  data.countdowns = {{600}, {180}};
  data.runningIndex = 0;
  data.runStart = 5;
  clock.milliseconds = 9000;
  ASSERT_EQ(ConfirmCountdown(data, file, clock, {0, 0, 30}, prompts), EditorOutcome::kClose);
  EXPECT_EQ(data.runningIndex, 2);
  EXPECT_EQ(data.runStart, 9000u);
  EXPECT_THAT(Saved(u"计时"), ElementsAre("0=600", "1=180", "2=30"));
}

// 0:10:00 equals the stored 600 and 0:03:00 equals the running 180. Both are refused the same way,
// and neither the data nor the file changes.
TEST_F(CountdownEditorRules, ADurationAlreadyListedIsRefusedWhetherOrNotItRuns) {
  data.countdowns = {{600}, {180}};
  data.runningIndex = 1;
  data.runStart = 5;
  const AppData before = data;
  for (const CountdownEditorFields fields :
       {CountdownEditorFields{0, 10, 0}, CountdownEditorFields{0, 3, 0}}) {
    prompts.errors.clear();
    EXPECT_EQ(ConfirmCountdown(data, file, clock, fields, prompts), EditorOutcome::kStayOpen);
    EXPECT_THAT(prompts.errors, ElementsAre(u"你设置的时间已经存在了，不需要重复增加。"));
    EXPECT_EQ(data, before);
  }
  EXPECT_THAT(Saved(u"计时"), IsEmpty());
}

}  // namespace
}  // namespace tockle
