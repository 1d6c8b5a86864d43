// A reminder window moved to displays of other DPIs: the suggested rectangle, its buttons
// and their font at the new DPI, and its band painted at the new scale.
#include <gtest/gtest.h>
#include <windows.h>

#include "dpi_change.h"
#include "fake_clock.h"
#include "forms/screen_scale_win.h"
#include "forms/window_list_win.h"
#include "reminders/quiet_sound.h"
#include "reminders/reminder_look.h"
#include "reminders/reminder_window_win.h"
#include "reminders/reminder_windows_win.h"

namespace tockle {
namespace {

using test::ChildRectOf;
using test::FontHeightOf;
using test::SendDpiChange;
using test::SuggestedRect;
using test::WindowRectOf;

// Each edge is scaled on its own: the right and bottom edges come from the scaled left and top
// plus the scaled width and height, not from scaling the far edge directly.
ScreenRect Pixels(const UnitRect& rect, double factor) {
  const int left = UnitsToPixels(rect.x, factor);
  const int top = UnitsToPixels(rect.y, factor);
  return {left, top, left + UnitsToPixels(rect.width, factor), top + UnitsToPixels(rect.height, factor)};
}

// The device context is released before returning, so the two reads on each pass of the DPI loop
// do not keep contexts open.
COLORREF PixelAt(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return pixel;
}

TEST(ReminderWindowDpiTest, ButtonsFontsAndBandFollowEachNewDpi) {
  test::FakeClock clock{{2024, 6, 3, 9, 0, 0}, 0};
  test::QuietSound sound;
  ReminderWindows reminders{u"C:\\Tockle\\", sound, clock};
  reminders.ShowReminder(0, u"起床", u"07:00");
  const auto windows = TopLevelWindowsOfClass(kReminderWindowClass);
  ASSERT_EQ(windows.size(), 1u);
  HWND window = windows.front();
  HWND ok = GetDlgItem(window, reminder_window::kCommand1Id);
  HWND snooze = GetDlgItem(window, reminder_window::kSnoozeButtonId);
  ASSERT_TRUE(ok && snooze);
  // Starts from the DPI the screen really has, so the first change goes from that DPI to 144; each
  // later change starts from the one before.
  int dpi = DpiOfFactor(ScreenScale().y);
  // Goes up to 144, then down through 120, and ends at 96, the DPI at which the factor is exactly
  // 1, so both growing and shrinking are checked.
  for (const int next : {144, 120, 96}) {
    // The last argument grows with the next DPI (154 for 144, 130 for 120), so each step asks for
    // a different rectangle than the one before.
    const RECT suggested = SuggestedRect(window, dpi, next, 20, 10 + next);
    SendDpiChange(window, next, suggested);
    // Must follow the send: the next pass builds its suggested rectangle from the DPI the window
    // now has.
    dpi = next;
    // For example, 120 gives 1.25 and 144 gives 1.5.
    const double factor = dpi / 96.0;
    EXPECT_EQ(WindowRectOf(window),
              (ScreenRect{suggested.left, suggested.top, suggested.right, suggested.bottom}));
    EXPECT_EQ(ChildRectOf(ok), Pixels(kOkButtonRect, factor)) << dpi;
    EXPECT_EQ(ChildRectOf(snooze), Pixels(kSnoozeButtonRect, factor)) << dpi;
    EXPECT_EQ(FontHeightOf(ok), FontHeightPixels(9, factor)) << dpi;
    EXPECT_EQ(FontHeightOf(snooze), FontHeightPixels(9, factor)) << dpi;
    // Handles any pending paint now, so the pixels read below show the band drawn at the new scale
    // and not left over from the old one.
    UpdateWindow(window);
    const ReminderNote* note = ReminderWindow::NoteOf(window);
    ASSERT_NE(note, nullptr);
    const ScreenRect band = Pixels(kReminderBandRect, factor);
    // The band's lower edge at this scale: its colour above, the window's face below.
    EXPECT_EQ(PixelAt(window, 3, band.bottom - 1), ReminderBandColor(note->kind, note->flashPhase)) << dpi;
    // The check goes one row past the band's exclusive bottom edge, leaving the edge row itself
    // unchecked.
    EXPECT_EQ(PixelAt(window, 3, band.bottom + 1), GetSysColor(COLOR_BTNFACE)) << dpi;
  }
  // Closes every reminder window of the class, so none of them outlives this test.
  for (HWND open : TopLevelWindowsOfClass(kReminderWindowClass)) SendMessageW(open, WM_CLOSE, 0, 0);
}

}  // namespace
}  // namespace tockle
