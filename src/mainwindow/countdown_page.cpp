// Page 2, the countdowns: the "新 增 计 时" strip, then one 30-unit row per
// countdown, newest first, each with its start/stop box and delete button.
#include "calendar/duration_text.h"
#include "core/app_data_file.h"
#include "mainwindow/pages.h"

namespace tockle {
namespace {

constexpr int kAddButtonCode = 9;
constexpr int kRowCodeStep = 10;
constexpr int kStartStopOffset = 1;
constexpr int kDeleteOffset = 2;

constexpr int kRowHeight = 30;
constexpr int kListTop = 80;
constexpr int kLeft = 5;
constexpr int kLineRight = 187;
constexpr int kBoxLeft = 135;
constexpr int kBoxTop = 6;
constexpr int kBoxSize = 20;
constexpr int kDeleteLeft = 165;
constexpr int kDeleteTop = 9;
constexpr int kDeleteSize = 16;
constexpr int kStripLeft = 5;
constexpr int kStripTop = 55;
constexpr int kStripWidth = 180;
constexpr int kStripHeight = 20;

constexpr Color kGrey = Rgb(128, 128, 128);
constexpr Color kFaint = Rgb(160, 160, 160);
constexpr Color kBlue = Rgb(0, 0, 255);
constexpr Color kBoxPressed = Rgb(96, 159, 255);
constexpr Color kBoxHovered = Rgb(255, 160, 95);
constexpr Argb kDeleteOutline = 0xD2000000;
constexpr Argb kDeletePressed = 0xD6860000;
constexpr Argb kDeleteHovered = 0xD6FF0000;
constexpr Argb kStripPressed = 0xE88080FF;
constexpr Argb kStripHovered = 0xD080E0E0;
constexpr Argb kNoFill = 0;
constexpr Argb kOutline = 0xFF000000;

constexpr std::u16string_view kBoldFace = u"黑体";
constexpr std::u16string_view kSmallFace = u"Microsoft YaHei";

int Count(const AppData& data) { return static_cast<int>(data.countdowns.size()); }
int RowCode(int row) { return kRowCodeStep * (row + 1); }
int RowTop(const MainViewState& view, int row) { return view.scroll[2] + kListTop + kRowHeight * row; }
// Rows show the newest countdown first.
int EntryOfRow(const AppData& data, int row) { return Count(data) - 1 - row; }

bool Hovered(const MainViewState& view, int code) { return view.hoverCode == code; }
bool Pressed(const MainViewState& view) { return view.pressMode != kNotPressed; }

void DrawRow(const PageContext& context, int row, Canvas& canvas) {
  const MainViewState& view = context.view;
  const int entry = EntryOfRow(context.data, row);
  const int top = RowTop(view, row);
  canvas.SelectFont(kBoldFace, 12, false);
  canvas.SetTextColor(kBlue);
  canvas.DrawTextIn(kLeft, top + 3, 170, kRowHeight, CountdownText(context.data.countdowns[entry].seconds),
                    kTextLeft);

  const int boxCode = RowCode(row) + kStartStopOffset;
  canvas.SelectPen(1, kGrey);
  canvas.SelectBrush(!Hovered(view, boxCode) ? kWhite : Pressed(view) ? kBoxPressed : kBoxHovered);
  canvas.DrawRect(kBoxLeft, top + kBoxTop, kBoxSize, kBoxSize);
  if (entry == context.data.runningIndex) {
    canvas.SelectFont(kBoldFace, 16, true);
    canvas.DrawTextIn(kBoxLeft, top + kBoxTop, kBoxSize, kBoxSize, u"√", kTextCentre);
  }

  const int deleteCode = RowCode(row) + kDeleteOffset;
  const int y = top + kDeleteTop;
  canvas.SelectSmoothPen(1, kDeleteOutline);
  canvas.SelectSmoothFill(!Hovered(view, deleteCode) ? kNoFill
                          : Pressed(view)            ? kDeletePressed
                                                     : kDeleteHovered);
  canvas.DrawSmoothEllipse(kDeleteLeft, y, kDeleteSize, kDeleteSize);
  canvas.DrawSmoothLine(kDeleteLeft + 4, y + 4, kDeleteLeft + 12, y + 12);
  canvas.DrawSmoothLine(kDeleteLeft + 4, y + 12, kDeleteLeft + 12, y + 4);

  canvas.SelectPen(1, kGrey);
  canvas.DrawLine(kLeft, top + kRowHeight, kLineRight, top + kRowHeight);
}

void DrawRows(const PageContext& context, Canvas& canvas) {
  const int count = Count(context.data);
  if (count == 0) return;
  const int top = RowTop(context.view, 0);
  canvas.SelectPen(1, kGrey);
  canvas.DrawLine(kLeft, top, kLineRight, top);
  for (int row = 0; row < count; ++row) DrawRow(context, row, canvas);
  canvas.SelectFont(kSmallFace, 9, false);
  canvas.SetTextColor(kFaint);
  canvas.DrawTextAt(kLeft, RowTop(context.view, count) + 5, u"可以用鼠标上下拖动");
}

void DrawAddStrip(const MainViewState& view, Canvas& canvas) {
  canvas.SelectPen(0, kBlack);
  canvas.SelectBrush(kWhite);
  canvas.DrawRect(0, 49, kWindowWidth, 30);
  const bool hovered = Hovered(view, kAddButtonCode);
  canvas.SelectSmoothFill(!hovered ? kNoFill : Pressed(view) ? kStripPressed : kStripHovered);
  canvas.SelectFont(kSmallFace, 11, false);
  canvas.SetTextColor(kBlack);
  canvas.SelectSmoothPen(1, kOutline);
  canvas.DrawSmoothRoundRect(kStripLeft, kStripTop, kStripWidth, kStripHeight, 10);
  canvas.DrawTextIn(kStripLeft, kStripTop, kStripWidth, kStripHeight, u"新 增 计 时", kTextCentre);
}

// Starting one countdown stops any other; the running one's box stops it.
void StartOrStop(AppData& data, const Clock& clock, int entry) {
  if (entry == data.runningIndex) {
    data.runningIndex = -1;
    return;
  }
  data.runningIndex = entry;
  data.runStart = clock.Milliseconds();
}

// runningIndex keeps naming the same countdown while the later ones move down.
void Delete(AppData& data, int entry) {
  if (entry == data.runningIndex) {
    data.runningIndex = -1;
  } else if (entry < data.runningIndex) {
    --data.runningIndex;
  }
  data.countdowns.erase(data.countdowns.begin() + entry);
}

class CountdownPageImpl final : public Page {
 public:
  int HitTest(const PageContext& context, LayoutPoint point) const override {
    if (point.x > kStripLeft && point.x < kStripLeft + kStripWidth && point.y > kStripTop &&
        point.y < kStripTop + kStripHeight) {
      return kAddButtonCode;
    }
    if (point.y <= kListTop) return kHitNothing;
    const int row = static_cast<int>((point.y - kListTop - context.view.scroll[2]) / kRowHeight);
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
    DrawAddStrip(context.view, canvas);
  }

  int Click(PageContext& context, int code) const override {
    if (code == kAddButtonCode) {
      context.host.OpenCountdownEditor();
      // The pointer was over the dialog meanwhile.
      return kHitNothing;
    }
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
    SaveCountdowns(context.data, context.file);
    return code;
  }

  // The first row always stays in view.
  int ScrollBound(const AppData& data) const override { return -kRowHeight * (Count(data) - 1); }
  bool HasNoEntries(const AppData& data) const override { return data.countdowns.empty(); }
  int WheelStepUp() const override { return kRowHeight; }
  int WheelStepDown(int) const override { return kRowHeight; }
};

}  // namespace

const Page& CountdownPage() {
  static const CountdownPageImpl page;
  return page;
}

}  // namespace tockle
