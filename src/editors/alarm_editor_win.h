// The alarm editor "Form7": adds an alarm or changes or deletes one, modal over the main window.
#pragma once

#include <windows.h>

#include "core/app_data.h"
#include "core/clock.h"
#include "core/data_file.h"
#include "core/entry_tags.h"

namespace tockle {

// `entryId` is kNoEntryId to add an alarm, else the id of the alarm to change;
// an id no alarm has opens nothing. Returns when the dialog has closed.
void OpenAlarmEditor(HWND mainWindow, AppData& data, DataFile& file, const Clock& clock, uint32_t entryId);

}  // namespace tockle
