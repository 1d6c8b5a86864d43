// The six pages in tab order.
#include "mainwindow/pages.h"

#include "mainwindow/page.h"

namespace tockle {

const Page& PageAt(int page) {
  switch (page) {
    case 1:
      return StopwatchPage();
    case 2:
      return CountdownPage();
    case 3:
      return BirthdayPage();
    case 4:
      return SchedulePage();
    case 5:
      return SettingsPage();
    default:
      return AlarmPage();
  }
}

}  // namespace tockle
