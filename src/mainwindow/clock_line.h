// The large line in the header's clock row; what it shows depends on the page.
#pragma once

#include <string>

#include "forms/canvas.h"
#include "mainwindow/page.h"

namespace tockle {

// The clock line as a screen reader reads it: the time of day to the minute, so
// that it changes once a minute, or what the page shows there instead.
std::u16string ClockLineName(const PageContext& context);

void PaintClockLine(const PageContext& context, int clockTop, Color headerColor, Canvas& canvas);

}  // namespace tockle
