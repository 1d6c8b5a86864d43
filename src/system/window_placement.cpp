// Restoring the main window's place from keys "X", "Y" and "H", pulled back
// inside the work area of the monitor nearest to it.
#include "system/window_placement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/gbk_text.h"
#include "core/list_values.h"
#include "core/settings.h"

namespace tockle {
namespace {

constexpr int kTrackingWidth = 200;  // what the window's width is kept at once sized
constexpr int kDesignWidth = 193;
constexpr int kDefaultHeight = 300;
constexpr int kMinimumHeightPixels = 200;
// Far beyond any screen, and far enough from the limits of int that a rectangle
// built from a stored value cannot overflow.
constexpr int kFarAway = 1 << 24;

int Scaled(int units, double factor) { return static_cast<int>(std::lround(units * factor)); }

int ReadPixels(const DataFile& file, std::u16string_view key, int fallback) {
  const std::string text = file.ReadKey(SettingsSection(), Utf16ToGbk(key), std::to_string(fallback));
  return ReadInt32(GbkToUtf16(text));
}

// A window taller or wider than the work area keeps its top or left edge on screen.
WindowPlacement KeptInside(const ScreenRect& area, WindowPlacement placement) {
  placement.height = std::max(std::min(placement.height, area.Height()), kMinimumHeightPixels);
  placement.x = std::max(std::min(placement.x, area.right - placement.width), area.left);
  placement.y = std::max(std::min(placement.y, area.bottom - placement.height), area.top);
  return placement;
}

}  // namespace

WindowPlacement RestorePlacement(const ScreenAreas& screen, const AppSettings& settings, const DataFile& file,
                                 double sx, double sy) {
  const ScreenRect primary = screen.PrimaryWorkArea();
  WindowPlacement placement{primary.right - Scaled(kTrackingWidth, sx),
                            primary.bottom - Scaled(kDefaultHeight, sy), Scaled(kDesignWidth, sx),
                            Scaled(kDefaultHeight, sy)};
  if (!OptionOn(settings, kOptionRememberPlacement)) return placement;

  placement.x = std::clamp(ReadPixels(file, u"X", placement.x), -kFarAway, kFarAway);
  placement.y = std::clamp(ReadPixels(file, u"Y", placement.y), -kFarAway, kFarAway);
  placement.height = std::clamp(ReadPixels(file, u"H", placement.height), kMinimumHeightPixels, kFarAway);
  const ScreenRect saved{placement.x, placement.y, placement.x + placement.width,
                         placement.y + placement.height};
  return KeptInside(screen.WorkAreaNearest(saved), placement);
}

}  // namespace tockle
