// Cost of the lunar conversions per call and of recomputing and sorting large
// birthday and schedule lists.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "calendar/date_value.h"
#include "calendar/lunar.h"
#include "calendar/reminder_dates.h"
#include "random_dated_entries.h"

namespace tockle {
namespace {

// Every benchmark below indexes its sample vector with i & (kSampleCount - 1), which keeps that
// index inside the vector's kSampleCount entries.
constexpr int kSampleCount = 4096;  // a power of two, for a cheap wrap-around index

// Draws kSampleCount day numbers evenly between DateFromYmd(1900, 1, 31) and DateFromYmd(2101, 1,
// 28), both ends included, and turns each back into a year, month and day.
std::vector<CivilDate> RandomSolarDates() {
  // A fixed seed, so every run converts the same dates and timings can be compared.
  std::mt19937 random(20210212);
  std::uniform_int_distribution<int> days(static_cast<int>(DateFromYmd(1900, 1, 31)),
                                          static_cast<int>(DateFromYmd(2101, 1, 28)));
  std::vector<CivilDate> dates;
  for (int i = 0; i < kSampleCount; ++i) dates.push_back(YmdFromDate(days(random)));
  return dates;
}

// The samples are built before the timed loop, so only the conversion itself is measured.
void BM_SolarToLunar(benchmark::State& state) {
  const std::vector<CivilDate> dates = RandomSolarDates();
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask wraps the running count round the samples: with 4096 samples, i = 4097 gives 4097 &
    // 4095 = 1.
    const CivilDate& date = dates[i++ & (kSampleCount - 1)];
    benchmark::DoNotOptimize(SolarToLunar(date.year, date.month, date.day));
  }
}
BENCHMARK(BM_SolarToLunar);

void BM_LunarToSolar(benchmark::State& state) {
  std::vector<LunarDate> dates;
  // Each lunar input comes from converting a drawn solar date, leap flag included, so every
  // LunarToSolar call gets a date SolarToLunar produced.
  for (const CivilDate& date : RandomSolarDates()) {
    dates.push_back(UnpackLunarDate(SolarToLunar(date.year, date.month, date.day)));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const LunarDate& date = dates[i++ & (kSampleCount - 1)];
    benchmark::DoNotOptimize(LunarToSolar(date.year, date.month, date.day, date.isLeap));
  }
}
BENCHMARK(BM_LunarToSolar);

void BM_UpdateAndSortBirthdays(benchmark::State& state) {
  const std::vector<BirthdayEntry> original = bench::RandomDatedEntries(static_cast<int>(state.range(0)), 30);
  const DateValue today = DateFromYmd(2021, 6, 1);
  for (auto _ : state) {
    // The copy is left out of the timing; each round still starts from the same unsorted list
    // rather than the previous round's result.
    state.PauseTiming();
    std::vector<BirthdayEntry> birthdays = original;
    state.ResumeTiming();
    UpdateBirthdayDates(birthdays, today);
    SortBirthdays(birthdays);
    // Keeps the updated, sorted list observable so the work cannot be dropped.
    benchmark::DoNotOptimize(birthdays.data());
  }
}
BENCHMARK(BM_UpdateAndSortBirthdays)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_UpdateAndSortSchedules(benchmark::State& state) {
  const std::vector<ScheduleEntry> original = bench::RandomDatedEntries(static_cast<int>(state.range(0)), 30);
  const DateValue today = DateFromYmd(2021, 6, 1);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<ScheduleEntry> schedules = original;
    state.ResumeTiming();
    UpdateScheduleDates(schedules, today);
    SortSchedules(schedules);
    benchmark::DoNotOptimize(schedules.data());
  }
}
BENCHMARK(BM_UpdateAndSortSchedules)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tockle
