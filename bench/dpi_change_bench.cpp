// Cost of one re-layout of the main window at a change of DPI: its new rectangle, the
// shell's new scale, and the full paint at that scale through the recording canvas.
#include <benchmark/benchmark.h>

#include "../tests/unit/mainwindow/fake_main_window.h"
#include "../tests/unit/mainwindow/recording_canvas.h"
#include "mainwindow/main_window_rescale.h"

namespace tockle {
namespace {

void BM_MainWindowDpiChange(benchmark::State& state) {
  FakeMainWindow window(ScaleFromDpi(96, 96));
  AlarmEntry alarm;
  alarm.name = u"起床";
  window.data.alarms.assign(10, alarm);
  const ScaleFactors scales[] = {ScaleFromDpi(96, 96), ScaleFromDpi(144, 144)};
  ScreenRect rect{1000, 400, 1193, 718};
  RecordingCanvas canvas;
  int next = 1;
  for (auto _ : state) {
    const ScaleFactors& from = scales[1 - next];
    const ScaleFactors& to = scales[next];
    rect = MainWindowRectAtNewScale(rect, rect, from, to);
    window.shell.SetScale(to);
    canvas.calls.clear();
    window.shell.Paint(canvas);
    benchmark::DoNotOptimize(canvas.calls.data());
    benchmark::DoNotOptimize(rect);
    next = 1 - next;
  }
}
BENCHMARK(BM_MainWindowDpiChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tockle
