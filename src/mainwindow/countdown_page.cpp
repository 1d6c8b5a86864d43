// Page 2, the countdowns: one 30-unit row per countdown, newest first.
#include "mainwindow/pages.h"

namespace tockle {
namespace {

constexpr int kRowHeight = 30;

class CountdownPageImpl final : public Page {
 public:
  int HitTest(const PageContext&, LayoutPoint) const override { return kHitNothing; }
  void Draw(PageContext&, Canvas&) const override {}
  int Click(PageContext&, int code) const override { return code; }

  // The first row always stays in view.
  int ScrollBound(const AppData& data) const override {
    return -kRowHeight * (static_cast<int>(data.countdowns.size()) - 1);
  }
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
