// Restoring the main window's place from keys "X", "Y" and "H", pulled back
// inside the work area.
#include "system/window_placement.h"

#include <algorithm>
#include <cmath>

#include "core/settings.h"
#include "core/settings_keys.h"
#include "mainwindow/window_geometry.h"

namespace tockle {
namespace {

constexpr int kDefaultHeight = 300;

int Scaled(int units, double factor) { return static_cast<int>(std::lround(units * factor)); }

}  // namespace

WindowPlacement RestorePlacement(const ScreenRect& workArea, const AppSettings& settings,
                                 const DataFile& file, double sx, double sy) {
  const int rightmost = workArea.right - Scaled(kWindowWidth, sx);
  WindowPlacement placement{rightmost, workArea.bottom - Scaled(kDefaultHeight, sy), Scaled(kDesignWidth, sx),
                            Scaled(kDefaultHeight, sy)};
  if (!OptionOn(settings, kOptionRememberPlacement)) return placement;

  const DataFileSnapshot stored = file.Snapshot();
  // Only X leaves room for the width; the top may come to rest on the bottom edge.
  placement.x = std::min(std::max(ReadPlacement(stored, PlacementKey::kLeft, placement.x), 0), rightmost);
  placement.y =
      std::min(std::max(ReadPlacement(stored, PlacementKey::kTop, placement.y), 0), workArea.bottom);
  placement.height =
      std::min(std::max(ReadPlacement(stored, PlacementKey::kHeight, placement.height), kMinimumWindowHeight),
               workArea.bottom);
  return placement;
}

}  // namespace tockle
