// The settings page's close button, which lives in the header's clock row.
#pragma once

#include "mainwindow/page.h"

namespace tockle {

constexpr int kCloseButtonCode = 10;

// Drawn as a 16-unit circle with a cross; its hit zone is a little larger.
constexpr int kCloseButtonLeft = 168;
constexpr int kCloseButtonTopInRow = 6;
constexpr int kCloseButtonSize = 16;

}  // namespace tockle
