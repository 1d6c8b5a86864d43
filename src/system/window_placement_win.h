// The monitors' work areas from Windows, as RestorePlacement asks for them.
#pragma once

#include "system/window_placement.h"

namespace tockle {

class MonitorWorkAreas : public ScreenAreas {
 public:
  ScreenRect PrimaryWorkArea() const override;
  ScreenRect WorkAreaNearest(const ScreenRect& rect) const override;
};

}  // namespace tockle
