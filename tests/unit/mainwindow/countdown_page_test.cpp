// The countdown page: rows newest first, its zones, start/stop, delete with the
// running countdown kept, the add button and the saves.
#include <gmock/gmock.h>

#include "fake_main_window.h"
#include "recording_canvas.h"

namespace tockle {
namespace {

using ::testing::ElementsAre;

struct CountdownPage : ::testing::Test {
  CountdownPage() {
    window.view.page = kCountdownPage;
    // Entry i holds the seconds. Rows show the newest first, so row r is entry size − 1 − r.
    window.data.countdowns = {{60}, {90}, {3600}};  // added first, second, third
  }

  int Hit(int x, int y) const { return window.shell.HitTest(x, y); }
  void ClickAt(int x, int y) {
    window.shell.LeftButtonDown(x, y);
    window.shell.LeftButtonUp(x, y);
  }
  // Row r counts from the top, newest first.
  void StartStop(int row) { ClickAt(145, 80 + 30 * row + 15); }
  // Row r starts at y = 80 + 30r, and its delete point sits 17 below that at x 173.
  void Delete(int row) { ClickAt(173, 80 + 30 * row + 17); }
  std::vector<std::string> Saved() const {
    std::vector<std::string> lines;
    // Reads the 计时 section with its name in GBK. The section stays empty until the page saves
    // something.
    for (const auto& line : window.file.Snapshot().ReadSectionLines(Utf16ToGbk(u"计时"))) {
      lines.push_back(Utf16ToUtf8(line));
    }
    return lines;
  }

  FakeMainWindow window;
};

// The add button spans about (6, 56) to (184, 74). Row r reports 10(r+1) + 1 for its start/stop
// box, which spans x 136..154 and y 81..109 for row 0, and +2 for its delete spot. Row 2's codes
// are therefore 31 and 32, and y 175 is past the last row.
TEST_F(CountdownPage, HitZonesOfTheButtonAndTheRows) {
  const struct {
    int x, y, code;
  } cases[] = {
      {6, 56, 9},     {184, 74, 9},   {5, 65, 0},   {100, 75, 0},                 // add button
      {136, 81, 11},  {154, 109, 11}, {135, 95, 0}, {155, 95, 0},                 // start/stop box, row 0
      {173, 90, 12},  {166, 104, 12}, {173, 89, 0}, {173, 105, 0}, {181, 95, 0},  // delete, row 0
      {60, 95, 0},    {20, 125, 0},                                               // a row's text
      {145, 155, 31}, {173, 157, 32},                                             // row 2
      {145, 175, 0},                                                              // past the last row
  };
  for (const auto& row : cases) {
    EXPECT_EQ(Hit(row.x, row.y), row.code) << row.x << "," << row.y;
  }
}

TEST_F(CountdownPage, RowsReadNewestFirst) {
  RecordingCanvas canvas;
  window.shell.Paint(canvas);
  std::vector<std::u16string> texts;
  for (const DrawCall* call : canvas.Texts()) {
    if (call->y >= 50) texts.push_back(call->text);
  }
  // The three durations come newest first, then the drag hint, then the add button's label.
  EXPECT_THAT(texts, ElementsAre(u"1小时", u"1分钟30秒", u"1分钟", u"可以用鼠标上下拖动", u"新 增 计 时"));
}

TEST_F(CountdownPage, StartingOneStopsAnotherAndItsOwnBoxStopsIt) {
  window.clock.milliseconds = 4000;
  // Row 1 is entry 1. Starting it records the clock's milliseconds and saves the list as
  // index=seconds.
  StartStop(1);
  EXPECT_EQ(window.data.runningIndex, 1);
  EXPECT_EQ(window.data.runStart, 4000u);
  EXPECT_THAT(Saved(), ElementsAre("0=60", "1=90", "2=3600"));
  window.clock.milliseconds = 5000;
  // Row 0 is entry 2, so starting it moves the running mark there from entry 1.
  StartStop(0);
  EXPECT_EQ(window.data.runningIndex, 2);
  EXPECT_EQ(window.data.runStart, 5000u);
  // Clicking the running row's box again stops it, leaving −1.
  StartStop(0);
  EXPECT_EQ(window.data.runningIndex, -1);
}

// Deleting row 0 (entry 2) leaves entry 1 in place. Deleting row 2 (entry 0) moves the running
// entry down to index 0. Deleting the running row itself stops it, and the saved list is
// renumbered from 0.
TEST_F(CountdownPage, DeletingKeepsTheSameCountdownRunning) {
  const struct {
    const char* name;
    int running;
    int deletedRow;
    int runningAfter;
    std::vector<std::string> saved;
  } cases[] = {
      {"newer than the running one", 1, 0, 1, {"0=60", "1=90"}},
      {"the running one", 1, 1, -1, {"0=60", "1=3600"}},
      {"older than the running one", 1, 2, 0, {"0=90", "1=3600"}},
      {"none running", -1, 1, -1, {"0=60", "1=3600"}},
  };
  for (const auto& row : cases) {
    // Each case reloads the list because every deletion changes it and saves it.
    window.data.countdowns = {{60}, {90}, {3600}};
    window.data.runningIndex = row.running;
    Delete(row.deletedRow);
    EXPECT_EQ(window.data.runningIndex, row.runningAfter) << row.name;
    EXPECT_EQ(Saved(), row.saved) << row.name;
  }
}

TEST_F(CountdownPage, DeletingTheOnlyCountdownEmptiesTheList) {
  window.data.countdowns = {{60}};
  window.data.runningIndex = 0;
  Delete(0);
  EXPECT_TRUE(window.data.countdowns.empty());
  EXPECT_EQ(window.data.runningIndex, -1);
  EXPECT_THAT(Saved(), ElementsAre());
}

TEST_F(CountdownPage, TheButtonOpensTheEditorAndARowsTextDoesNothing) {
  // The add button only asks the host for an editor. Clicking a row's text neither starts a
  // countdown nor saves anything.
  ClickAt(100, 65);
  EXPECT_EQ(window.host.countdownEditors, 1);
  ClickAt(60, 95);
  EXPECT_EQ(window.host.countdownEditors, 1);
  EXPECT_EQ(window.data.runningIndex, -1);
  EXPECT_THAT(Saved(), ElementsAre()) << "nothing was saved";
}

// Entry 0, the oldest (60 s), is drawn in the bottom row, 2 × 30 below 80.
TEST_F(CountdownPage, TheRunningRowIsCheckedAndTheHeaderCountsDown) {
  window.data.runningIndex = 0;
  window.data.runStart = 1000;
  window.clock.milliseconds = 31999;
  RecordingCanvas canvas;
  window.shell.Paint(canvas);
  const auto texts = canvas.Texts();
  const auto check =
      std::find_if(texts.begin(), texts.end(), [](const DrawCall* call) { return call->text == u"√"; });
  ASSERT_NE(check, texts.end());
  EXPECT_EQ((*check)->y, 80 + 60 + 6) << "entry 0 is the bottom row";
  // Elapsed time is 31999 − 1000 = 30999 ms, which counts as 30 whole seconds, so 60 − 30 leaves
  // 30秒.
  EXPECT_EQ(texts.back()->text, u"30秒") << "30.999 s gone: whole seconds only";
}

}  // namespace
}  // namespace tockle
