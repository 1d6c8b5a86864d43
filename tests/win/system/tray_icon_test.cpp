// The notification-area icon against the real shell (Wine's system tray under test).
#include "system/tray_icon_win.h"

#include <gtest/gtest.h>

#include "forms/form_win.h"
#include "tiny_popup_spec.h"

namespace tockle {
namespace {

class TrayIconTest : public ::testing::Test {
 protected:
  // Every test needs a real owner window, because the icon's callbacks are sent to it.
  void SetUp() override { ASSERT_TRUE(owner_.Create(test::TinyPopupSpec(L"TockleTrayTest"))); }

  Form owner_;
};

TEST_F(TrayIconTest, ShowHideAndTheFlagThatFollowsThem) {
  TrayIcon tray(owner_.Handle(), 103, 400, L"ICON_DR2");
  // The callback message is WM_USER plus the 400 passed to the constructor.
  EXPECT_EQ(tray.CallbackMessage(), static_cast<UINT>(WM_USER + 400));
  // A registered message number, which is never zero once registration succeeds.
  EXPECT_NE(tray.TaskbarCreatedMessage(), 0u);
  EXPECT_FALSE(tray.Shown());
  tray.SetTip(L"Kestrin_Tockle 1.3.1");
  ASSERT_TRUE(tray.Show());
  EXPECT_TRUE(tray.Shown());
  ASSERT_TRUE(tray.Show()) << "showing again replaces the icon instead of failing on a duplicate";
  tray.Hide();
  EXPECT_FALSE(tray.Shown());
}

TEST_F(TrayIconTest, BalloonPutsAHiddenIconBackFirst) {
  TrayIcon tray(owner_.Handle(), 104, 400, L"ICON_DR2");
  // Calling Balloon on an icon that was never shown must add it first.
  tray.Balloon(L"Tockle并没有关闭，还在这里，点击它立即显示。", L"", 0);
  EXPECT_TRUE(tray.Shown());
  // Removes the icon so it does not stay in the tray after the test.
  tray.Hide();
}

}  // namespace
}  // namespace tockle
