// Load of a data file with N entries in every list, and one save of an N-entry
// section: both must grow linearly with N (see the reported complexity).
#include <benchmark/benchmark.h>

#include "core/fakes.h"
#include "core/gbk_text.h"
#include "fake_clock.h"
#include "store/app_data_file.h"
#include "temp_folder.h"

namespace tockle {
namespace {

std::u16string Number(int i) {
  const std::string digits = std::to_string(i);
  return {digits.begin(), digits.end()};
}

AppData DataWithEntries(int count) {
  AppData data;
  for (int i = 0; i < count; ++i) {
    AlarmEntry alarm;
    alarm.hour = i % 24;
    alarm.minute = i % 60;
    alarm.weekdays = {1, 0, 1, 0, 1, 0, 0};
    alarm.enabled = -1;
    alarm.name = u"每天早上起床的闹钟" + Number(i);
    data.alarms.push_back(alarm);
    data.stopwatch.times.push_back(static_cast<uint32_t>(i) * 1000u);
    data.countdowns.push_back({i});
    BirthdayEntry birthday;
    birthday.name = u"小明" + Number(i);
    birthday.calendarKind = i % 3;
    birthday.year = 1950 + i % 70;
    birthday.month = 1 + i % 12;
    birthday.day = 1 + i % 28;
    birthday.advanceDays = i % 8;
    data.birthdays.push_back(birthday);
    birthday.repeatRule = i % 4;
    data.schedules.push_back(birthday);
  }
  return data;
}

void SaveAll(const AppData& data, DataFile& file) {
  SaveAlarms(data, file);
  SaveStopwatch(data, file);
  SaveCountdowns(data, file);
  SaveBirthdays(data, file);
  SaveSchedules(data, file);
}

void BM_LoadAppData(benchmark::State& state) {
  const test::TempFolder folder;
  DataFile file(folder.File(u"data.ini"));
  SaveAll(DataWithEntries(static_cast<int>(state.range(0))), file);
  const test::FakeClock clock{{2024, 6, 1, 10, 30, 0}, 1000};
  test::QuietStartupEffects effects;
  for (auto _ : state) {
    AppData data;
    LoadAppData(data, file, clock, effects);
    benchmark::DoNotOptimize(data);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadAppData)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The other lists are in the file too, so the save also carries them through.
void BM_SaveAlarms(benchmark::State& state) {
  const test::TempFolder folder;
  DataFile file(folder.File(u"data.ini"));
  const AppData data = DataWithEntries(static_cast<int>(state.range(0)));
  SaveAll(data, file);
  for (auto _ : state) SaveAlarms(data, file);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveAlarms)->RangeMultiplier(2)->Range(1250, 10000)->Unit(benchmark::kMillisecond)->Complexity();

// A new alarm goes first, so every key below it moves: the save then matches
// each entry to its line by value. Added and taken away by turns.
void BM_SaveAlarmsEveryKeyMoves(benchmark::State& state) {
  const test::TempFolder folder;
  DataFile file(folder.File(u"data.ini"));
  AppData data = DataWithEntries(static_cast<int>(state.range(0)));
  SaveAll(data, file);
  AlarmEntry first;
  first.name = u"新";
  for (auto _ : state) {
    if (data.alarms.front().name == first.name) {
      data.alarms.erase(data.alarms.begin());
    } else {
      data.alarms.insert(data.alarms.begin(), first);
    }
    SaveAlarms(data, file);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveAlarmsEveryKeyMoves)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace tockle
