// Test doubles for the start-time effects.
#pragma once

#include <string>
#include <vector>

#include "core/data_file.h"
#include "core/settings.h"
#include "core/startup_effects.h"

namespace tockle::test {

// Records the effects in the order they were asked for.
class RecordingStartupEffects : public StartupEffects {
 public:
  bool shortcutExists = false;
  std::vector<std::string> calls;

  void ShowTrayIcon(bool shown) override { calls.push_back(shown ? "tray shown" : "tray removed"); }
  void StartTimeCheck() override { calls.push_back("time check"); }
  bool AutostartShortcutExists() override {
    calls.push_back("autostart test");
    return shortcutExists;
  }
  void PlaceWindow(const AppSettings& settings, const DataFile&) override {
    calls.push_back(std::string("place, autostart ") + (OptionOn(settings, kOptionAutostart) ? "on" : "off"));
  }
  void ReportUnreadableDataFile(std::u16string_view message) override {
    calls.push_back("unreadable file reported");
    reported = message;
  }

  std::u16string reported;
};

// Does nothing, for loads that only care about the data: only whether a report was
// asked for is kept.
class QuietStartupEffects : public StartupEffects {
 public:
  bool shortcutExists = false;
  bool reported = false;

  void ShowTrayIcon(bool) override {}
  void StartTimeCheck() override {}
  bool AutostartShortcutExists() override { return shortcutExists; }
  void PlaceWindow(const AppSettings&, const DataFile&) override {}
  void ReportUnreadableDataFile(std::u16string_view) override { reported = true; }
};

}  // namespace tockle::test
