// The reminder tick without Windows: the shared fake clock, a host that records
// every reminder and redraw, and a data file in a temporary folder of its own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "fake_clock.h"
#include "records.h"
#include "reminders/reminder_tick.h"
#include "temp_folder.h"

namespace tockle::test {

// A reminder as the tests read it: kind and both lines in UTF-8.
struct Shown {
  int32_t kind;
  std::string headline;
  std::string detail;

  bool operator==(const Shown&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Shown& shown) {
  return out << "{" << shown.kind << ", \"" << shown.headline << "\", \"" << shown.detail << "\"}";
}

class RecordingHost final : public ReminderHost {
 public:
  std::vector<Shown> shown;
  // Which of them sound only once, by their place in `shown`.
  std::vector<std::size_t> soundedOnce;
  int redraws = 0;

  void ShowReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail) override {
    shown.push_back({kind, Utf16ToUtf8(headline), Utf16ToUtf8(detail)});
  }
  void ShowLateReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail) override {
    soundedOnce.push_back(shown.size());
    ShowReminder(kind, headline, detail);
  }
  void RedrawMainWindow() override { ++redraws; }
};

struct TickFixture {
  // Sets the local clock to a day of the week of Monday 2024-06-03.
  void At(int weekday, int hour, int minute, int second, int millisecond = 0) {
    clock.Set(2024, 6, 2 + weekday, hour, minute, second, millisecond);
  }
  // Ten ticks, 100 ms apart, through one whole second.
  void RunSecond(int weekday, int hour, int minute, int second) {
    for (int tenth = 0; tenth < 10; ++tenth) {
      At(weekday, hour, minute, second, tenth * 100);
      clock.milliseconds += 100;
      tick.Run();
    }
  }

  test::TempFolder folder;
  DataFile file{folder.File(u"data.ini")};
  AppData data;
  MainViewState view;
  FakeClock clock;
  RecordingHost host;
  ReminderTick tick{data, view, file, clock, host};
};

inline std::string Gbk(std::string_view utf8) { return Utf16ToGbk(Utf8ToUtf16(utf8)); }
inline std::u16string U16(std::string_view utf8) { return Utf8ToUtf16(utf8); }

}  // namespace tockle::test
