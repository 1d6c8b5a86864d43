// The shape the birthday and schedule pages share: the add row, then one
// 38-unit row per entry with two lines of text and the days left, large.
#pragma once

#include <string>
#include <string_view>

#include "mainwindow/page.h"

namespace tockle {

// What tells the two pages apart.
struct DatedListLook {
  DatedList list;
  PageIndex page;
  std::u16string_view addLabel;   // "添加生日"
  std::u16string_view countUnit;  // "个生日", after "有N"
  Color pressedRow;
  int daysLeftPoints;
  int daysLeftLeft;
  // The row's first and second lines; the end of the title that stays whole when
  // the rest is shortened (none when null).
  std::u16string (*title)(const BirthdayEntry& entry);
  std::u16string (*titleTail)(const BirthdayEntry& entry);
  std::u16string (*detail)(const BirthdayEntry& entry);
  // What a screen reader says of the row before the days left.
  std::u16string (*spoken)(const BirthdayEntry& entry);
};

class DatedListPage final : public Page {
 public:
  explicit DatedListPage(const DatedListLook& look) : look_(look) {}

  int HitTest(const PageContext& context, LayoutPoint point) const override;
  void Draw(PageContext& context, Canvas& canvas) const override;
  int Click(PageContext& context, int code) const override;

  int ScrollBound(const AppData& data) const override;
  bool HasNoEntries(const AppData& data) const override;
  int WheelStepUp() const override;
  int WheelStepDown(int offset) const override;

  int LineCount(const AppData& data) const override;
  void ListLine(const PageContext& context, int line, ItemNames names, PageItems& items) const override;
  int LineOfCode(const AppData& data, int code) const override;
  void DeleteRow(PageContext& context, int code) const override;

 private:
  const std::vector<BirthdayEntry>& Entries(const AppData& data) const;
  int Count(const AppData& data) const;
  int RowTop(const MainViewState& view, int row) const;
  void DrawRow(const PageContext& context, int row, Canvas& canvas) const;

  DatedListLook look_;
};

}  // namespace tockle
