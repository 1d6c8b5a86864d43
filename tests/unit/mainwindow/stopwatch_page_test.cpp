// The stopwatch page: its strip's zones per state, the five transitions with a fake
// clock, the total brought up to date while painting, laps newest first, the saves.
#include <gmock/gmock.h>

#include "fake_main_window.h"
#include "recording_canvas.h"

namespace tockle {
namespace {

using ::testing::ElementsAre;

// Every test starts on the stopwatch page with a fresh window.
struct StopwatchPage : ::testing::Test {
  StopwatchPage() { window.view.page = kStopwatchPage; }

  int Hit(int x, int y) const { return window.shell.HitTest(x, y); }
  // As in the window, the press repaints before the release clicks.
  void ClickAt(int x, int y) {
    window.shell.LeftButtonDown(x, y);
    Painted();
    window.shell.LeftButtonUp(x, y);
  }
  // The strip spans y 56 to 74; x 50 falls in the left half and x 140 in the right.
  void ClickLeft() { ClickAt(50, 65); }
  void ClickRight() { ClickAt(140, 65); }
  RecordingCanvas Painted() {
    RecordingCanvas canvas;
    window.shell.Paint(canvas);
    return canvas;
  }
  // Keeps only texts at y 50 or lower on the page, which leaves out the header's texts.
  std::vector<std::u16string> PageTexts() {
    std::vector<std::u16string> texts;
    const RecordingCanvas canvas = Painted();
    for (const DrawCall* call : canvas.Texts()) {
      if (call->y >= 50) texts.push_back(call->text);
    }
    return texts;
  }
  // Reads the 秒表 section as index=milliseconds lines: index 0 is the total, then one line per lap.
  std::vector<std::string> SavedTimes() const {
    std::vector<std::string> lines;
    for (const auto& line : window.file.Snapshot().ReadSectionLines(Utf16ToGbk(u"秒表"))) {
      lines.push_back(Utf16ToUtf8(line));
    }
    return lines;
  }
  // Returns the start mark saved under the key 秒表, which is 0 while paused.
  std::string SavedMark() const { return window.SettingsKey(u"秒表"); }

  const StopwatchState& stopwatch() const { return window.data.stopwatch; }

  FakeMainWindow window;
};

// While idle, the whole strip from x 6 to 184 is code 10. Once started, x 6 to 94 is 10, x 95 is
// in neither zone and 96 to 184 is 11.
TEST_F(StopwatchPage, TheStripIsOneButtonWhileIdleAndTwoHalvesOtherwise) {
  const struct {
    int x, y, idle, running;
  } cases[] = {
      {6, 56, 10, 10}, {94, 65, 10, 10}, {95, 65, 10, 0}, {96, 65, 10, 11}, {184, 74, 10, 11},
      {5, 65, 0, 0},   {185, 65, 0, 0},  {100, 55, 0, 0}, {100, 75, 0, 0},  {100, 120, 0, 0},
  };
  for (const auto& row : cases) {
    window.data.stopwatch = {};
    EXPECT_EQ(Hit(row.x, row.y), row.idle) << "idle at " << row.x << "," << row.y;
    // A nonempty times list with start mark 0 is the paused state.
    window.data.stopwatch = {{1000}, 0};
    EXPECT_EQ(Hit(row.x, row.y), row.running) << "paused at " << row.x << "," << row.y;
  }
}

// Starting at 5000 records total 0 and mark 5000. The lap at 7500 first has the paint bring the
// total to 2500, then appends 2500. Pausing at 8000 adds 500 and clears the mark. The paint at
// 60000 leaves 3000. Resuming only sets the mark, and reset empties both.
TEST_F(StopwatchPage, StartLapPauseResumeAndResetFollowTheClock) {
  window.clock.milliseconds = 5000;
  ClickLeft();  // start
  EXPECT_EQ(stopwatch(), (StopwatchState{{0}, 5000}));
  EXPECT_THAT(SavedTimes(), ElementsAre("0=0"));
  EXPECT_EQ(SavedMark(), "5000");

  window.clock.milliseconds = 7500;
  ClickLeft();  // lap: the press repainted, so the total is current
  EXPECT_EQ(stopwatch(), (StopwatchState{{2500, 2500}, 7500}));

  window.clock.milliseconds = 8000;
  ClickRight();  // pause
  EXPECT_EQ(stopwatch(), (StopwatchState{{3000, 2500}, 0}));
  EXPECT_THAT(SavedTimes(), ElementsAre("0=3000", "1=2500"));
  EXPECT_EQ(SavedMark(), "0");

  window.clock.milliseconds = 60000;
  Painted();
  EXPECT_EQ(stopwatch().times[0], 3000u) << "a paused stopwatch does not count";
  ClickRight();  // resume
  EXPECT_EQ(stopwatch(), (StopwatchState{{3000, 2500}, 60000}));
  EXPECT_EQ(SavedMark(), "60000");

  window.clock.milliseconds = 61000;
  ClickRight();  // pause
  ClickLeft();   // reset
  EXPECT_TRUE(stopwatch().times.empty());
  EXPECT_THAT(SavedTimes(), ElementsAre());
  EXPECT_EQ(SavedMark(), "0");
}

// The counter wrapped: 0x100 - 0xFFFFFF00 in 32-bit unsigned is 0x200, so the total becomes 1000 +
// 512 = 1512 and the mark moves to now.
TEST_F(StopwatchPage, PaintingBringsTheTotalUpToDateAcrossTheCounterWrap) {
  window.data.stopwatch = {{1000}, 0xFFFFFF00u};
  window.clock.milliseconds = 0x100;
  Painted();
  EXPECT_EQ(stopwatch(), (StopwatchState{{1512}, 0x100}));
}

// Mark 0 means paused, so a start at counter 0 must store some other mark to count as running.
TEST_F(StopwatchPage, AStartAtCounterZeroStillRuns) {
  window.clock.milliseconds = 0;
  ClickLeft();
  EXPECT_NE(stopwatch().startMark, 0u);
  EXPECT_THAT(PageTexts(), ElementsAre(u"计 次", u"暂 停"));
}

TEST_F(StopwatchPage, LabelsFollowTheState) {
  EXPECT_THAT(PageTexts(), ElementsAre(u"开    始"));
  window.data.stopwatch = {{0}, 5};
  EXPECT_THAT(PageTexts(), ElementsAre(u"计 次", u"暂 停"));
  window.data.stopwatch = {{0}, 0};
  EXPECT_THAT(PageTexts(), ElementsAre(u"重 置", u"继 续"));
}

// times[0] is the total, and the rest are laps in cumulative milliseconds. Each lap shows its
// number, its time and the split from the lap before; lap 3's split is 7.0 minus 3.5.
TEST_F(StopwatchPage, LapsListNewestFirstWithTheirSplits) {
  window.data.stopwatch = {{9000, 1000, 3500, 7000}, 0};
  EXPECT_THAT(PageTexts(), ElementsAre(u"3", u"00:07.0", u"+00:03.5", u"2", u"00:03.5", u"+00:02.5", u"1",
                                       u"00:01.0", u"+00:01.0", u"可以用鼠标上下拖动", u"重 置", u"继 续"));
}

// Two laps allow -60, which is 30 per lap; with no lap the page does not scroll.
TEST_F(StopwatchPage, ScrollingStopsAtThirtyPerLap) {
  window.data.stopwatch = {{9000, 1000, 3500}, 0};
  for (int step = 0; step < 5; ++step) window.shell.Wheel(-120);
  EXPECT_EQ(window.view.scroll[kStopwatchPage], -60);
  window.data.stopwatch = {{9000}, 0};
  window.view.scroll[kStopwatchPage] = 0;
  window.shell.Wheel(-120);
  EXPECT_EQ(window.view.scroll[kStopwatchPage], 0);
}

}  // namespace
}  // namespace tockle
