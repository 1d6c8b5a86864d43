// Page 0, the alarms: one 35-unit row per alarm below the add row.
#include "mainwindow/pages.h"

namespace tockle {
namespace {

constexpr int kRowHeight = 35;

class AlarmPageImpl final : public Page {
 public:
  int HitTest(const PageContext&, LayoutPoint) const override { return kHitNothing; }
  void Draw(PageContext&, Canvas&) const override {}
  int Click(PageContext&, int code) const override { return code; }

  int ScrollBound(const AppData& data) const override {
    return -kRowHeight * static_cast<int>(data.alarms.size());
  }
  bool HasNoEntries(const AppData& data) const override { return data.alarms.empty(); }
  int WheelStepUp() const override { return kRowHeight; }
  int WheelStepDown(int) const override { return kRowHeight; }
};

}  // namespace

const Page& AlarmPage() {
  static const AlarmPageImpl page;
  return page;
}

}  // namespace tockle
