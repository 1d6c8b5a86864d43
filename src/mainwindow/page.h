// What every page of the main window supplies to the shell: its hit zones, its
// drawer, its click actions and its scrolling rules.
#pragma once

#include "core/app_data.h"
#include "core/clock.h"
#include "forms/canvas.h"
#include "mainwindow/main_view_state.h"
#include "mainwindow/main_window_host.h"
#include "mainwindow/page_item.h"
#include "mainwindow/window_geometry.h"

namespace tockle {

class DataFile;

// A client point turned into layout units; pages compare it with their layout
// constants plus the scroll offset, so hit zones line up with what was drawn.
struct LayoutPoint {
  double x = 0;
  double y = 0;
};

struct PageContext {
  AppData& data;
  MainViewState& view;
  DataFile& file;
  const Clock& clock;
  MainWindowHost& host;
};

class Page {
 public:
  virtual ~Page() = default;

  // A code of 9 or more for one of the page's zones, else 0.
  virtual int HitTest(const PageContext& context, LayoutPoint point) const = 0;
  // Drawn before the header, which covers the top 50 units.
  virtual void Draw(PageContext& context, Canvas& canvas) const = 0;
  // Returns the code left under the pointer: 0 when the action took it away.
  virtual int Click(PageContext& context, int code) const = 0;

  // The lowest scroll offset the page's list allows.
  virtual int ScrollBound(const AppData& data) const = 0;
  // A page with nothing in its list never scrolls by dragging.
  virtual bool HasNoEntries(const AppData& data) const = 0;
  virtual int WheelStepUp() const = 0;
  virtual int WheelStepDown(int offset) const = 0;

  // The page's items line by line in reading order; Up and Down move between lines.
  virtual int LineCount(const AppData& data) const = 0;
  virtual void ListLine(const PageContext& context, int line, ItemNames names, PageItems& items) const = 0;
  // The line an item's code belongs to; -1 for a code that names no item.
  virtual int LineOfCode(const AppData& data, int code) const = 0;
  // Delete pressed on a row's item: what the row's delete button or its editor's 删除 does.
  virtual void DeleteRow(PageContext&, int) const {}
  // Where scrolled items come out from under what the page keeps fixed.
  virtual int ScrolledTop() const { return kHeaderHeight; }
};

const Page& PageAt(int page);

}  // namespace tockle
