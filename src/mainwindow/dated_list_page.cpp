// The birthday and schedule pages' hit zones, drawing and clicks: an add row
// and one row per entry, each opening the dated-entry editor.
#include "mainwindow/dated_list_page.h"

#include <algorithm>
#include <cmath>

#include "forms/text_fitting.h"
#include "mainwindow/page_look.h"

namespace tockle {
namespace {

// Row r's hit code is 10 + r; the add row uses kAddRowCode instead.
constexpr int kFirstRowCode = 10;
constexpr int kRowHeight = 38;
// The first step down from the top only uncovers the row under the header.
constexpr int kFirstStepDown = 30;

// The hover band spans the full row. Title and detail get at most 150 units, less when the
// days-left number needs more room.
constexpr int kHoverWidth = 197;
constexpr int kTextWidth = 150;
constexpr int kTitleHeight = 22;
constexpr int kDetailHeight = 16;
constexpr int kTitlePoints = 12;
constexpr int kDetailPoints = 8;
// The days-left number is right-aligned at x = 189 in a box starting at the look's daysLeftLeft;
// for birthdays, 189 - 145 gives 44 units.
constexpr int kDaysLeftRight = 189;
constexpr int kDaysLeftMinPoints = 8;
constexpr int kTitleGap = 3;

constexpr Color kRowHovered = Rgb(224, 224, 224);
constexpr Color kDaysLeftColor = Rgb(255, 128, 127);

}  // namespace

const std::vector<BirthdayEntry>& DatedListPage::Entries(const AppData& data) const {
  // Every row index on these pages is an index into this vector, in its stored order.
  return DatedEntries(data, look_.list);
}

int DatedListPage::Count(const AppData& data) const { return static_cast<int>(Entries(data).size()); }

int DatedListPage::RowTop(const MainViewState& view, int row) const {
  return view.scroll[look_.page] + kListTop + kRowHeight * row;
}

int DatedListPage::HitTest(const PageContext& context, LayoutPoint point) const {
  const int scroll = context.view.scroll[look_.page];
  // Points in the header never reach the add row or any row, even when the list is scrolled under
  // it.
  if (point.y <= kHeaderHeight) return kHitNothing;
  // The add row fills the band between the header and the scrolled list top, so it scrolls away
  // with the list.
  if (point.y <= kListTop + scroll) return kAddRowCode;
  // For example, with scroll -38, a point 10 units below kListTop gives (10 + 38) / 38, which is
  // row 1.
  const double row = std::floor((point.y - kListTop - scroll) / kRowHeight);
  if (row >= Count(context.data)) return kHitNothing;
  return kFirstRowCode + static_cast<int>(row);
}

void DatedListPage::DrawRow(const PageContext& context, int row, Canvas& canvas) const {
  const BirthdayEntry& entry = Entries(context.data)[row];
  const MainViewState& view = context.view;
  const int top = RowTop(view, row);
  // Only the hovered row gets a background; pressing swaps it to the look's own pressed colour.
  if (view.hoverCode == kFirstRowCode + row) {
    canvas.SelectPen(0, kBlack);
    canvas.SelectBrush(Pressed(view) ? look_.pressedRow : kRowHovered);
    canvas.DrawRect(0, top + 1, kHoverWidth, kRowHeight);
  }
  // A number of days too long for its place is made smaller, and the texts end before it.
  const std::u16string daysLeft = DecimalText(entry.daysLeft);
  const int daysLeftWidth = kDaysLeftRight - look_.daysLeftLeft;
  // The number is measured right after this call, before the title font is selected, so its width
  // reflects the size chosen here.
  const int daysLeftPoints = SelectFontToFit(canvas, kHeiFace, look_.daysLeftPoints, kDaysLeftMinPoints,
                                             false, daysLeft, daysLeftWidth);
  // For example, a number 30 units wide leaves 189 - 30 - 3 - kPageLeft for the texts, capped at
  // 150.
  const int textWidth =
      std::min(kTextWidth, kDaysLeftRight - canvas.TextWidth(daysLeft) - kTitleGap - kPageLeft);
  canvas.SelectFont(kYaHeiFace, kTitlePoints, false);
  canvas.SetTextColor(kBlack);
  const std::u16string title = look_.title(entry);
  const std::u16string tail = look_.titleTail ? look_.titleTail(entry) : std::u16string();
  // The title must end with its tail, as NameAndAge does, since only the front part before the
  // tail may be shortened.
  const std::u16string_view name = std::u16string_view(title).substr(0, title.size() - tail.size());
  DrawFittedTextIn(canvas, kPageLeft, top, textWidth, kTitleHeight, {u"", name, tail}, kTextLeft);
  canvas.SelectFont(kYaHeiFace, kDetailPoints, false);
  canvas.SetTextColor(kGrey);
  DrawFittedTextIn(canvas, kPageLeft, top + kTitleHeight, textWidth, kDetailHeight,
                   {u"", look_.detail(entry), u""}, kTextLeft);
  canvas.SelectFont(kHeiFace, daysLeftPoints, false);
  canvas.SetTextColor(kDaysLeftColor);
  canvas.DrawTextIn(look_.daysLeftLeft, top, daysLeftWidth, kRowHeight, daysLeft, kTextRight);
  canvas.SelectPen(1, kGrey);
  canvas.DrawLine(kPageLeft, top + kRowHeight, kLineRight, top + kRowHeight);
}

void DatedListPage::Draw(PageContext& context, Canvas& canvas) const {
  const MainViewState& view = context.view;
  const int count = Count(context.data);
  // The add row is drawn at the header's bottom plus the scroll, and shows the count even when the
  // list is empty.
  DrawAddRow(view, view.scroll[look_.page] + kHeaderHeight, look_.addLabel, count, look_.countUnit, canvas);
  if (count == 0) return;
  for (int row = 0; row < count; ++row) DrawRow(context, row, canvas);
  DrawDragHint(RowTop(view, count), canvas);
}

// The pointer was over the dialog meanwhile, and the row may be gone: nothing
// stays hovered once the editor has opened.
int DatedListPage::Click(PageContext& context, int code) const {
  // kNewEntry makes the editor add an entry rather than edit one.
  int entry = kNewEntry;
  if (code != kAddRowCode) {
    entry = code - kFirstRowCode;
    // An out-of-range code is handed back unchanged and opens nothing.
    if (entry < 0 || entry >= Count(context.data)) return code;
  }
  context.host.OpenDatedEntryEditor(look_.list, entry);
  return kHitNothing;
}

int DatedListPage::ScrollBound(const AppData& data) const {
  // For example, 3 entries give -(38 × 2 + 30), which is -106.
  return -(kRowHeight * (Count(data) - 1) + kFirstStepDown);
}

bool DatedListPage::HasNoEntries(const AppData& data) const { return Entries(data).empty(); }

int DatedListPage::WheelStepUp() const { return kRowHeight; }

// Only a step from offset 0 is the short one: down from 0 goes to -30, and the next step goes to
// -68.
int DatedListPage::WheelStepDown(int offset) const { return offset == 0 ? kFirstStepDown : kRowHeight; }

// The add row, then one line per entry.
int DatedListPage::LineCount(const AppData& data) const { return 1 + Count(data); }

void DatedListPage::ListLine(const PageContext& context, int line, ItemNames names, PageItems& items) const {
  if (line == 0) {
    ListAddRow(context.view.scroll[look_.page] + kHeaderHeight, look_.addLabel, items);
    return;
  }
  const int row = line - 1;
  PageItem& item = items.emplace_back();
  item.code = kFirstRowCode + row;
  item.role = ItemRole::kListItem;
  item.rect = {0, RowTop(context.view, row) + 1, kHoverWidth, kRowHeight};
  // Without names, only code, role and rectangle are filled, skipping building the text.
  if (names == ItemNames::kWithout) return;
  const BirthdayEntry& entry = Entries(context.data)[row];
  item.name = look_.spoken(entry);
  item.name += u" ";
  // For example, the spoken text plus " 12天后" for an entry 12 days away.
  item.name += DecimalText(entry.daysLeft);
  item.name += u"天后";
}

int DatedListPage::LineOfCode(const AppData& data, int code) const {
  if (code == kAddRowCode) return 0;
  const int row = code - kFirstRowCode;
  // Code 10 + r maps to line r + 1; anything else gives -1.
  return row >= 0 && row < Count(data) ? row + 1 : -1;
}

void DatedListPage::DeleteRow(PageContext& context, int code) const {
  const int row = code - kFirstRowCode;
  // Deletion goes through the host by row; out-of-range codes do nothing.
  if (row >= 0 && row < Count(context.data)) context.host.DeleteDatedEntry(look_.list, row);
}

}  // namespace tockle
