// Where the main window opens: the lower right of the work area, or where the
// user last dragged it when the placement option is on.
#pragma once

#include "core/app_data.h"
#include "core/data_file.h"
#include "forms/screen_rect.h"

namespace tockle {

// Screen pixels.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const WindowPlacement&) const = default;
};

// sx and sy turn layout units into pixels.
WindowPlacement RestorePlacement(const ScreenRect& workArea, const AppSettings& settings,
                                 const DataFile& file, double sx, double sy);

}  // namespace tockle
