// Cost of one "确定" in the birthday and schedule editor on a list of 1,000
// entries: the entry written, the list's dates and order worked out again, and
// the list saved to a real data file.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/data_file.h"
#include "editors/dated_entry_editor_rules.h"
#include "fake_clock.h"
#include "random_dated_entries.h"
#include "temp_folder.h"

namespace tockle {
namespace {

class SilentPrompts final : public EditorPrompts {
 public:
  void ShowError(std::u16string_view) override {}
  bool AskYesNo(std::u16string_view) override { return false; }
};

// Each round opens the editor on the next entry and saves it with one day more.
void BM_ConfirmDatedEntry(benchmark::State& state, DatedList list) {
  const test::TempFolder folder;
  DataFile file(folder.File(u"data.ini"));
  AppData data;
  std::vector<BirthdayEntry>& entries = list == DatedList::kBirthdays ? data.birthdays : data.schedules;
  entries = bench::RandomDatedEntries(static_cast<int>(state.range(0)), 29);
  const test::FakeClock clock{{2021, 6, 1, 12, 0, 0}, 0};
  SilentPrompts prompts;
  std::size_t next = 0;
  for (auto _ : state) {
    const DatedEntryTarget target{list, EntryIdAt(data, entries, next)};
    const DatedEntryFields opened = InitialDatedEntryFields(data, target, clock.Now());
    DatedEntryFields fields = opened;
    fields.when = WithDate(
        fields.when, YmdFromDate(DateFromYmd(fields.when.year, fields.when.month, fields.when.day + 1)));
    fields.lunar = LunarChoiceForDate({fields.when.year, fields.when.month, fields.when.day});
    benchmark::DoNotOptimize(ConfirmDatedEntry(data, file, clock, target, opened, fields, prompts));
    next = (next + 1) % entries.size();
  }
}
BENCHMARK_CAPTURE(BM_ConfirmDatedEntry, birthdays, DatedList::kBirthdays)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ConfirmDatedEntry, schedules, DatedList::kSchedules)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tockle
