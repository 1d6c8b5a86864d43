// The six pages in tab order.
#include "mainwindow/pages.h"

#include "mainwindow/page.h"

namespace tockle {

// Any number other than the five named pages gives the alarm page, so every page number yields
// some page.
const Page& PageAt(int page) {
  switch (page) {
    case kStopwatchPage:
      return StopwatchPage();
    case kCountdownPage:
      return CountdownPage();
    case kBirthdayPage:
      return BirthdayPage();
    case kSchedulePage:
      return SchedulePage();
    case kSettingsPage:
      return SettingsPage();
    default:
      return AlarmPage();
  }
}

}  // namespace tockle
