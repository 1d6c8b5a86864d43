// The monitors' work areas from Windows, as RestorePlacement asks for them.
#pragma once

#include <windows.h>

#include "system/window_placement.h"

namespace tockle {

// Where the main window opens (see RestorePlacement), sized at the scale of the monitor it
// opens on: moved there first, so that a monitor of another DPI rescales it, then sized.
void PlaceMainWindow(HWND window, const AppSettings& settings, const DataFile& file);

class MonitorWorkAreas : public ScreenAreas {
 public:
  ScreenRect PrimaryWorkArea() const override;
  ScreenRect WorkAreaNearest(const ScreenRect& rect) const override;
};

}  // namespace tockle
