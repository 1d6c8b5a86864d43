// Times full paints of the main window under Windows or Wine: a real window, its WM_PAINT
// drawing through the GDI/GDI+ canvas, median over many paints per page. Run it with
// scripts/measure_paint.sh.
#include <windows.h>
// GDI+ needs the COM declarations of objidl.h.
#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/data_file.h"
#include "core/gbk_text.h"
#include "core/settings.h"
#include "core/system_clock_win.h"
#include "forms/form_win.h"
#include "forms/gdi_canvas_win.h"
#include "forms/screen_scale_win.h"
#include "mainwindow/main_window_shell.h"

namespace tockle {
namespace {

// With 400 paints the median taken below is element 200 once partly ordered.
constexpr int kPaintsPerPage = 400;

// Painting never reaches the settings' effects.
class NoSettingsEffects final : public SettingsHost {
 public:
  void InvertTopmost() override {}
  void CreateAutostartShortcut() override {}
  void DeleteAutostartShortcut() override {}
  bool AutostartShortcutExists() override { return false; }
  void AddTrayIcon() override {}
  void RemoveTrayIcon() override {}
  void ShowError(std::u16string_view, std::u16string_view) override {}
  void ShowTrayBalloon(std::u16string_view) override {}
  void HideMainWindow() override {}
  void CloseMainWindow() override {}
  void OpenHelp() override {}
  bool WakeTimersForbidden() override { return false; }
};

// A real popup window whose WM_PAINT goes through the shell's Paint; it is also the shell's
// MainWindowHost, with every host action that painting does not need left empty.
class PaintedWindow final : public Form, private MainWindowHost {
 public:
  // The lists are filled in memory from the built-in settings and FillLists; nothing is read from
  // file_.
  PaintedWindow() : file_(u"paint-timing-unused.INI") {
    data_.settings = BuiltInSettings();
    FillLists();
  }

  // The shell is made only after Form::Create succeeds, since it takes the created window's
  // ScreenScale; UpdateWindow then runs the first paint at once, so it stays outside the timed
  // loop.
  bool Open() {
    FormSpec spec;
    spec.className = L"TocklePaintTiming";
    spec.style = WS_POPUP | WS_BORDER;
    spec.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    spec.width = kDesignWidth;
    spec.height = kDesignHeight;
    if (!Form::Create(spec)) return false;
    const ScaleFactors& scale = ScreenScale();
    shell_ = std::make_unique<MainWindowShell>(data_, view_, file_, clock_,
                                               static_cast<MainWindowHost&>(*this), scale);
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    UpdateWindow(Handle());
    return true;
  }

  // Median microseconds of one invalidate-and-paint of the given page.
  double MedianPaintMicroseconds(int page) {
    // Every Redraw below paints the page set here.
    view_.page = page;
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    for (int i = 0; i < kPaintsPerPage; ++i) {
      LARGE_INTEGER start;
      LARGE_INTEGER end;
      QueryPerformanceCounter(&start);
      Form::Redraw();
      QueryPerformanceCounter(&end);
      // Ticks to microseconds: with a frequency of 10,000,000 ticks per second, 25,000 ticks give
      // 2500.0.
      times.push_back(1e6 * static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart);
    }
    // nth_element puts the middle value in place without a full sort; for an even count this is
    // the upper of the two middle values.
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
  }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Returning 1 reports the background as erased, so no default erase runs before the paint.
    if (message == WM_ERASEBKGND) return 1;
    // Until Open has made the shell, WM_PAINT and everything else go to Form's own handling.
    if (message != WM_PAINT || !shell_) return Form::OnMessage(message, wParam, lParam);
    PaintClientArea(Handle(), [this](Canvas& canvas) { shell_->Paint(canvas); });
    return 0;
  }

 private:
  void FillLists() {
    AlarmEntry alarm;
    alarm.name = u"起床";
    alarm.hour = 7;
    alarm.minute = 30;
    alarm.weekdays = {1, 1, 1, 1, 1, 0, 0};
    alarm.enabled = 1;
    data_.alarms.assign(8, alarm);
    data_.stopwatch.times = {61234, 1000, 2000, 30000};
    data_.countdowns = {{90}, {3700}, {600}};
    BirthdayEntry entry;
    entry.name = u"妈妈的生日";
    entry.daysLeft = 12;
    entry.age = 60;
    entry.repeatRule = kRepeatYearly;
    data_.birthdays.assign(8, entry);
    data_.schedules.assign(8, entry);
  }

  // GetWindowRect gives the outer bounds, border included.
  int WindowHeight() const override {
    RECT window;
    GetWindowRect(Handle(), &window);
    return window.bottom - window.top;
  }
  ScreenRect WindowRect() const override {
    RECT window;
    GetWindowRect(Handle(), &window);
    return {window.left, window.top, window.right, window.bottom};
  }
  void ShowSizingCursor() override {}
  void CapturePointer() override {}
  void ReleasePointer() override {}
  void ResizeHeight(int) override {}
  void RunMoveLoop() override {}
  void Redraw() override { Form::Redraw(); }
  IconRef SmallIcon() const override { return {}; }
  std::u16string Caption() const override { return u"Kestrin_Tockle 1.3.1"; }
  void OpenAlarmEditor(int) override {}
  void OpenCountdownEditor() override {}
  void OpenDatedEntryEditor(DatedList, int) override {}
  void DeleteAlarm(int) override {}
  void DeleteDatedEntry(DatedList, int) override {}
  void AnnounceFocus(int) override {}
  void AnnounceToggle(int) override {}
  // Hands the shell the do-nothing effects, so no setting touches the system.
  SettingsHost& Settings() override { return settingsEffects_; }

  AppData data_;
  MainViewState view_;
  DataFile file_;
  SystemClock clock_;
  // Null until Open succeeds.
  std::unique_ptr<MainWindowShell> shell_;
  NoSettingsEffects settingsEffects_;
};

// Returns 1 when the window cannot be created; page numbers 0 to 5 follow the order of the names
// in pages.
int Run() {
  PaintedWindow window;
  if (!window.Open()) return 1;
  const char* pages[] = {"alarms", "stopwatch", "countdowns", "birthdays", "schedules", "settings"};
  std::printf("full paint of the main window, median of %d paints (microseconds)\n", kPaintsPerPage);
  for (int page = 0; page < 6; ++page) {
    std::printf("%-12s %8.1f\n", pages[page], window.MedianPaintMicroseconds(page));
  }
  return 0;
}

}  // namespace
}  // namespace tockle

int wmain() {
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartupInput input;
  // GDI+ is started before any window exists and shut down only after Run returns, when the window
  // has already been destroyed at the end of Run's scope.
  Gdiplus::GdiplusStartup(&token, &input, nullptr);
  const int result = tockle::Run();
  Gdiplus::GdiplusShutdown(token);
  return result;
}
