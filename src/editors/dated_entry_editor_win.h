// The birthday and schedule editor "Form9": adds a birthday or a schedule, or
// changes or deletes one, modal over the main window.
#pragma once

#include <windows.h>

#include "core/app_data.h"
#include "core/clock.h"
#include "core/data_file.h"
#include "core/entry_lists.h"
#include "editors/editor_control_ids.h"

namespace tockle {

// `entryId` is kNoEntryId to add, else the id of the entry to change; an id no
// entry of the list has opens nothing. Returns when the dialog has closed.
void OpenDatedEntryEditor(HWND mainWindow, AppData& data, DataFile& file, const Clock& clock, DatedList list,
                          uint32_t entryId);

}  // namespace tockle
