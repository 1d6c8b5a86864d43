// Cost of one reminder tick with 1,000 enabled alarms, 1,000 birthdays and 1,000
// schedules, none of them due: on the alarm page (the slow step every sixth tick),
// on the stopwatch page (every tick), and in the first tick of each minute, when
// every alarm is looked at (a new date every 1,440th of those); and the working out of
// the next due moment that follows every tick, for the wake timer.
#include <benchmark/benchmark.h>

#include <random>

#include "fake_clock.h"
#include "reminders/reminder_tick.h"

namespace tockle {
namespace {

constexpr int kEntries = 1000;
constexpr int kStopwatchPage = 1;

class QuietHost final : public ReminderHost {
 public:
  void ShowReminder(int32_t, std::u16string_view, std::u16string_view) override {}
  void ShowLateReminder(int32_t, std::u16string_view, std::u16string_view) override {}
  void RedrawMainWindow() override {}
};

AppData LargeData() {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> hour(0, 23), minute(0, 59), flag(0, 1), days(4, 300);
  AppData data;
  for (int i = 0; i < kEntries; ++i) {
    AlarmEntry alarm;
    alarm.hour = hour(random);
    alarm.minute = minute(random);
    for (uint8_t& weekday : alarm.weekdays) weekday = static_cast<uint8_t>(flag(random));
    alarm.enabled = 1;
    alarm.name = u"alarm";
    data.alarms.push_back(alarm);

    BirthdayEntry entry;
    entry.name = u"entry";
    entry.daysLeft = days(random);
    entry.advanceDays = 3;
    data.birthdays.push_back(entry);
    data.schedules.push_back(entry);
  }
  data.countdowns = {{3600}};
  data.runningIndex = 0;
  data.runStart = 40000;
  return data;
}

void RunTicks(benchmark::State& state, int page) {
  AppData data = LargeData();
  MainViewState view;
  view.page = page;
  DataFile file(u"/nonexistent/tick-bench.ini");
  // Fifteen seconds into a minute: no alarm, all due at second 0, can ring.
  test::FakeClock clock{{2024, 6, 5, 10, 30, 15}, 50000};
  QuietHost host;
  ReminderTick tick(data, view, file, clock, host);
  for (auto _ : state) {
    tick.Run();
    benchmark::DoNotOptimize(data.alarms.data());
  }
}

void BM_TickAtMinuteStart(benchmark::State& state) {
  AppData data = LargeData();
  MainViewState view;
  DataFile file(u"/nonexistent/tick-bench.ini");
  test::FakeClock clock{{2024, 6, 5, 10, 30, 15}, 50000};
  QuietHost host;
  ReminderTick tick(data, view, file, clock, host);
  for (auto _ : state) {
    clock.Jump(60000);
    tick.Run();
    benchmark::DoNotOptimize(data.alarms.data());
  }
}

void BM_PlanWake(benchmark::State& state) {
  AppData data = LargeData();
  MainViewState view;
  DataFile file(u"/nonexistent/tick-bench.ini");
  test::FakeClock clock{{2024, 6, 5, 10, 30, 15}, 50000};
  QuietHost host;
  ReminderTick tick(data, view, file, clock, host);
  tick.Snooze({});
  for (auto _ : state) benchmark::DoNotOptimize(tick.PlanWake());
}

void BM_TickOnAlarmPage(benchmark::State& state) { RunTicks(state, 0); }
void BM_TickOnStopwatchPage(benchmark::State& state) { RunTicks(state, kStopwatchPage); }

BENCHMARK(BM_TickOnAlarmPage);
BENCHMARK(BM_TickOnStopwatchPage);
BENCHMARK(BM_TickAtMinuteStart);
BENCHMARK(BM_PlanWake);

}  // namespace
}  // namespace tockle
