// What the main window's shell asks of the window system: its size, the
// pointer, the move loop, repainting, and what the header shows of the window.
#pragma once

#include <string>

#include "core/entry_lists.h"
#include "core/settings_host.h"
#include "forms/canvas.h"
#include "forms/scaling.h"
#include "forms/screen_rect.h"

namespace tockle {

class MainWindowHost {
 public:
  virtual ~MainWindowHost() = default;

  virtual int WindowHeight() const = 0;  // pixels, border included
  virtual ScreenRect WindowRect() const = 0;
  virtual void ShowSizingCursor() = 0;
  virtual void CapturePointer() = 0;
  virtual void ReleasePointer() = 0;
  // Neither moves nor activates the window.
  virtual void ResizeHeight(int pixels) = 0;
  // Releases the pointer and runs the system's move loop as if the caption were
  // dragged; returns when the user lets go.
  virtual void RunMoveLoop() = 0;
  virtual void Redraw() = 0;
  virtual IconRef SmallIcon() const = 0;
  virtual std::u16string Caption() const = 0;
  // Modal editors owned by the main window; each returns when its dialog has closed.
  // entry is kNewEntry to add one, else the index of the entry to change.
  virtual void OpenAlarmEditor(int entry) = 0;
  virtual void OpenCountdownEditor() = 0;
  virtual void OpenDatedEntryEditor(DatedList list, int entry) = 0;
  // What the editors' 删除 does, with the same question first.
  virtual void DeleteAlarm(int entry) = 0;
  virtual void DeleteDatedEntry(DatedList list, int entry) = 0;
  // Tells screen readers that the keyboard focus moved to the item of `code`, or
  // that the check box or switch of `code` changed state.
  virtual void AnnounceFocus(int code) = 0;
  virtual void AnnounceToggle(int code) = 0;
  // What the settings page's switches, close button and help button act on.
  virtual SettingsHost& Settings() = 0;
};

}  // namespace tockle
