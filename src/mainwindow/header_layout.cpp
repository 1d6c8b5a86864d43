// The header's row order follows the tabs-below option.
#include "mainwindow/header_layout.h"

#include "core/settings.h"

namespace tockle {

HeaderRows HeaderRowsFor(const AppSettings& settings) {
  if (OptionOn(settings, kOptionTabsBelow)) return {kClockRowHeight, 0};
  return {0, kTabRowHeight};
}

}  // namespace tockle
