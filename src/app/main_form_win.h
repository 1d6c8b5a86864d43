// Form6, the main window: its components, load sequence and message routing.
#pragma once

#include <memory>

#include "app/tick_pacing_win.h"
#include "core/app_data.h"
#include "core/app_info.h"
#include "core/data_file.h"
#include "core/startup_effects.h"
#include "core/system_clock_win.h"
#include "forms/form_win.h"
#include "forms/window_hooks_win.h"
#include "mainwindow/main_view_state.h"
#include "mainwindow/main_window_accessible_win.h"
#include "mainwindow/main_window_host.h"
#include "mainwindow/main_window_shell.h"
#include "reminders/play_sound_win.h"
#include "reminders/reminder_host.h"
#include "reminders/reminder_tick.h"
#include "reminders/reminder_windows_win.h"
#include "system/settings_effects_win.h"
#include "system/time_check_win.h"
#include "system/tray_icon_win.h"
#include "system/window_commands_win.h"

namespace tockle {

class MainForm : public Form, private StartupEffects, private MainWindowHost, private ReminderHost {
 public:
  // A second start finds the running copy by this class.
  static constexpr wchar_t kClassName[] = L"TockleClock";
  static constexpr UINT kLayoutMessage = 4096;

  explicit MainForm(const AppInfo& info);
  ~MainForm() override;

  bool Create();
  void Load();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Pointer, paint and tray icon follow the new scale; the window keeps its layout size.
  void OnScaleChanged(const ScaleFactors& previous, const RECT& suggested) override;

 private:
  // StartupEffects
  void ShowTrayIcon(bool shown) override;
  void StartTimeCheck() override;
  bool AutostartShortcutExists() override;
  void PlaceWindow(const AppSettings& settings, const DataFile& file) override;
  void ReportUnreadableDataFile(std::u16string_view message) override;

  // MainWindowHost
  int WindowHeight() const override;
  ScreenRect WindowRect() const override;
  void ShowSizingCursor() override;
  void CapturePointer() override;
  void ReleasePointer() override;
  void ResizeHeight(int pixels) override;
  void RunMoveLoop() override;
  void Redraw() override;
  IconRef SmallIcon() const override;
  std::u16string Caption() const override;
  void OpenAlarmEditor(int entry) override;
  void OpenCountdownEditor() override;
  void OpenDatedEntryEditor(DatedList list, int entry) override;
  SettingsHost& Settings() override;
  void DeleteAlarm(int entry) override;
  void DeleteDatedEntry(DatedList list, int entry) override;
  void AnnounceFocus(int code) override;
  void AnnounceToggle(int code) override;

  // ReminderHost
  void ShowReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail) override;
  void ShowLateReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail) override;
  void RedrawMainWindow() override;

  void ReportUnsavedDataFile();
  bool PointerStillOverWindow() const;
  void TrackPointerLeave();
  bool OnPointerMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Keys, focus, the focus mark and screen readers; in main_form_keyboard_win.cpp.
  bool OnKeyboardMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void TellReadersOfTheMinute();
  void OnTimer();
  // The header follows whether the window is the foreground one, redrawn only on a change.
  void FollowActivation();
  void OnPaint();
  void OnDestroy();

  const AppInfo& info_;
  AppData data_;
  DataFile file_;
  SystemClock clock_;
  PlaySoundChannel sound_;
  std::unique_ptr<ReminderWindows> reminderWindows_;
  std::unique_ptr<ReminderTick> tick_;
  std::unique_ptr<TickPacing> pacing_;
  MainViewState view_;
  std::unique_ptr<MainWindowShell> shell_;
  std::unique_ptr<MainWindowAccessibility> accessibility_;
  int clockLineMinute_ = -1;
  HCURSOR sizingCursor_ = nullptr;
  bool trackingLeave_ = false;
  std::unique_ptr<TrayIcon> trayIco1_;
  std::unique_ptr<WindowCommands> commands_;
  std::unique_ptr<SettingsEffects> settingsEffects_;
  WindowHooks winHook1_;
  std::unique_ptr<TrayMenu> trayMenu_;
  // Last: destroying the form stops the check's thread first.
  std::unique_ptr<OnlineTimeCheck> timeCheck_;
};

}  // namespace tockle
