// A main window without Windows: a fake host and clock, a data file in a temp
// folder of its own, and the shell wired to them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data_file.h"
#include "core/fake_settings_host.h"
#include "core/gbk_text.h"
#include "core/settings.h"
#include "fake_clock.h"
#include "mainwindow/main_window_shell.h"
#include "temp_folder.h"

namespace tockle {

// Records each request in a counter or a list for the tests to check. The window starts 193 wide
// and 300 high.
class FakeHost final : public MainWindowHost {
 public:
  ScreenRect rect{1000, 400, 1193, 700};
  // Where the system's move loop leaves the window.
  ScreenRect rectAfterMove{640, 120, 833, 420};
  int redraws = 0;
  int moveLoops = 0;
  int sizingCursors = 0;
  bool captured = false;

  int WindowHeight() const override { return rect.bottom - rect.top; }
  ScreenRect WindowRect() const override { return rect; }
  void ShowSizingCursor() override { ++sizingCursors; }
  void CapturePointer() override { captured = true; }
  void ReleasePointer() override { captured = false; }
  // Keeps the top edge and moves only the bottom.
  void ResizeHeight(int pixels) override { rect.bottom = rect.top + pixels; }
  // Releases the capture, counts the loop, and leaves the window at rectAfterMove.
  void RunMoveLoop() override {
    captured = false;
    ++moveLoops;
    rect = rectAfterMove;
  }
  void Redraw() override { ++redraws; }
  IconRef SmallIcon() const override { return {0x1234}; }
  std::u16string Caption() const override { return u"简易Tockle"; }
  void OpenAlarmEditor(int entry) override { alarmEditors.push_back(entry); }
  void OpenCountdownEditor() override { ++countdownEditors; }
  void OpenDatedEntryEditor(DatedList list, int entry) override { datedEditors.push_back({list, entry}); }
  SettingsHost& Settings() override { return settings; }
  void DeleteAlarm(int entry) override { alarmDeletes.push_back(entry); }
  void DeleteDatedEntry(DatedList list, int entry) override { datedDeletes.push_back({list, entry}); }
  void AnnounceFocus(int code) override { focusEvents.push_back(code); }
  void AnnounceToggle(int code) override { toggleEvents.push_back(code); }

  // Serves for both editor and delete requests. The defaulted == lets ElementsAre compare them.
  struct DatedEditorCall {
    DatedList list;
    int entry;
    bool operator==(const DatedEditorCall&) const = default;
  };
  std::vector<int> alarmEditors;
  int countdownEditors = 0;
  std::vector<DatedEditorCall> datedEditors;
  std::vector<int> alarmDeletes;
  std::vector<DatedEditorCall> datedDeletes;
  std::vector<int> focusEvents;
  std::vector<int> toggleEvents;
  FakeSettingsHost settings;
};

// The members are declared before shell, which gets references to them, so they are built first.
// The file lives in the folder's own temp directory. The settings are set after the shell has been
// built.
struct FakeMainWindow {
  explicit FakeMainWindow(ScaleFactors scale = {}) : shell(data, view, file, clock, host, scale) {
    data.settings = BuiltInSettings();
  }

  // Each option is stored as text, and its first character is '1' or '0'.
  void SetOption(int index, bool on) { data.settings.options[index][0] = on ? '1' : '0'; }
  // Returns "missing" when the key is absent, so tests can tell an unsaved key from a stored
  // value.
  std::string SettingsKey(std::u16string_view key) const {
    return file.ReadKey(SettingsSection(), Utf16ToGbk(key), "missing");
  }

  test::TempFolder folder;
  AppData data;
  MainViewState view;
  DataFile file{folder.File(u"data.ini")};
  // Friday 2024-05-17 at 9:05:07, with the millisecond counter at 0.
  test::FakeClock clock{{2024, 5, 17, 9, 5, 7}, 0};
  FakeHost host;
  MainWindowShell shell;
};

}  // namespace tockle
