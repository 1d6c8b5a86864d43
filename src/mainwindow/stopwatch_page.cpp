// Page 1, the stopwatch: a button strip and its laps, newest first, 30 units each.
// The total is brought up to date whenever the strip is painted while running.
#include <string>

#include "calendar/duration_text.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "mainwindow/page_look.h"
#include "mainwindow/pages.h"
#include "store/app_data_file.h"

namespace tockle {
namespace {

// Both codes are above kAddRowCode, which DrawStrip relies on to tell that the strip is hovered.
constexpr int kLeftButtonCode = 10;
constexpr int kRightButtonCode = 11;

constexpr int kLapHeight = 30;
// 95 is kStripLeft plus 90, so the 180-unit strip splits into two 90-unit halves.
constexpr int kStripMiddle = 95;

enum class StopwatchMode { kIdle, kRunning, kPaused };

// No times means idle. Otherwise a nonzero start mark means running, and 0 means paused.
StopwatchMode ModeOf(const StopwatchState& stopwatch) {
  if (stopwatch.times.empty()) return StopwatchMode::kIdle;
  return stopwatch.startMark != 0 ? StopwatchMode::kRunning : StopwatchMode::kPaused;
}

// times[0] is the running total; the laps follow it.
int LapCount(const StopwatchState& stopwatch) {
  return stopwatch.times.empty() ? 0 : static_cast<int>(stopwatch.times.size()) - 1;
}

// A mark of 0 means stopped, so a counter that happens to read 0 marks 1 ms later.
uint32_t StartMark(const Clock& clock) {
  // The counter is a uint32_t. In BringTotalUpToDate the unsigned subtraction still gives the
  // elapsed milliseconds when the counter wraps between two reads.
  const uint32_t now = clock.Milliseconds();
  return now != 0 ? now : 1;
}

void BringTotalUpToDate(StopwatchState& stopwatch, const Clock& clock) {
  const uint32_t now = StartMark(clock);
  // Only the time since the last update is added. For example, total 5000, mark 1000 and now 1600
  // give total 5600 and mark 1600, so repeated paints never count the same time twice.
  stopwatch.times[0] += now - stopwatch.startMark;
  stopwatch.startMark = now;
}

void DrawLaps(const PageContext& context, Canvas& canvas) {
  const std::vector<uint32_t>& times = context.data.stopwatch.times;
  const int laps = LapCount(context.data.stopwatch);
  if (laps == 0) return;
  // Laps hang down from kListTop, shifted by this page's scroll offset.
  int y = context.view.scroll[kStopwatchPage] + kListTop;
  canvas.SelectPen(1, kGrey);
  canvas.DrawLine(kPageLeft, y, kLineRight, y);
  // Laps run from the highest index down, so the newest lap is drawn at the top.
  for (int lap = laps; lap >= 1; --lap) {
    canvas.SelectFont(kHeiFace, 14, false);
    canvas.SetTextColor(kBlack);
    canvas.DrawTextIn(kPageLeft, y, 20, kLapHeight, DecimalText(lap), kTextLeft);
    canvas.SetTextColor(kBlue);
    canvas.DrawTextIn(20, y, 115, kLapHeight, StopwatchText(times[lap]), kTextCentre);
    // Lap 1's split is its whole time. Later splits are the gap between lap totals: times 3000 and
    // 7500 for laps 1 and 2 give lap 2 a split of 4500.
    const uint32_t split = lap == 1 ? times[1] : times[lap] - times[lap - 1];
    canvas.SelectFont(kYaHeiFace, 8, false);
    canvas.SetTextColor(kGrey);
    canvas.DrawTextAt(135, y + 15, u"+" + StopwatchText(split));
    y += kLapHeight;
    canvas.DrawLine(kPageLeft, y, kLineRight, y);
  }
  // The drag hint goes below the last lap's line.
  DrawDragHint(y, canvas);
}

void DrawStrip(PageContext& context, Canvas& canvas) {
  const MainViewState& view = context.view;
  StopwatchState& stopwatch = context.data.stopwatch;
  // Hover codes 10 and 11 are both above kAddRowCode, so either half counts as hovering the strip.
  DrawButtonStrip(view.hoverCode > kAddRowCode, Pressed(view), canvas);
  const StopwatchMode mode = ModeOf(stopwatch);
  // Idle shows a single start button across the whole strip.
  if (mode == StopwatchMode::kIdle) {
    canvas.DrawTextIn(kStripLeft, kStripTop, kStripWidth, kStripHeight, u"开    始", kTextCentre);
    return;
  }
  // Only the hovered half keeps the tint.
  if (view.hoverCode == kLeftButtonCode) {
    canvas.DrawRect(kStripMiddle, kStripTop, 92, 22);
  } else {
    canvas.DrawRect(kStripLeft, kStripTop, 92, 22);
  }
  canvas.SelectSmoothFill(kNoFill);
  canvas.DrawSmoothLine(kStripMiddle, kStripTop, kStripMiddle, kStripTop + kStripHeight);
  canvas.DrawSmoothRoundRect(kStripLeft, kStripTop, kStripWidth, kStripHeight, 10);
  const bool running = mode == StopwatchMode::kRunning;
  // While running, each paint moves the elapsed time into times[0], so the laps listed and drawn
  // read the total as of the last paint.
  if (running) BringTotalUpToDate(stopwatch, context.clock);
  canvas.DrawTextIn(kStripLeft, kStripTop, 90, kStripHeight, running ? u"计 次" : u"重 置", kTextCentre);
  canvas.DrawTextIn(kStripMiddle, kStripTop, 90, kStripHeight, running ? u"暂 停" : u"继 续", kTextCentre);
}

void ApplyClick(StopwatchState& stopwatch, const Clock& clock, int code) {
  switch (ModeOf(stopwatch)) {
    // Idle reacts only to the left button. It starts with a total of 0 and no laps.
    case StopwatchMode::kIdle:
      if (code != kLeftButtonCode) return;
      stopwatch.startMark = StartMark(clock);
      stopwatch.times = {0};
      return;
    case StopwatchMode::kRunning:
      // Running: left records the current total as a new lap, and right pauses by clearing the
      // mark.
      if (code == kLeftButtonCode) stopwatch.times.push_back(stopwatch.times[0]);
      if (code == kRightButtonCode) stopwatch.startMark = 0;
      return;
    case StopwatchMode::kPaused:
      // Paused: left clears every time, going back to idle. Right resumes from a fresh mark, so
      // the paused stretch is not counted.
      if (code == kLeftButtonCode) stopwatch.times.clear();
      if (code == kRightButtonCode) stopwatch.startMark = StartMark(clock);
      return;
  }
}

// The labels as read aloud: what the strip shows, without the spacing.
std::u16string_view LeftLabel(StopwatchMode mode) {
  switch (mode) {
    case StopwatchMode::kIdle:
      return u"开始";
    case StopwatchMode::kRunning:
      return u"计次";
    case StopwatchMode::kPaused:
      return u"重置";
  }
  // Reached only for a value outside the three modes.
  return u"";
}

void ListStrip(const StopwatchState& stopwatch, PageItems& items) {
  const StopwatchMode mode = ModeOf(stopwatch);
  if (mode == StopwatchMode::kIdle) {
    items.push_back(
        StripButton(kLeftButtonCode, LeftLabel(mode), {kStripLeft, kStripTop, kStripWidth, kStripHeight}));
    return;
  }
  // Half is 90 units, the left button's width. The right button takes the other 90.
  const int half = kStripMiddle - kStripLeft;
  items.push_back(StripButton(kLeftButtonCode, LeftLabel(mode), {kStripLeft, kStripTop, half, kStripHeight}));
  items.push_back(StripButton(kRightButtonCode, mode == StopwatchMode::kRunning ? u"暂停" : u"继续",
                              {kStripMiddle, kStripTop, kStripWidth - half, kStripHeight}));
}

// Lap rows are read, not clicked: the newest first, as drawn.
void ListLap(const PageContext& context, int line, ItemNames names, PageItems& items) {
  const std::vector<uint32_t>& times = context.data.stopwatch.times;
  const int lap = LapCount(context.data.stopwatch) - (line - 1);
  PageItem& item = items.emplace_back();
  // The rect matches the row DrawLaps draws for this line, including the scroll offset.
  item.rect = {kPageLeft, context.view.scroll[kStopwatchPage] + kListTop + kLapHeight * (line - 1),
               kLineRight - kPageLeft, kLapHeight};
  // A focus mark needs only the place, so the text is built only when names are asked for.
  if (names == ItemNames::kWithout) return;
  const uint32_t split = lap == 1 ? times[1] : times[lap] - times[lap - 1];
  item.name = DecimalText(lap) + u" " + StopwatchText(times[lap]) + u" +" + StopwatchText(split);
}

class StopwatchPageImpl final : public Page {
 public:
  int HitTest(const PageContext& context, LayoutPoint point) const override {
    // The strip's edges are exclusive, so a point on its outline hits nothing.
    if (point.y <= kStripTop || point.y >= kStripTop + kStripHeight) return kHitNothing;
    if (point.x <= kStripLeft || point.x >= kStripLeft + kStripWidth) return kHitNothing;
    if (ModeOf(context.data.stopwatch) == StopwatchMode::kIdle) return kLeftButtonCode;
    // A point exactly on the divider at x 95 hits neither half.
    if (point.x < kStripMiddle) return kLeftButtonCode;
    if (point.x > kStripMiddle) return kRightButtonCode;
    return kHitNothing;
  }

  void Draw(PageContext& context, Canvas& canvas) const override {
    DrawLaps(context, canvas);
    DrawStrip(context, canvas);
  }

  // The stopwatch and its start mark are saved after every click, even one ApplyClick ignored.
  int Click(PageContext& context, int code) const override {
    StopwatchState& stopwatch = context.data.stopwatch;
    ApplyClick(stopwatch, context.clock, code);
    SaveStopwatch(context.data, context.file);
    WriteStopwatchMark(context.file, stopwatch.startMark);
    return code;
  }

  // Each lap adds 30 units of scroll: 4 laps allow an offset down to -120.
  int ScrollBound(const AppData& data) const override { return -kLapHeight * LapCount(data.stopwatch); }
  bool HasNoEntries(const AppData& data) const override { return LapCount(data.stopwatch) == 0; }
  int WheelStepUp() const override { return kLapHeight; }
  int WheelStepDown(int) const override { return kLapHeight; }

  // The strip, then one line per lap.
  int LineCount(const AppData& data) const override { return 1 + LapCount(data.stopwatch); }

  void ListLine(const PageContext& context, int line, ItemNames names, PageItems& items) const override {
    if (line == 0) {
      ListStrip(context.data.stopwatch, items);
      return;
    }
    ListLap(context, line, names, items);
  }

  int LineOfCode(const AppData& data, int code) const override {
    if (code == kLeftButtonCode) return 0;
    // The right button is listed only when not idle, since the idle strip lists just the left
    // button.
    return code == kRightButtonCode && ModeOf(data.stopwatch) != StopwatchMode::kIdle ? 0 : -1;
  }

  // Scrolled laps come out from under the strip at kListTop, so focus marks on them are clipped
  // there, not at the header.
  int ScrolledTop() const override { return kListTop; }
};

}  // namespace

// A function-local static: one instance is built on the first call and shared afterwards.
const Page& StopwatchPage() {
  static const StopwatchPageImpl page;
  return page;
}

}  // namespace tockle
