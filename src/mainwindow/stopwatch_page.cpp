// Page 1, the stopwatch: a button strip and its laps, newest first, 30 units each.
// The total is brought up to date whenever the strip is painted while running.
#include <string>

#include "calendar/duration_text.h"
#include "core/app_data_file.h"
#include "core/settings.h"
#include "core/settings_keys.h"
#include "mainwindow/pages.h"

namespace tockle {
namespace {

constexpr int kLeftButtonCode = 10;
constexpr int kRightButtonCode = 11;

constexpr int kLapHeight = 30;
constexpr int kLapsTop = 80;
constexpr int kLeft = 5;
constexpr int kLineRight = 187;
constexpr int kStripLeft = 5;
constexpr int kStripTop = 55;
constexpr int kStripWidth = 180;
constexpr int kStripHeight = 20;
constexpr int kStripMiddle = 95;

constexpr Color kGrey = Rgb(128, 128, 128);
constexpr Color kFaint = Rgb(160, 160, 160);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Argb kPressedFill = 0xE88080FF;
constexpr Argb kHoveredFill = 0xD080E0E0;
constexpr Argb kNoFill = 0;
constexpr Argb kOutline = 0xFF000000;

// The settings key that remembers a running stopwatch across a restart.
constexpr std::u16string_view kBoldFace = u"黑体";
constexpr std::u16string_view kSmallFace = u"Microsoft YaHei";

enum class StopwatchMode { kIdle, kRunning, kPaused };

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
  const uint32_t now = clock.Milliseconds();
  return now != 0 ? now : 1;
}

void BringTotalUpToDate(StopwatchState& stopwatch, const Clock& clock) {
  const uint32_t now = StartMark(clock);
  stopwatch.times[0] += now - stopwatch.startMark;
  stopwatch.startMark = now;
}

std::u16string Decimal(long long value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

void DrawLaps(const PageContext& context, Canvas& canvas) {
  const std::vector<uint32_t>& times = context.data.stopwatch.times;
  const int laps = LapCount(context.data.stopwatch);
  if (laps == 0) return;
  int y = context.view.scroll[1] + kLapsTop;
  canvas.SelectPen(1, kGrey);
  canvas.DrawLine(kLeft, y, kLineRight, y);
  for (int lap = laps; lap >= 1; --lap) {
    canvas.SelectFont(kBoldFace, 14, false);
    canvas.SetTextColor(kBlack);
    canvas.DrawTextIn(kLeft, y, 20, kLapHeight, Decimal(lap), kTextLeft);
    canvas.SetTextColor(kBlue);
    canvas.DrawTextIn(20, y, 115, kLapHeight, StopwatchText(times[lap]), kTextCentre);
    const uint32_t split = lap == 1 ? times[1] : times[lap] - times[lap - 1];
    canvas.SelectFont(kSmallFace, 8, false);
    canvas.SetTextColor(kGrey);
    canvas.DrawTextAt(135, y + 15, u"+" + StopwatchText(split));
    y += kLapHeight;
    canvas.DrawLine(kLeft, y, kLineRight, y);
  }
  canvas.SelectFont(kSmallFace, 9, false);
  canvas.SetTextColor(kFaint);
  canvas.DrawTextAt(kLeft, y + 5, u"可以用鼠标上下拖动");
}

void DrawStrip(PageContext& context, Canvas& canvas) {
  const MainViewState& view = context.view;
  StopwatchState& stopwatch = context.data.stopwatch;
  canvas.SelectPen(0, kBlack);
  canvas.SelectBrush(kWhite);
  canvas.DrawRect(0, 49, kWindowWidth, 30);
  const bool hovered = view.hoverCode > 9;
  canvas.SelectSmoothFill(!hovered ? kNoFill : view.pressMode != kNotPressed ? kPressedFill : kHoveredFill);
  canvas.SelectFont(kSmallFace, 11, false);
  canvas.SetTextColor(kBlack);
  canvas.SelectSmoothPen(1, kOutline);
  canvas.DrawSmoothRoundRect(kStripLeft, kStripTop, kStripWidth, kStripHeight, 10);
  const StopwatchMode mode = ModeOf(stopwatch);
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
  if (running) BringTotalUpToDate(stopwatch, context.clock);
  canvas.DrawTextIn(kStripLeft, kStripTop, 90, kStripHeight, running ? u"计 次" : u"重 置", kTextCentre);
  canvas.DrawTextIn(kStripMiddle, kStripTop, 90, kStripHeight, running ? u"暂 停" : u"继 续", kTextCentre);
}

void ApplyClick(StopwatchState& stopwatch, const Clock& clock, int code) {
  switch (ModeOf(stopwatch)) {
    case StopwatchMode::kIdle:
      if (code != kLeftButtonCode) return;
      stopwatch.startMark = StartMark(clock);
      stopwatch.times = {0};
      return;
    case StopwatchMode::kRunning:
      if (code == kLeftButtonCode) stopwatch.times.push_back(stopwatch.times[0]);
      if (code == kRightButtonCode) stopwatch.startMark = 0;
      return;
    case StopwatchMode::kPaused:
      if (code == kLeftButtonCode) stopwatch.times.clear();
      if (code == kRightButtonCode) stopwatch.startMark = StartMark(clock);
      return;
  }
}

class StopwatchPageImpl final : public Page {
 public:
  int HitTest(const PageContext& context, LayoutPoint point) const override {
    if (point.y <= kStripTop || point.y >= kStripTop + kStripHeight) return kHitNothing;
    if (point.x <= kStripLeft || point.x >= kStripLeft + kStripWidth) return kHitNothing;
    if (ModeOf(context.data.stopwatch) == StopwatchMode::kIdle) return kLeftButtonCode;
    if (point.x < kStripMiddle) return kLeftButtonCode;
    if (point.x > kStripMiddle) return kRightButtonCode;
    return kHitNothing;
  }

  void Draw(PageContext& context, Canvas& canvas) const override {
    DrawLaps(context, canvas);
    DrawStrip(context, canvas);
  }

  int Click(PageContext& context, int code) const override {
    StopwatchState& stopwatch = context.data.stopwatch;
    ApplyClick(stopwatch, context.clock, code);
    SaveStopwatch(context.data, context.file);
    WriteStopwatchMark(context.file, stopwatch.startMark);
    return code;
  }

  int ScrollBound(const AppData& data) const override { return -kLapHeight * LapCount(data.stopwatch); }
  bool HasNoEntries(const AppData& data) const override { return LapCount(data.stopwatch) == 0; }
  int WheelStepUp() const override { return kLapHeight; }
  int WheelStepDown(int) const override { return kLapHeight; }
};

}  // namespace

const Page& StopwatchPage() {
  static const StopwatchPageImpl page;
  return page;
}

}  // namespace tockle
