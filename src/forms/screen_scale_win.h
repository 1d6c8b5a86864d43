// The screen's layout-unit scale, read once for the life of the process.
#pragma once

#include "forms/scaling.h"

namespace tockle {

const ScaleFactors& ScreenScale();
int ScaleX(int units);
int ScaleY(int units);

}  // namespace tockle
