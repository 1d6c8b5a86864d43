// Where the tab row and the clock row sit in the 50-unit header: tabs on top
// unless the user moved them below the clock.
#pragma once

#include "core/app_data.h"

namespace tockle {

constexpr int kTabWidth = 32;
constexpr int kTabRowHeight = 20;
constexpr int kClockRowHeight = 30;

struct HeaderRows {
  int tabTop = 0;
  int clockTop = kTabRowHeight;
};

HeaderRows HeaderRowsFor(const AppSettings& settings);

}  // namespace tockle
