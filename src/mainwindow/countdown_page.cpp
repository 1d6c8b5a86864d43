// Page 2, the countdowns: the "新 增 计 时" strip, then one 30-unit row per
// countdown, newest first, each with its start/stop box and delete button.
#include "calendar/duration_text.h"
#include "mainwindow/page_look.h"
#include "mainwindow/pages.h"
#include "store/app_data_file.h"

namespace tockle {
namespace {

// Each row owns a block of ten hit codes: row r's box is 10(r+1)+1 and its delete button is
// 10(r+1)+2. So row 0 gives 11 and 12, and row 3 gives 41 and 42.
constexpr int kRowCodeStep = 10;
constexpr int kStartStopOffset = 1;
constexpr int kDeleteOffset = 2;

// Box and delete-button positions are offsets from each row's top. The duration text fills the
// row's left 170 units.
constexpr int kRowHeight = 30;
constexpr int kBoxLeft = 135;
constexpr int kBoxTop = 6;
constexpr int kBoxSize = 20;
constexpr int kDeleteLeft = 165;
constexpr int kDeleteTop = 9;
constexpr int kDeleteSize = 16;

int Count(const AppData& data) { return static_cast<int>(data.countdowns.size()); }
int RowCode(int row) { return kRowCodeStep * (row + 1); }
int RowTop(const MainViewState& view, int row) {
  // Rows move with this page's own scroll offset; for example, a scroll of -60 puts row 2 at
  // kListTop.
  return view.scroll[kCountdownPage] + kListTop + kRowHeight * row;
}
// Rows show the newest countdown first.
int EntryOfRow(const AppData& data, int row) { return Count(data) - 1 - row; }

bool Hovered(const MainViewState& view, int code) { return view.hoverCode == code; }

void DrawRow(const PageContext& context, int row, Canvas& canvas) {
  const MainViewState& view = context.view;
  // Rows count from the screen top and entries from the vector's start; they differ because the
  // list is shown reversed.
  const int entry = EntryOfRow(context.data, row);
  const int top = RowTop(view, row);
  canvas.SelectFont(kHeiFace, 12, false);
  canvas.SetTextColor(kBlue);
  canvas.DrawTextIn(kPageLeft, top + 3, 170, kRowHeight,
                    CountdownText(context.data.countdowns[entry].seconds), kTextLeft);

  const int boxCode = RowCode(row) + kStartStopOffset;
  canvas.SelectPen(1, kGrey);
  // Unhovered boxes are white; hover and press change the fill only of the box under the pointer.
  canvas.SelectBrush(!Hovered(view, boxCode) ? kWhite : Pressed(view) ? kBoxPressed : kBoxHovered);
  canvas.DrawRect(kBoxLeft, top + kBoxTop, kBoxSize, kBoxSize);
  // The tick is matched by entry index, not by row, so it follows the running countdown wherever
  // its row is.
  if (entry == context.data.runningIndex) {
    canvas.SelectFont(kHeiFace, 16, true);
    canvas.DrawTextIn(kBoxLeft, top + kBoxTop, kBoxSize, kBoxSize, u"√", kTextCentre);
  }

  const int deleteCode = RowCode(row) + kDeleteOffset;
  const int y = top + kDeleteTop;
  canvas.SelectSmoothPen(1, kCrossOutline);
  canvas.SelectSmoothFill(!Hovered(view, deleteCode) ? kNoFill
                          : Pressed(view)            ? kCrossPressed
                                                     : kCrossHovered);
  canvas.DrawSmoothEllipse(kDeleteLeft, y, kDeleteSize, kDeleteSize);
  canvas.DrawSmoothLine(kDeleteLeft + 4, y + 4, kDeleteLeft + 12, y + 12);
  canvas.DrawSmoothLine(kDeleteLeft + 4, y + 12, kDeleteLeft + 12, y + 4);

  canvas.SelectPen(1, kGrey);
  // Each row draws its own bottom line; DrawRows draws the single line above row 0.
  canvas.DrawLine(kPageLeft, top + kRowHeight, kLineRight, top + kRowHeight);
}

void DrawRows(const PageContext& context, Canvas& canvas) {
  const int count = Count(context.data);
  // With no countdowns, neither lines nor the drag hint are drawn, leaving only the add strip.
  if (count == 0) return;
  const int top = RowTop(context.view, 0);
  canvas.SelectPen(1, kGrey);
  canvas.DrawLine(kPageLeft, top, kLineRight, top);
  for (int row = 0; row < count; ++row) DrawRow(context, row, canvas);
  // The hint sits where a row numbered count would start, just below the last row.
  DrawDragHint(RowTop(context.view, count), canvas);
}

void DrawAddStrip(const MainViewState& view, Canvas& canvas) {
  DrawButtonStrip(Hovered(view, kAddRowCode), Pressed(view), canvas);
  canvas.DrawTextIn(kStripLeft, kStripTop, kStripWidth, kStripHeight, u"新 增 计 时", kTextCentre);
}

// Starting one countdown stops any other; the running one's box stops it.
void StartOrStop(AppData& data, const Clock& clock, int entry) {
  // Clicking the running countdown's box stops it. runStart is left as it is and is overwritten on
  // the next start.
  if (entry == data.runningIndex) {
    data.runningIndex = -1;
    return;
  }
  // Starting another countdown times it from now; nothing of the previously running one's progress
  // is kept.
  data.runningIndex = entry;
  data.runStart = clock.Milliseconds();
}

// runningIndex keeps naming the same countdown while the later ones move down.
void Delete(AppData& data, int entry) {
  // An earlier entry's removal shifts the index down by one; for example, running 3 and deleting 1
  // leaves runningIndex at 2.
  if (entry == data.runningIndex) {
    data.runningIndex = -1;
  } else if (entry < data.runningIndex) {
    --data.runningIndex;
  }
  // The index is adjusted before the erase, so the comparisons use positions as they were.
  data.countdowns.erase(data.countdowns.begin() + entry);
}

void ListRow(const PageContext& context, int row, PageItems& items) {
  const int entry = EntryOfRow(context.data, row);
  const int top = RowTop(context.view, row);
  const std::u16string duration = CountdownText(context.data.countdowns[entry].seconds);
  PageItem& box = items.emplace_back();
  box.code = RowCode(row) + kStartStopOffset;
  box.role = ItemRole::kCheckBox;
  box.checked = entry == context.data.runningIndex;
  box.name = duration;
  box.rect = {kBoxLeft, top + kBoxTop, kBoxSize, kBoxSize};
  PageItem& remove = items.emplace_back();
  remove.code = RowCode(row) + kDeleteOffset;
  remove.role = ItemRole::kPushButton;
  remove.name = u"删除 " + duration;
  remove.rect = {kDeleteLeft, top + kDeleteTop, kDeleteSize, kDeleteSize};
}

class CountdownPageImpl final : public Page {
 public:
  int HitTest(const PageContext& context, LayoutPoint point) const override {
    if (point.x > kStripLeft && point.x < kStripLeft + kStripWidth && point.y > kStripTop &&
        point.y < kStripTop + kStripHeight) {
      return kAddRowCode;
    }
    // Outside the strip, any point at or above the list's top hits nothing.
    if (point.y <= kListTop) return kHitNothing;
    // The row is found from y relative to the scrolled list; for example, with scroll 0, a point
    // 65 units below kListTop gives row 2.
    const int row = static_cast<int>((point.y - kListTop - context.view.scroll[kCountdownPage]) / kRowHeight);
    if (row >= Count(context.data)) return kHitNothing;
    const int top = RowTop(context.view, row);
    if (point.x > kBoxLeft && point.x < kBoxLeft + kBoxSize) return RowCode(row) + kStartStopOffset;
    if (point.x > kDeleteLeft && point.x < kDeleteLeft + kDeleteSize && point.y > top + kDeleteTop &&
        point.y < top + kDeleteTop + kDeleteSize) {
      return RowCode(row) + kDeleteOffset;
    }
    return kHitNothing;
  }

  void Draw(PageContext& context, Canvas& canvas) const override {
    DrawRows(context, canvas);
    // The strip is drawn after the rows, so it covers any row scrolled up beneath it.
    DrawAddStrip(context.view, canvas);
  }

  int Click(PageContext& context, int code) const override {
    if (code == kAddRowCode) {
      context.host.OpenCountdownEditor();
      // The pointer was over the dialog meanwhile.
      return kHitNothing;
    }
    // The code is decoded by its block: 42 gives row 3, zone 2, the delete button. Codes outside
    // any row come back unchanged, without saving.
    const int row = code / kRowCodeStep - 1;
    if (row < 0 || row >= Count(context.data)) return code;
    const int entry = EntryOfRow(context.data, row);
    switch (code % kRowCodeStep) {
      case kStartStopOffset:
        StartOrStop(context.data, context.clock, entry);
        break;
      case kDeleteOffset:
        Delete(context.data, entry);
        break;
      default:
        return code;
    }
    // A start, stop or delete is saved at once; unrecognised zones returned above never reach the
    // save.
    SaveCountdowns(context.data, context.file);
    return code;
  }

  // The first row always stays in view.
  int ScrollBound(const AppData& data) const override { return -kRowHeight * (Count(data) - 1); }
  bool HasNoEntries(const AppData& data) const override { return data.countdowns.empty(); }
  int WheelStepUp() const override { return kRowHeight; }
  // Both wheel directions move one full row, unlike the dated pages' shorter first step down.
  int WheelStepDown(int) const override { return kRowHeight; }

  // The strip, then one line per countdown.
  int LineCount(const AppData& data) const override { return 1 + Count(data); }

  void ListLine(const PageContext& context, int line, ItemNames, PageItems& items) const override {
    if (line == 0) {
      items.push_back(
          StripButton(kAddRowCode, u"新增计时", {kStripLeft, kStripTop, kStripWidth, kStripHeight}));
      return;
    }
    ListRow(context, line - 1, items);
  }

  int LineOfCode(const AppData& data, int code) const override {
    if (code == kAddRowCode) return 0;
    const int row = code / kRowCodeStep - 1;
    const int zone = code % kRowCodeStep;
    if (row < 0 || row >= Count(data) || (zone != kStartStopOffset && zone != kDeleteOffset)) return -1;
    return row + 1;
  }

  // A countdown is deleted by its own button, unasked, as a click on it does.
  void DeleteRow(PageContext& context, int code) const override {
    if (LineOfCode(context.data, code) < 1) return;
    // Any code in the row's block becomes its delete code, so 31 becomes 32 and even the box's
    // code deletes.
    Click(context, code - code % kRowCodeStep + kDeleteOffset);
  }

  // The strip sits at fixed kStrip coordinates and never scrolls; only the list below kListTop
  // does.
  int ScrolledTop() const override { return kListTop; }
};

}  // namespace

const Page& CountdownPage() {
  // A single shared instance is built on first use.
  static const CountdownPageImpl page;
  return page;
}

}  // namespace tockle
