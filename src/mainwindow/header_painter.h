// The header: the page-coloured band with the tab row and the clock line.
#pragma once

#include "forms/canvas.h"
#include "mainwindow/page.h"

namespace tockle {

void PaintHeader(const PageContext& context, Canvas& canvas);

}  // namespace tockle
