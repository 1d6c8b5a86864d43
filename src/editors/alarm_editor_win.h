// The alarm editor "Form7": adds an alarm or changes or deletes one, modal over the main window.
#pragma once

#include <windows.h>

#include "core/app_data.h"
#include "core/clock.h"
#include "core/data_file.h"

namespace tockle {

// The clicked code of the alarm page says what to do: 9 adds, a row's code
// changes that alarm. Returns when the dialog has closed.
void OpenAlarmEditor(HWND mainWindow, AppData& data, DataFile& file, const Clock& clock, int clickedCode);

}  // namespace tockle
