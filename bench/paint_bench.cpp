// Cost of one full paint of the main window (page, header, tabs, clock line)
// through the recording canvas, per page, and of the dated pages' long lists.
#include <benchmark/benchmark.h>

#include "../tests/unit/mainwindow/fake_main_window.h"
#include "../tests/unit/mainwindow/recording_canvas.h"

namespace tockle {
namespace {

void FillLists(AppData& data) {
  BirthdayEntry entry;
  entry.name = u"妈妈的生日";
  entry.daysLeft = 12;
  entry.age = 60;
  entry.repeatRule = kRepeatYearly;
  data.birthdays.assign(20, entry);
  data.schedules.assign(20, entry);
  data.stopwatch.times = {61234, 1000, 2000};
  data.countdowns = {{90}, {3700}};
  data.runningIndex = 1;
}

void PaintEachIteration(benchmark::State& state, FakeMainWindow& window) {
  RecordingCanvas canvas;
  for (auto _ : state) {
    canvas.calls.clear();
    window.shell.Paint(canvas);
    benchmark::DoNotOptimize(canvas.calls.data());
  }
}

void BM_PaintMainWindow(benchmark::State& state) {
  FakeMainWindow window;
  FillLists(window.data);
  window.view.page = static_cast<int>(state.range(0));
  window.view.hoverCode = 3;
  PaintEachIteration(state, window);
}
BENCHMARK(BM_PaintMainWindow)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The same after Ctrl+digit: the page's first item focused and its mark shown.
void BM_PaintMainWindowWithFocusMark(benchmark::State& state) {
  FakeMainWindow window;
  FillLists(window.data);
  window.shell.KeyDown(kKeyDigit1 + static_cast<int>(state.range(0)), {true, false});
  window.view.hoverCode = 3;
  PaintEachIteration(state, window);
}
BENCHMARK(BM_PaintMainWindowWithFocusMark)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// Every calendar kind and repeat rule in turn, so each row builds its own date text.
std::vector<BirthdayEntry> LongDatedList(int entries) {
  std::vector<BirthdayEntry> list(entries);
  for (int i = 0; i < entries; ++i) {
    BirthdayEntry& entry = list[i];
    entry.name = u"妈妈的生日";
    entry.calendarKind = i % 3;
    entry.year = 1950 + i % 70;
    entry.month = 1 + i % 12;
    entry.day = 1 + i % 28;
    entry.hour = i % 24;
    entry.minute = i % 60;
    entry.repeatRule = i % 4;
    entry.daysLeft = i % 365;
    entry.age = i % 90;
  }
  return list;
}

void BM_PaintDatedPage(benchmark::State& state) {
  constexpr int kEntries = 1000;
  FakeMainWindow window;
  window.data.birthdays = LongDatedList(kEntries);
  window.data.schedules = LongDatedList(kEntries);
  window.view.page = static_cast<int>(state.range(0));
  window.view.hoverCode = 12;
  PaintEachIteration(state, window);
  state.counters["rows"] = kEntries;
}
BENCHMARK(BM_PaintDatedPage)->Arg(kBirthdayPage)->Arg(kSchedulePage)->Unit(benchmark::kMicrosecond);

// What a screen reader's walk asks for: every item of a 1,000-entry page, named.
void BM_AccessibleItemsOfLongPage(benchmark::State& state) {
  constexpr int kEntries = 1000;
  FakeMainWindow window;
  AlarmEntry alarm;
  alarm.name = u"起床";
  alarm.weekdays = {1, 1, 1, 1, 1, 0, 0};
  alarm.enabled = 1;
  window.data.alarms.assign(kEntries, alarm);
  window.data.birthdays = LongDatedList(kEntries);
  window.data.schedules = LongDatedList(kEntries);
  window.data.countdowns.assign(kEntries, {90});
  window.view.page = static_cast<int>(state.range(0));
  for (auto _ : state) {
    PageItems items = window.shell.AccessibleItems();
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["entries"] = kEntries;
}
BENCHMARK(BM_AccessibleItemsOfLongPage)
    ->Arg(kAlarmPage)
    ->Arg(kCountdownPage)
    ->Arg(kBirthdayPage)
    ->Arg(kSchedulePage)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tockle
