// The main window's size in layout units (1/96 inch): the window code, the
// pages and the placement memory all measure against these.
#pragma once

namespace tockle {

// The width everything is laid out in, and what sizing keeps the window at.
constexpr int kWindowWidth = 200;
// The size the window is created with, before it is placed and first sized.
constexpr int kDesignWidth = 193;
constexpr int kDesignHeight = 318;
constexpr int kMinimumWindowHeight = 200;
// Device pixels: the tallest window we allow on any display.
constexpr int kMaximumHeightPixels = 1080;
// The header band: the tab row and the clock row.
constexpr int kHeaderHeight = 50;

}  // namespace tockle
