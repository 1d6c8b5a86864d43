// Form6, the main window: its components, load sequence and message routing.
#pragma once

#include <memory>

#include "core/app_data.h"
#include "core/app_info.h"
#include "core/data_file.h"
#include "core/startup_effects.h"
#include "core/system_clock_win.h"
#include "forms/form_win.h"
#include "forms/timer_win.h"
#include "forms/window_hooks_win.h"
#include "system/tray_icon_win.h"
#include "system/window_commands_win.h"

namespace tockle {

class MainForm : public Form, private StartupEffects {
 public:
  static constexpr UINT kLayoutMessage = 4096;

  explicit MainForm(const AppInfo& info);
  ~MainForm() override;

  bool Create();
  void Load();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // StartupEffects
  void ShowTrayIcon(bool shown) override;
  void StartTimeCheck() override;
  bool AutostartShortcutExists() override;
  void PlaceWindow(const AppSettings& settings, const DataFile& file) override;

  void BuildTrayMenu();
  void OnTrayCallback(LPARAM lParam);
  void OnTimer();
  void OnPaint();
  void OnDestroy();

  const AppInfo& info_;
  AppData data_;
  DataFile file_;
  SystemClock clock_;
  std::unique_ptr<Timer> timer1_;
  std::unique_ptr<TrayIcon> trayIco1_;
  std::unique_ptr<WindowCommands> commands_;
  WindowHooks winHook1_;
  UniqueMenu trayMenu_;
  UniqueBitmap menuBitmap_;
};

}  // namespace tockle
