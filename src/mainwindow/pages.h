// One accessor per page; each page lives in its own file.
#pragma once

#include "mainwindow/page.h"

namespace tockle {

const Page& AlarmPage();
const Page& StopwatchPage();
const Page& CountdownPage();
const Page& BirthdayPage();
const Page& SchedulePage();
const Page& SettingsPage();

}  // namespace tockle
