// The look the pages share: palette, faces, the add row, the button strip and
// the drag hint, so that every page draws them alike.
#pragma once

#include <string_view>

#include "calendar/number_text.h"
#include "mainwindow/page.h"

namespace tockle {

// The add row of a list page, and the button strip of the stopwatch and countdowns.
constexpr int kAddRowCode = 9;

constexpr int kPageLeft = 5;
constexpr int kLineRight = 187;
// Where the first row of a list begins, below the header and the add row.
constexpr int kListTop = 80;

constexpr int kStripLeft = 5;
constexpr int kStripTop = 55;
constexpr int kStripWidth = 180;
constexpr int kStripHeight = 20;

constexpr Color kGrey = Rgb(128, 128, 128);
constexpr Color kFaint = Rgb(160, 160, 160);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kRowHover = Rgb(160, 255, 160);
constexpr Color kRowPressed = Rgb(128, 224, 31);
constexpr Color kBoxPressed = Rgb(96, 159, 255);
constexpr Color kBoxHovered = Rgb(255, 160, 95);

constexpr Argb kNoFill = 0;
constexpr Argb kOutline = 0xFF000000;
constexpr Argb kStripPressed = 0xE88080FF;
constexpr Argb kStripHovered = 0xD080E0E0;
// The round cross buttons: a countdown's delete button and the window's close button.
constexpr Argb kCrossOutline = 0xD2000000;
constexpr Argb kCrossPressed = 0xD6860000;
constexpr Argb kCrossHovered = 0xD6FF0000;

constexpr std::u16string_view kHeiFace = u"黑体";
constexpr std::u16string_view kYaHeiFace = u"Microsoft YaHei";
constexpr int kSmallPoints = 9;

bool Pressed(const MainViewState& view);

// The row that opens an editor for a new entry: a plus in a circle, the label
// and "有N" + unit (such as "个闹钟"), with a line under it. top is the row's
// scrolled top, 30 units above the first list row.
void DrawAddRow(const MainViewState& view, int top, std::u16string_view label, std::size_t entries,
                std::u16string_view unit, Canvas& canvas);

// The add row as an item: a push button named by its label.
void ListAddRow(int top, std::u16string_view label, PageItems& items);

// The white band with the rounded button fixed under the header. Leaves the
// strip's font, text colour, outline and fill selected for its texts.
void DrawButtonStrip(bool hovered, bool pressed, Canvas& canvas);

// Under a list, 5 units below its last line.
void DrawDragHint(int lastLine, Canvas& canvas);

// The button strip as an item: fixed under the header.
PageItem StripButton(int code, std::u16string_view name, LayoutRect rect);

// The dotted mark on the item that has the keyboard focus, shown after keyboard
// use; an item scrolled partly under the header (or whatever the page keeps
// fixed above scrolledTop) is marked only below it.
void DrawFocusMark(const PageItem& item, int scrolledTop, Canvas& canvas);

}  // namespace tockle
