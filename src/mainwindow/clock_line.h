// The large line in the header's clock row; what it shows depends on the page.
#pragma once

#include "forms/canvas.h"
#include "mainwindow/page.h"

namespace tockle {

void PaintClockLine(const PageContext& context, int clockTop, Color headerColor, Canvas& canvas);

}  // namespace tockle
