// The tray icon's size follows the DPI the notification area is shown at.
#include <gtest/gtest.h>
#include <windows.h>

#include "system/tray_icon_win.h"

namespace tockle {
namespace {

TEST(TrayIconDpiTest, SmallIconSizeScalesWithTheDpi) {
  const struct {
    int dpi;
    int size;
  } cases[] = {{96, 16}, {120, 20}, {144, 24}, {168, 28}, {192, 32}};
  for (const auto& c : cases) EXPECT_EQ(TrayIconSize(c.dpi), c.size) << c.dpi;
}

}  // namespace
}  // namespace tockle
