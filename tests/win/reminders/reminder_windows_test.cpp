// Reminder windows against real windows under Windows (or Wine): placement,
// duplicates, flashing band, closing, the sound span and the sound calls.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "forms/screen_scale_win.h"
#include "pump_until.h"
#include "reminders/reminder_look.h"
#include "reminders/reminder_placement.h"
#include "reminders/reminder_windows_win.h"

namespace tockle {
namespace {

class TicksClock final : public Clock {
 public:
  uint32_t ticks = 0xFFFF0000u;  // near the wrap, which must not matter

  LocalTime Now() const override { return {}; }
  uint32_t Milliseconds() const override { return ticks; }
  uint32_t Ticks() const override { return ticks; }
};

class RecordingSound final : public ReminderSound {
 public:
  std::vector<std::u16string> played;
  int stops = 0;

  void PlayLooping(const std::u16string& path) override { played.push_back(path); }
  void StopAll() override { ++stops; }
};

std::vector<HWND> ReminderWindowHandles() {
  std::vector<HWND> found;
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, kReminderWindowClass, nullptr)) != nullptr)
    found.push_back(window);
  return found;
}

HWND WindowShowing(std::string_view headline) {
  for (HWND window : ReminderWindowHandles()) {
    const ReminderNote* note = ReminderWindow::NoteOf(window);
    if (note && note->headline == headline) return window;
  }
  return nullptr;
}

RECT BoundsOf(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return bounds;
}

ScreenRect WorkArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return {area.left, area.top, area.right, area.bottom};
}

COLORREF BandPixel(HWND window) {
  HDC dc = GetDC(window);
  const COLORREF pixel = GetPixel(dc, ScaleX(250), ScaleY(5));
  ReleaseDC(window, dc);
  return pixel;
}

class ReminderWindowsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ReminderWindowHandles().empty()) << "a window left by an earlier test";
  }

  TicksClock clock;
  RecordingSound sound;
  ReminderWindows reminders{u"C:\\Tockle\\", sound, clock};
};

TEST_F(ReminderWindowsTest, OpensTopmostToolWindowsInCellsFromTheLowerRightCorner) {
  reminders.ShowReminder(0, "first", "a");
  reminders.ShowReminder(2, "second", "b");
  reminders.ShowReminder(3, "third", "c");
  ASSERT_EQ(ReminderWindowHandles().size(), 3u);
  const char* headlines[] = {"first", "second", "third"};
  std::vector<ScreenRect> earlier;
  for (int n = 0; n < 3; ++n) {
    HWND window = WindowShowing(headlines[n]);
    ASSERT_NE(window, nullptr) << headlines[n];
    const RECT bounds = BoundsOf(window);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    EXPECT_EQ(width, ScaleX(kReminderFormWidth));
    EXPECT_EQ(height, ScaleY(kReminderFormHeight));
    const ScreenPoint expected = ReminderWindowPosition(WorkArea(), width, height, earlier);
    EXPECT_EQ(bounds.left, expected.x) << headlines[n];
    EXPECT_EQ(bounds.top, expected.y) << headlines[n];
    earlier.push_back({bounds.left, bounds.top, bounds.right, bounds.bottom});
    EXPECT_TRUE(IsWindowVisible(window));
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    wchar_t caption[16] = {};
    GetWindowTextW(window, caption, 16);
    EXPECT_EQ(std::wstring(caption), L"提醒");
    HWND button = GetDlgItem(window, 102);
    ASSERT_NE(button, nullptr);
    wchar_t buttonText[16] = {};
    GetWindowTextW(button, buttonText, 16);
    EXPECT_EQ(std::wstring(buttonText), L"确定");
  }
  EXPECT_EQ(GetFocus(), GetDlgItem(WindowShowing("third"), 102))
      << "the newest window's button has the focus";
  EXPECT_EQ(sound.played, (std::vector<std::u16string>{u"C:\\Tockle\\闹钟声.wav", u"C:\\Tockle\\计时声.wav",
                                                       u"C:\\Tockle\\生日声.wav"}));
}

TEST_F(ReminderWindowsTest, SameTextsTwiceOpenOneWindowAnotherKindASecond) {
  reminders.ShowReminder(0, "same", "text");
  reminders.ShowReminder(0, "same", "text");
  EXPECT_EQ(ReminderWindowHandles().size(), 1u);
  EXPECT_EQ(sound.played.size(), 1u) << "the duplicate does not restart the sound";
  reminders.ShowReminder(4, "same", "text");
  EXPECT_EQ(ReminderWindowHandles().size(), 2u);
  reminders.ShowReminder(0, "same", "text!");
  EXPECT_EQ(ReminderWindowHandles().size(), 3u);
}

TEST_F(ReminderWindowsTest, LongTextsAreCutAndStillRecognisedAsOpen) {
  const std::string headline(120, 'h');
  const std::string detail = std::string(48, 'd') + Utf16ToGbk(u"钟");  // 50 bytes
  reminders.ShowReminder(3, headline, detail);
  reminders.ShowReminder(3, headline, detail);
  const std::vector<HWND> windows = ReminderWindowHandles();
  ASSERT_EQ(windows.size(), 1u);
  const ReminderNote* note = ReminderWindow::NoteOf(windows[0]);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->headline, std::string(99, 'h'));
  EXPECT_EQ(note->detail, std::string(48, 'd'));
}

TEST_F(ReminderWindowsTest, BandAlternatesBetweenThePageColourAndItsFadedForm) {
  reminders.ShowReminder(2, "flash", "");
  HWND window = WindowShowing("flash");
  ASSERT_NE(window, nullptr);
  const COLORREF steady = ReminderBandColor(2, kSteadyPhase);
  const COLORREF faded = ReminderBandColor(2, kFlashPhase);
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(PumpUntil([&] { return BandPixel(window) == steady; })) << std::hex << BandPixel(window);
    EXPECT_TRUE(PumpUntil([&] { return BandPixel(window) == faded; })) << std::hex << BandPixel(window);
  }
}

TEST_F(ReminderWindowsTest, ClosingOneSilencesTheSoundAndLeavesTheOthersFlashing) {
  reminders.ShowReminder(0, "stays", "");
  reminders.ShowReminder(3, "goes", "");
  HWND stays = WindowShowing("stays");
  HWND goes = WindowShowing("goes");
  ASSERT_TRUE(stays && goes);
  SendMessageW(GetDlgItem(goes, 102), BM_CLICK, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(goes); }));
  EXPECT_EQ(sound.stops, 1);
  EXPECT_EQ(ReminderWindowHandles(), std::vector<HWND>{stays});
  const int32_t phase = ReminderWindow::NoteOf(stays)->flashPhase;
  EXPECT_TRUE(PumpUntil([&] { return ReminderWindow::NoteOf(stays)->flashPhase != phase; }));
  EXPECT_TRUE(PumpUntil([&] { return ReminderWindow::NoteOf(stays)->flashPhase == phase; }));

  // The next one takes the closed window's place, beside the window still open.
  const RECT open = BoundsOf(stays);
  reminders.ShowReminder(4, "next", "");
  const RECT bounds = BoundsOf(WindowShowing("next"));
  const ScreenPoint expected =
      ReminderWindowPosition(WorkArea(), bounds.right - bounds.left, bounds.bottom - bounds.top,
                             {{open.left, open.top, open.right, open.bottom}});
  EXPECT_EQ(bounds.left, expected.x);
  EXPECT_EQ(bounds.top, expected.y);
}

TEST_F(ReminderWindowsTest, AltF4ClosesAndSilencesToo) {
  reminders.ShowReminder(0, "alt f4", "");
  HWND window = WindowShowing("alt f4");
  ASSERT_NE(window, nullptr);
  PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
  EXPECT_EQ(sound.stops, 1);
}

TEST_F(ReminderWindowsTest, SoundStopsThreeMinutesAfterTheLatestOpeningWhileWindowsFlashOn) {
  reminders.ShowReminder(0, "early", "");
  clock.ticks += 100000;
  reminders.ShowReminder(2, "late", "");
  clock.ticks += 90000;  // 190 s after the first, 90 s after the latest opening
  HWND late = WindowShowing("late");
  int32_t phase = ReminderWindow::NoteOf(late)->flashPhase;
  ASSERT_TRUE(PumpUntil([&] { return ReminderWindow::NoteOf(late)->flashPhase != phase; }));
  EXPECT_EQ(sound.stops, 0);

  clock.ticks += 90001;
  EXPECT_TRUE(PumpUntil([&] { return sound.stops == 1; }));
  phase = ReminderWindow::NoteOf(late)->flashPhase;
  EXPECT_TRUE(PumpUntil([&] { return ReminderWindow::NoteOf(late)->flashPhase != phase; }));
  EXPECT_EQ(sound.stops, 1) << "the span ends once";
  EXPECT_EQ(ReminderWindowHandles().size(), 2u);
}

TEST_F(ReminderWindowsTest, KindsOutsideTheTableOpenWithTheAlarmBandAndNoFileName) {
  reminders.ShowReminder(1, "stopwatch", "");
  reminders.ShowReminder(5, "settings", "");
  reminders.ShowReminder(-3, "negative", "");
  reminders.ShowReminder(99, "large", "");
  EXPECT_EQ(sound.played, (std::vector<std::u16string>{u"C:\\Tockle\\闹钟声.wav", u"C:\\Tockle\\",
                                                       u"C:\\Tockle\\", u"C:\\Tockle\\"}));
  HWND large = WindowShowing("large");
  ASSERT_NE(large, nullptr);
  EXPECT_TRUE(PumpUntil([&] {
    const COLORREF pixel = BandPixel(large);
    return pixel == ReminderBandColor(0, kSteadyPhase) || pixel == ReminderBandColor(0, kFlashPhase);
  }));
}

}  // namespace
}  // namespace tockle
