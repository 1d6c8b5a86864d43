// The birthday and schedule editor "Form9": adds a birthday or a schedule, or
// changes or deletes one, modal over the main window.
#pragma once

#include <windows.h>

#include "core/app_data.h"
#include "core/clock.h"
#include "core/data_file.h"
#include "mainwindow/main_window_host.h"

namespace tockle {

// `entry` is kNewEntry to add, else the index of the entry to change; an index
// outside the list opens nothing. Returns when the dialog has closed.
void OpenDateEntryEditor(HWND mainWindow, AppData& data, DataFile& file, const Clock& clock, DatedList list,
                         int entry);

}  // namespace tockle
