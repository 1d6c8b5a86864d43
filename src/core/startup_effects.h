// The start-time effects of the options, carried out during LoadAppData in its
// order: tray icon, online time check, autostart test, window placement; and the
// one warning the load can give.
#pragma once

#include <string_view>

namespace tockle {

class DataFile;
struct AppSettings;

class StartupEffects {
 public:
  virtual ~StartupEffects() = default;
  virtual void ShowTrayIcon(bool shown) = 0;
  virtual void StartTimeCheck() = 0;
  virtual bool AutostartShortcutExists() = 0;
  // Reads "X", "Y" and "H" itself when the placement option is on.
  virtual void PlaceWindow(const AppSettings& settings, const DataFile& file) = 0;
  // Once, after everything is loaded, when the data file could not be read.
  virtual void ReportUnreadableDataFile(std::u16string_view message) = 0;
};

}  // namespace tockle
