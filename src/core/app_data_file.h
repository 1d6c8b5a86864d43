// Filling AppData from the data file at start-up, and the saves of the five lists.
#pragma once

#include "core/app_data.h"
#include "core/clock.h"
#include "core/data_file.h"
#include "core/startup_effects.h"

namespace tockle {

// Options first, then their start-time effects in order (tray icon, time check,
// autostart test, window placement), then the five lists and the current page.
void LoadAppData(AppData& data, const DataFile& file, const Clock& clock, StartupEffects& effects);

// Each rewrites its list's section in one atomic replacement of the file; a
// failed write is silent and memory stays as it is.
void SaveAlarms(const AppData& data, DataFile& file);
void SaveStopwatch(const AppData& data, DataFile& file);
void SaveCountdowns(const AppData& data, DataFile& file);
void SaveBirthdays(const AppData& data, DataFile& file);
void SaveSchedules(const AppData& data, DataFile& file);

}  // namespace tockle
