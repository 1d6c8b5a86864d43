// The main window to screen readers: an IAccessible for its client area whose
// children are the items the shell lists, and the events that tell readers of
// focus moves and toggles.
#pragma once

#include <windows.h>

#include <memory>

#include "mainwindow/main_window_shell.h"

namespace tockle {

class MainWindowAccessibility {
 public:
  // A reader's default action is posted back as this message, wParam the item's
  // code, and run once the reader's call has returned.
  static constexpr UINT kClickItemMessage = WM_APP + 32;

  MainWindowAccessibility(HWND window, const MainWindowShell& shell);
  // Objects readers still hold answer that they are gone.
  ~MainWindowAccessibility();
  MainWindowAccessibility(const MainWindowAccessibility&) = delete;
  MainWindowAccessibility& operator=(const MainWindowAccessibility&) = delete;

  // Answers WM_GETOBJECT; 0 for an object other than the client area.
  LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);

  void FocusMoved(int code) const;
  void Toggled(int code) const;
  // The clock line's name changes once a minute; readers are told then.
  void ClockLineChanged() const;

  struct Link;

 private:
  HWND window_;
  std::shared_ptr<Link> link_;
};

}  // namespace tockle
