// Cost of one full paint of the main window (page, header, tabs, clock line)
// through the recording canvas, per page.
#include <benchmark/benchmark.h>

#include "../tests/unit/mainwindow/fake_main_window.h"
#include "../tests/unit/mainwindow/recording_canvas.h"

namespace tockle {
namespace {

void FillLists(AppData& data) {
  BirthdayEntry entry;
  entry.name = Utf16ToGbk(u"妈妈的生日");
  entry.daysLeft = 12;
  entry.age = 60;
  entry.repeatRule = kRepeatYearly;
  data.birthdays.assign(20, entry);
  data.schedules.assign(20, entry);
  data.stopwatch.times = {61234, 1000, 2000};
  data.countdowns = {{90}, {3700}};
  data.runningIndex = 1;
}

void BM_PaintMainWindow(benchmark::State& state) {
  FakeMainWindow window;
  FillLists(window.data);
  window.view.page = static_cast<int>(state.range(0));
  window.view.hoverCode = 3;
  RecordingCanvas canvas;
  for (auto _ : state) {
    canvas.calls.clear();
    window.shell.Paint(canvas);
    benchmark::DoNotOptimize(canvas.calls.data());
  }
}
BENCHMARK(BM_PaintMainWindow)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tockle
