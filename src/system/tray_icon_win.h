// The notification-area icon component of the main form.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace tockle {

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
  bool shown_ = false;
  UINT taskbarCreated_;
};

}  // namespace tockle
