// The notification-area icon component of the main form.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "core/win_handles_win.h"

namespace tockle {

// The size in pixels of the icon the notification area shows at `dpi`.
int TrayIconSize(int dpi);
// The icon resource at that size.
UniqueIcon LoadTrayIcon(const std::wstring& name, int dpi);

class TrayIcon {
 public:
  TrayIcon(HWND window, UINT id, UINT callbackOffset, std::wstring iconName);
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;
  ~TrayIcon() { Hide(); }

  bool Show();
  void Hide();
  void SetTip(std::wstring tip);
  void SetIcon(std::wstring iconName);
  // The window moved to a display of another DPI: the icon is loaded again at its size there.
  void SetDpi(int dpi);
  void Balloon(const std::wstring& text, const std::wstring& title, DWORD infoFlags);
  // After the taskbar was recreated the icon is added again, whatever the shown flag says.
  void SetWindow(HWND window) { window_ = window; }

  bool Shown() const { return shown_; }
  UINT CallbackMessage() const { return WM_USER + callbackOffset_; }
  UINT TaskbarCreatedMessage() const { return taskbarCreated_; }

 private:
  NOTIFYICONDATAW BaseData(UINT flags) const;

  HWND window_;
  UINT id_;
  UINT callbackOffset_;
  std::wstring iconName_;
  std::wstring tip_;
  int dpi_;
  bool shown_ = false;
  UINT taskbarCreated_;
};

// The tray icon's popup menu ("显示", "隐藏", "关闭") and what clicks on the icon do; the
// commands go to the window as WM_COMMAND.
class TrayMenu {
 public:
  explicit TrayMenu(HWND window);
  TrayMenu(const TrayMenu&) = delete;
  TrayMenu& operator=(const TrayMenu&) = delete;

  // The icon's callback message: a left click shows or hides the window, a right click
  // opens the menu at the pointer.
  void OnCallback(LPARAM lParam);

 private:
  HWND window_;
  UniqueMenu menu_;
  UniqueBitmap picture_;
};

}  // namespace tockle
