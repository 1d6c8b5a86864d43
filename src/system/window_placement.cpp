// Restoring the main window's place from keys "X", "Y" and "H", pulled back
// inside the work area of the monitor nearest to it.
#include "system/window_placement.h"

#include <algorithm>
#include <cmath>

#include "core/settings.h"
#include "core/settings_keys.h"
#include "mainwindow/window_geometry.h"

namespace tockle {
namespace {

constexpr int kDefaultHeight = 300;
// Far beyond any screen, and far enough from the limits of int that a rectangle
// built from a stored value cannot overflow.
constexpr int kFarAway = 1 << 24;

int Scaled(int units, double factor) { return static_cast<int>(std::lround(units * factor)); }

// A window taller or wider than the work area keeps its top or left edge on screen.
WindowPlacement KeptInside(const ScreenRect& area, WindowPlacement placement) {
  placement.height = std::max(std::min(placement.height, area.Height()), kMinimumWindowHeight);
  placement.x = std::max(std::min(placement.x, area.right - placement.width), area.left);
  placement.y = std::max(std::min(placement.y, area.bottom - placement.height), area.top);
  return placement;
}

}  // namespace

WindowPlacement RestorePlacement(const ScreenAreas& screen, const AppSettings& settings, const DataFile& file,
                                 double sx, double sy) {
  const ScreenRect primary = screen.PrimaryWorkArea();
  WindowPlacement placement{primary.right - Scaled(kWindowWidth, sx),
                            primary.bottom - Scaled(kDefaultHeight, sy), Scaled(kDesignWidth, sx),
                            Scaled(kDefaultHeight, sy)};
  if (!OptionOn(settings, kOptionRememberPlacement)) return placement;

  const DataFileSnapshot stored = file.Snapshot();
  placement.x = std::clamp(ReadPlacement(stored, PlacementKey::kLeft, placement.x), -kFarAway, kFarAway);
  placement.y = std::clamp(ReadPlacement(stored, PlacementKey::kTop, placement.y), -kFarAway, kFarAway);
  placement.height = std::clamp(ReadPlacement(stored, PlacementKey::kHeight, placement.height),
                                kMinimumWindowHeight, kFarAway);
  const ScreenRect saved{placement.x, placement.y, placement.x + placement.width,
                         placement.y + placement.height};
  return KeptInside(screen.WorkAreaNearest(saved), placement);
}

}  // namespace tockle
