// What the main window shows and how the pointer stands: page, hover, press,
// scroll offsets and activation. One instance, owned by the main window.
#pragma once

#include <array>
#include <cstdint>

namespace tockle {

// The pages in tab order; the index is what is stored in "区域" and compared everywhere.
enum PageIndex : int32_t {
  kAlarmPage = 0,
  kStopwatchPage = 1,
  kCountdownPage = 2,
  kBirthdayPage = 3,
  kSchedulePage = 4,
  kSettingsPage = 5,
};
constexpr int kPageCount = 6;

// Hit codes: 0 nothing, 1..6 the tabs, 7 the strip right of the last tab,
// 9 and above the current page's zones.
constexpr int kHitNothing = 0;
constexpr int kHitFirstTab = 1;
constexpr int kHitTabStrip = 7;
constexpr int kFirstPageCode = 9;

enum PressMode : int32_t {
  kNotPressed = 0,
  kPressed = 1,    // the left button went down on hoverCode and is held
  kResizing = 99,  // the bottom edge is being dragged
};

struct MainViewState {
  int32_t page = kAlarmPage;
  int32_t hoverCode = kHitNothing;
  int32_t pressMode = kNotPressed;
  int32_t lastPointerY = 0;  // client pixels
  // Per page, in layout units (1/96 inch) at every display scale: drawing adds
  // it to layout y, hit testing compares it with the pointer turned into layout units.
  std::array<int32_t, kPageCount> scroll{};
  bool inactive = false;
  // The code of the item with the keyboard focus, 0 for none; its mark shows after keyboard use.
  int32_t focusCode = kHitNothing;
  bool focusShown = false;
};

}  // namespace tockle
