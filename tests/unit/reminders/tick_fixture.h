// The reminder tick without Windows: a clock the test sets, a host that records
// every reminder and redraw, and a data file in a temporary folder of its own.
#pragma once

#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "reminders/reminder_tick.h"
#include "temp_folder.h"

namespace tockle::test {

class SetClock final : public Clock {
 public:
  LocalTime now{2024, 6, 3, 9, 0, 0, 0, 1};
  uint32_t milliseconds = 5000;

  LocalTime Now() const override { return now; }
  uint32_t Milliseconds() const override { return milliseconds; }
  uint32_t Ticks() const override { return milliseconds; }
};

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
  int redraws = 0;

  void ShowReminder(int32_t kind, std::string_view headline, std::string_view detail) override {
    shown.push_back({kind, Utf16ToUtf8(GbkToUtf16(headline)), Utf16ToUtf8(GbkToUtf16(detail))});
  }
  void RedrawMainWindow() override { ++redraws; }
};

struct TickFixture {
  // Sets the local time; the date fields are left alone, the tick reads weekday and time only.
  void At(int weekday, int hour, int minute, int second, int millisecond = 0) {
    clock.now.weekday = weekday;
    clock.now.hour = hour;
    clock.now.minute = minute;
    clock.now.second = second;
    clock.now.millisecond = millisecond;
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
  SetClock clock;
  RecordingHost host;
  ReminderTick tick{data, view, file, clock, host};
};

inline std::string Gbk(std::string_view utf8) { return Utf16ToGbk(Utf8ToUtf16(utf8)); }

}  // namespace tockle::test
