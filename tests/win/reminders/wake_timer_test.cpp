// The wake timer under Windows (or Wine): a real waitable timer reaches the window as a
// posted message and drives the tick that opens the reminder, a cancelled one stays
// silent, and the timer is set as the due moments and the user's switch say.
#include "reminders/quiet_sound.h"
#include "reminders/wake_timer_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "core/settings.h"
#include "core/system_clock_win.h"
#include "core/win_temp_folder.h"
#include "fake_clock.h"
#include "forms/window_list_win.h"
#include "pump_until.h"
#include "records.h"
#include "reminders/reminder_look.h"
#include "reminders/reminder_tick.h"
#include "reminders/reminder_window_win.h"
#include "reminders/reminder_windows_win.h"

namespace tockle {
namespace {

// A message number in the application's private range, so the hidden window can tell the timer's
// wake from any system message it receives.
constexpr UINT kWakeMessage = WM_APP + 20;
// The plan sets the timer this many milliseconds after the due moment, so the expected calls below
// are, for example, alarmAt + 20.
constexpr int64_t kMarginMs = 20;

// A hidden window that counts the wake messages and hands each to `onWake`.
class WakeWindow {
 public:
  // Passes `this` as the creation parameter so Procedure can find the object; a second test
  // registering the same class name gets a failed RegisterClassW, but the class already exists, so
  // CreateWindowExW still succeeds.
  WakeWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TockleWakeTest";
    RegisterClassW(&windowClass);
    handle = CreateWindowExW(0, L"TockleWakeTest", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             GetModuleHandleW(nullptr), this);
  }
  ~WakeWindow() { DestroyWindow(handle); }

  HWND handle = nullptr;
  int wakes = 0;
  std::function<void()> onWake;

 private:
  // Messages that arrive before WM_NCCREATE find no stored pointer and go to the default
  // procedure; from WM_NCCREATE on, the pointer from CreateWindowExW is kept in GWLP_USERDATA.
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<WakeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message == kWakeMessage) {
      ++self->wakes;
      if (self->onWake) self->onWake();
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }
};

// Local wall-clock time in milliseconds, the same scale that Arm takes as its due moment.
int64_t LocalNowMs() { return LocalMilliseconds(SystemClock().Now()); }

// Armed 1500 ms ahead with resume on, the wake must not come before 1000 ms (allowing 500 ms of
// timer slack), and no second wake may follow within the next 1500 ms.
TEST(WaitableWakeTimer, FiresOnceAtTheMomentItWasSetFor) {
  WakeWindow window;
  WaitableWakeTimer timer(window.handle, kWakeMessage);
  ASSERT_TRUE(timer.Usable());
  const DWORD start = GetTickCount();
  timer.Arm(LocalNowMs() + 1500, true);
  ASSERT_TRUE(PumpUntil([&] { return window.wakes > 0; }, 15000));
  // DWORD subtraction stays correct even if the tick count wraps between the two readings.
  EXPECT_GE(GetTickCount() - start, 1000u) << "not long before the moment";
  EXPECT_FALSE(PumpUntil([&] { return window.wakes > 1; }, 1500)) << "fires once";
}

// The timer is disarmed well before its 800 ms moment, then the window is pumped for 2500 ms,
// which is long past that moment.
TEST(WaitableWakeTimer, DisarmedItStaysSilent) {
  WakeWindow window;
  WaitableWakeTimer timer(window.handle, kWakeMessage);
  timer.Arm(LocalNowMs() + 800, false);
  timer.Disarm();
  EXPECT_FALSE(PumpUntil([&] { return window.wakes > 0; }, 2500));
}

// Passes the tick's reminder requests on to the real reminder windows; redrawing is not needed
// here, so it does nothing.
class ForwardingHost final : public ReminderHost {
 public:
  explicit ForwardingHost(ReminderWindows& windows) : windows_(windows) {}
  void ShowReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail) override {
    windows_.ShowReminder(kind, headline, detail);
  }
  void ShowLateReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail) override {
    windows_.ShowLateReminder(kind, headline, detail);
  }
  void RedrawMainWindow() override {}

 private:
  ReminderWindows& windows_;
};

// Nothing polls: the reminder put off comes back only because the timer woke the tick.
TEST(WaitableWakeTimer, DrivesTheTickThatBringsAReminderBack) {
  SystemClock clock;
  test::QuietSound sound;
  ReminderWindows windows(u"C:\\Tockle\\", sound, clock);
  ForwardingHost host(windows);
  test::WinTempFolder folder;
  DataFile file(folder.File(u"data.ini"));
  AppData data;
  data.settings = BuiltInSettings();
  MainViewState view;
  ReminderTick tick(data, view, file, clock, host);
  WakeWindow window;
  WaitableWakeTimer timer(window.handle, kWakeMessage);
  // The order matters: the timer learns that it fired, the tick runs and opens whatever is due,
  // and only then is the next wake planned from the new state.
  window.onWake = [&] {
    timer.Fired();
    tick.Run();
    FollowWakePlan(tick.PlanWake(), timer);
  };
  ReminderNote note;
  note.kind = kAlarmReminder;
  note.headline = u"woken";
  // The note is put off with no polling loop running, so the only path back to it is the timer
  // armed on the next line.
  tick.Snooze(note, 1500);
  FollowWakePlan(tick.PlanWake(), timer);
  // Scans the top-level reminder windows for one that shows this note's headline.
  const auto open = [] {
    for (HWND reminder : TopLevelWindowsOfClass(kReminderWindowClass)) {
      const ReminderNote* shown = ReminderWindow::NoteOf(reminder);
      if (shown && shown->headline == u"woken") return true;
    }
    return false;
  };
  EXPECT_TRUE(PumpUntil(open, 15000));
  EXPECT_GE(window.wakes, 1);
  // Closes every reminder the test opened so that no window outlives it.
  for (HWND reminder : TopLevelWindowsOfClass(kReminderWindowClass)) SendMessageW(reminder, WM_CLOSE, 0, 0);
}

// Stands in for the real timer and records each call in order; a disarm is recorded as an empty
// due moment with resume off.
class RecordingWakeTimer final : public WakeTimer {
 public:
  struct Call {
    std::optional<int64_t> dueLocalMs;  // none: disarmed
    bool resume = false;
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;

  void Arm(int64_t dueLocalMs, bool resume) override { calls.push_back({dueLocalMs, resume}); }
  void Disarm() override { calls.push_back({std::nullopt, false}); }
};

TEST(FollowWakePlan, SetsTheTimerJustAfterTheDueMomentWithTheUsersSwitch) {
  test::FakeClock clock;  // Monday 2024-06-03 09:00
  // The alarm's moment, 09:30 on the fake clock's day, which is thirty minutes after its 09:00.
  const int64_t alarmAt = LocalMilliseconds({2024, 6, 3, 9, 30, 0, 0, 1});
  AppData data;
  data.settings = BuiltInSettings();
  data.alarms = {test::Alarm(9, 30)};
  RecordingWakeTimer timer;

  // Four plans are made in turn: the built-in wake switch on, the switch off, a 60000 ms wait that
  // falls before the 09:30 alarm (which is 1,800,000 ms away), and the alarm disabled with nothing
  // else due, which gives a disarm.
  FollowWakePlan(PlanWake(data, clock, std::nullopt), timer);
  SetOptionState(data.settings, kOptionWakeToRing, false);
  FollowWakePlan(PlanWake(data, clock, std::nullopt), timer);
  FollowWakePlan(PlanWake(data, clock, 60000u), timer);
  data.alarms[0].enabled = 0;
  FollowWakePlan(PlanWake(data, clock, std::nullopt), timer);

  const int64_t now = LocalMilliseconds(clock.Now());
  EXPECT_EQ(timer.calls, (std::vector<RecordingWakeTimer::Call>{{alarmAt + kMarginMs, true},
                                                                {alarmAt + kMarginMs, false},
                                                                {now + 60000 + kMarginMs, false},
                                                                {std::nullopt, false}}));
}

}  // namespace
}  // namespace tockle
