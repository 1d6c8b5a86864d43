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

// The screen as the placement sees it: Windows answers from its monitors, tests
// from a table of them.
class ScreenAreas {
 public:
  virtual ~ScreenAreas() = default;
  virtual ScreenRect PrimaryWorkArea() const = 0;
  // The work area of the monitor that `rect` overlaps most, or lies nearest to
  // when it overlaps none (MonitorFromRect with MONITOR_DEFAULTTONEAREST).
  virtual ScreenRect WorkAreaNearest(const ScreenRect& rect) const = 0;
};

// The stored place is kept wholly inside the work area of the monitor nearest to
// it, so a window saved on a monitor since unplugged, shrunk or rearranged still
// opens where the user can reach it. sx and sy turn layout units into pixels.
WindowPlacement RestorePlacement(const ScreenAreas& screen, const AppSettings& settings, const DataFile& file,
                                 double sx, double sy);

}  // namespace tockle
