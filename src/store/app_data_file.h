// Filling AppData from the data file at start-up, and the saves of the five lists.
#pragma once

#include "core/app_data.h"
#include "core/clock.h"
#include "core/data_file.h"
#include "core/startup_effects.h"

namespace tockle {

// Options first, then their start-time effects in order (tray icon, time check,
// autostart test, window placement), then the five lists and the current page.
// An existing file that cannot be read leaves the defaults in memory, refuses
// every write of `file` for the run, and is reported once at the end.
void LoadAppData(AppData& data, DataFile& file, const Clock& clock, StartupEffects& effects);

// What the user is told when the data file at `path` cannot be read at start.
std::u16string UnreadableDataFileMessage(std::u16string_view path);
// What the user is told, once in a run, when a save could not write the data file at `path`.
std::u16string UnsavedDataFileMessage(std::u16string_view path);

// Each rewrites its list's section in one atomic replacement of the file; a
// failed write leaves memory as it is, for the next save to write.
void SaveAlarms(const AppData& data, DataFile& file);
void SaveStopwatch(const AppData& data, DataFile& file);
void SaveCountdowns(const AppData& data, DataFile& file);
void SaveBirthdays(const AppData& data, DataFile& file);
void SaveSchedules(const AppData& data, DataFile& file);

}  // namespace tockle
