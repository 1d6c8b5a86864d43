// Restoring the main window's place from keys "X", "Y" and "H", pulled back
// inside the work area.
#include "system/window_placement.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/gbk_text.h"
#include "core/list_values.h"
#include "core/settings.h"
#include "mainwindow/window_geometry.h"

namespace tockle {
namespace {

constexpr int kDefaultHeight = 300;

int Scaled(int units, double factor) { return static_cast<int>(std::lround(units * factor)); }

int ReadPixels(const DataFile& file, std::u16string_view key, int fallback) {
  const std::string text = file.ReadKey(SettingsSection(), Utf16ToGbk(key), std::to_string(fallback));
  return ReadInt32(GbkToUtf16(text));
}

}  // namespace

WindowPlacement RestorePlacement(const ScreenRect& workArea, const AppSettings& settings,
                                 const DataFile& file, double sx, double sy) {
  const int rightmost = workArea.right - Scaled(kWindowWidth, sx);
  WindowPlacement placement{rightmost, workArea.bottom - Scaled(kDefaultHeight, sy), Scaled(kDesignWidth, sx),
                            Scaled(kDefaultHeight, sy)};
  if (!OptionOn(settings, kOptionRememberPlacement)) return placement;

  // Only X leaves room for the width; the top may come to rest on the bottom edge.
  placement.x = std::min(std::max(ReadPixels(file, u"X", placement.x), 0), rightmost);
  placement.y = std::min(std::max(ReadPixels(file, u"Y", placement.y), 0), workArea.bottom);
  placement.height =
      std::min(std::max(ReadPixels(file, u"H", placement.height), kMinimumWindowHeight), workArea.bottom);
  return placement;
}

}  // namespace tockle
