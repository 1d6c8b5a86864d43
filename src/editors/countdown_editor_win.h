// The countdown editor "Form8": adds a countdown and starts it, modal over the main window.
#pragma once

#include <windows.h>

#include "core/app_data.h"
#include "core/clock.h"
#include "core/data_file.h"

namespace tockle {

// Returns when the dialog has closed.
void OpenCountdownEditor(HWND mainWindow, AppData& data, DataFile& file, const Clock& clock);

}  // namespace tockle
