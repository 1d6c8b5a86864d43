// The header: the page-coloured band with the tab row and the clock line.
#pragma once

#include <string_view>

#include "forms/canvas.h"
#include "mainwindow/page.h"

namespace tockle {

// The label of a tab: two characters of "闹钟秒表计时生日日程设置".
std::u16string_view TabLabel(int page);

void PaintHeader(const PageContext& context, Canvas& canvas);

}  // namespace tockle
