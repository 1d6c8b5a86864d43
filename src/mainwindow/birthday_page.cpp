// Page 3, the birthdays: 38-unit rows, soonest first.
#include "mainwindow/pages.h"

namespace tockle {
namespace {

constexpr int kRowHeight = 38;
// The first step down from the top only uncovers the row under the header.
constexpr int kFirstStepDown = 30;

class BirthdayPageImpl final : public Page {
 public:
  int HitTest(const PageContext&, LayoutPoint) const override { return kHitNothing; }
  void Draw(PageContext&, Canvas&) const override {}
  int Click(PageContext&, int code) const override { return code; }

  int ScrollBound(const AppData& data) const override {
    return -(kRowHeight * (static_cast<int>(data.birthdays.size()) - 1) + kFirstStepDown);
  }
  bool HasNoEntries(const AppData& data) const override { return data.birthdays.empty(); }
  int WheelStepUp() const override { return kRowHeight; }
  int WheelStepDown(int offset) const override { return offset == 0 ? kFirstStepDown : kRowHeight; }
};

}  // namespace

const Page& BirthdayPage() {
  static const BirthdayPageImpl page;
  return page;
}

}  // namespace tockle
