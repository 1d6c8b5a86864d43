// Page 1, the stopwatch: a button strip and its laps, newest first, 30 units each.
#include "mainwindow/pages.h"

namespace tockle {
namespace {

constexpr int kLapHeight = 30;

// times[0] is the running total; the laps follow it.
int LapCount(const StopwatchState& stopwatch) {
  return stopwatch.times.empty() ? 0 : static_cast<int>(stopwatch.times.size()) - 1;
}

class StopwatchPageImpl final : public Page {
 public:
  int HitTest(const PageContext&, LayoutPoint) const override { return kHitNothing; }
  void Draw(PageContext&, Canvas&) const override {}
  int Click(PageContext&, int code) const override { return code; }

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
