// Page 5, the settings: seven option rows and the help button; its close
// button sits in the header.
#include "mainwindow/settings_page.h"

#include "mainwindow/header_layout.h"
#include "mainwindow/pages.h"

namespace tockle {
namespace {

constexpr int kWheelStep = 25;
// Enough to bring the help button into view in the shortest window.
constexpr int kScrollBound = -150;

bool OnCloseButton(LayoutPoint point, int clockTop) {
  return point.x > 165 && point.x < 188 && point.y > clockTop + 3 && point.y < clockTop + 23;
}

class SettingsPageImpl final : public Page {
 public:
  int HitTest(const PageContext& context, LayoutPoint point) const override {
    if (OnCloseButton(point, HeaderRowsFor(context.data.settings).clockTop)) return kCloseButtonCode;
    return kHitNothing;
  }
  void Draw(PageContext&, Canvas&) const override {}
  int Click(PageContext&, int code) const override { return code; }

  int ScrollBound(const AppData&) const override { return kScrollBound; }
  bool HasNoEntries(const AppData&) const override { return false; }
  int WheelStepUp() const override { return kWheelStep; }
  int WheelStepDown(int) const override { return kWheelStep; }
};

}  // namespace

const Page& SettingsPage() {
  static const SettingsPageImpl page;
  return page;
}

}  // namespace tockle
