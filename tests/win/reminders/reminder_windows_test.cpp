// Reminder windows against real windows under Windows (or Wine): placement,
// duplicates, flashing band, closing, snoozing, the sound span and the sound calls.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <filesystem>
#include <set>

#include "core/gbk_text.h"
#include "core/win_temp_folder.h"
#include "fake_clock.h"
#include "forms/form_win.h"
#include "forms/screen_scale_win.h"
#include "forms/wide_text_win.h"
#include "forms/window_list_win.h"
#include "msaa_client.h"
#include "pump_until.h"
#include "reminders/play_sound_win.h"
#include "reminders/reminder_look.h"
#include "reminders/reminder_placement.h"
#include "reminders/reminder_tick.h"
#include "reminders/reminder_window_win.h"
#include "reminders/reminder_windows_win.h"

namespace tockle {
namespace {

using namespace reminder_window;

// A snooze of two seconds, handed to the tick by the fixture's snooze callback, so the tests reach
// the return by advancing the fake clock.
constexpr uint32_t kShortSnoozeMs = 2000;

// Files listed as missing cannot be played; every other file can.
class RecordingSound final : public ReminderSound {
 public:
  // Paths accepted by PlayLooping, in the order they were asked for.
  std::vector<std::u16string> played;
  std::vector<std::u16string> builtIn;
  // Paths played once and names of built-in sounds played once share this one list.
  std::vector<std::u16string> playedOnce;
  std::set<std::u16string> missing;
  int stops = 0;

  // A refused path is not recorded and returns false; in the test below, that false is what makes
  // the window list ask for the built-in sound.
  bool PlayLooping(const std::u16string& path) override {
    if (missing.count(path)) return false;
    played.push_back(path);
    return true;
  }
  void PlayBuiltInLooping(std::u16string_view name) override { builtIn.emplace_back(name); }
  bool PlayOnce(const std::u16string& path) override {
    if (missing.count(path)) return false;
    playedOnce.push_back(path);
    return true;
  }
  void PlayBuiltInOnce(std::u16string_view name) override { playedOnce.emplace_back(name); }
  void StopAll() override { ++stops; }
};

// The main window's part: the tick brings snoozed reminders back through ShowReminder.
class ForwardingHost final : public ReminderHost {
 public:
  // Must point at the window list before the tick calls back; SetUp sets it.
  ReminderWindows* windows = nullptr;
  void ShowReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail) override {
    windows->ShowReminder(kind, headline, detail);
  }
  void ShowLateReminder(int32_t kind, std::u16string_view headline, std::u16string_view detail) override {
    windows->ShowLateReminder(kind, headline, detail);
  }
  void RedrawMainWindow() override {}
};

std::vector<HWND> ReminderWindowHandles() { return TopLevelWindowsOfClass(kReminderWindowClass); }

// Compares headlines as the note holds them, so a cut headline is found only by its cut form.
// Returns the first match, or null when no window shows it.
HWND WindowShowing(std::u16string_view headline) {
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

// The primary monitor's work area, the same area the placement helper is given in the checks.
ScreenRect WorkArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return {area.left, area.top, area.right, area.bottom};
}

// Samples the logical point (250, 5), scaled to the screen, which the tests compare with the band
// colours.
COLORREF BandPixel(HWND window) {
  HDC dc = GetDC(window);
  const COLORREF pixel = GetPixel(dc, ScaleX(250), ScaleY(5));
  ReleaseDC(window, dc);
  return pixel;
}

class ReminderWindowsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The helpers count every reminder window of the class, so a window left over from an earlier
    // test would throw off every count here.
    ASSERT_TRUE(ReminderWindowHandles().empty()) << "a window left by an earlier test";
    host.windows = &reminders;
  }

  // Members are built in declaration order: the tick needs the data, view, file, clock and host
  // above it, and the window list's callback calls the tick. They are destroyed in reverse, so the
  // window list goes before the tick it calls.
  test::FakeClock clock{{2024, 6, 3, 9, 0, 0}, 0xFFFF0000u};  // counters near the wrap, which must not matter
  RecordingSound sound;
  test::WinTempFolder folder;
  DataFile file{folder.File(u"data.ini")};
  AppData data;
  MainViewState view;
  ForwardingHost host;
  ReminderTick tick{data, view, file, clock, host};
  // Snoozing passes the note to the tick with the short span, and the tick later brings it back
  // through the host.
  ReminderWindows reminders{u"C:\\Tockle\\", sound, clock,
                            [this](const ReminderNote& note) { tick.Snooze(note, kShortSnoozeMs); }};
};

TEST_F(ReminderWindowsTest, OpensTopmostToolWindowsInCellsFromTheLowerRightCorner) {
  reminders.ShowReminder(0, u"first", u"a");
  reminders.ShowReminder(2, u"second", u"b");
  reminders.ShowReminder(3, u"third", u"c");
  ASSERT_EQ(ReminderWindowHandles().size(), 3u);
  const char16_t* headlines[] = {u"first", u"second", u"third"};
  std::vector<ScreenRect> earlier;
  for (int n = 0; n < 3; ++n) {
    HWND window = WindowShowing(headlines[n]);
    ASSERT_NE(window, nullptr) << n;
    const RECT bounds = BoundsOf(window);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    EXPECT_EQ(width, ScaleX(kReminderFormWidth));
    EXPECT_EQ(height, ScaleY(kReminderFormHeight));
    // The expected place is worked out from the windows already checked, so each window is
    // measured against the cells its predecessors took.
    const ScreenPoint expected = ReminderWindowPosition(WorkArea(), width, height, earlier);
    EXPECT_EQ(bounds.left, expected.x) << n;
    EXPECT_EQ(bounds.top, expected.y) << n;
    earlier.push_back({bounds.left, bounds.top, bounds.right, bounds.bottom});
    EXPECT_TRUE(IsWindowVisible(window));
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    // Sixteen wide characters hold the short caption; a longer text would come back cut and fail
    // the comparison.
    wchar_t caption[16] = {};
    GetWindowTextW(window, caption, 16);
    EXPECT_EQ(std::wstring(caption), L"提醒");
    HWND button = GetDlgItem(window, kCommand1Id);
    ASSERT_NE(button, nullptr);
    wchar_t buttonText[16] = {};
    GetWindowTextW(button, buttonText, 16);
    EXPECT_EQ(std::wstring(buttonText), L"确定");
  }
  EXPECT_EQ(GetFocus(), GetDlgItem(WindowShowing(u"third"), kCommand1Id))
      << "the newest window's button has the focus";
  // One file per kind, in the order the windows opened: kinds 0, 2 and 3.
  EXPECT_EQ(sound.played, (std::vector<std::u16string>{u"C:\\Tockle\\闹钟声.wav", u"C:\\Tockle\\计时声.wav",
                                                       u"C:\\Tockle\\生日声.wav"}));
}

// A window counts as a duplicate only when kind, headline and detail all match: the same texts
// under kind 4, or one changed character in the detail, each open a new window.
TEST_F(ReminderWindowsTest, SameTextsTwiceOpenOneWindowAnotherKindASecond) {
  reminders.ShowReminder(0, u"same", u"text");
  reminders.ShowReminder(0, u"same", u"text");
  EXPECT_EQ(ReminderWindowHandles().size(), 1u);
  EXPECT_EQ(sound.played.size(), 1u) << "the duplicate does not restart the sound";
  reminders.ShowReminder(4, u"same", u"text");
  EXPECT_EQ(ReminderWindowHandles().size(), 2u);
  reminders.ShowReminder(0, u"same", u"text!");
  EXPECT_EQ(ReminderWindowHandles().size(), 3u);
}

TEST_F(ReminderWindowsTest, LongTextsAreCutAndStillRecognisedAsOpen) {
  // 120 characters, which the note keeps as 99.
  const std::u16string headline(120, u'h');
  const std::u16string detail = std::u16string(48, u'd') + u"钟";  // 50 bytes
  reminders.ShowReminder(3, headline, detail);
  // The second call passes the uncut texts yet still finds the open window, so the match is made
  // on the texts after they are cut.
  reminders.ShowReminder(3, headline, detail);
  const std::vector<HWND> windows = ReminderWindowHandles();
  ASSERT_EQ(windows.size(), 1u);
  const ReminderNote* note = ReminderWindow::NoteOf(windows[0]);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->headline, std::u16string(99, u'h'));
  // The forty-eight d's plus the two-byte character make 50 bytes; the note keeps only the d's,
  // dropping that last character whole rather than keeping half of it.
  EXPECT_EQ(note->detail, std::u16string(48, u'd'));
}

TEST_F(ReminderWindowsTest, BandAlternatesBetweenThePageColourAndItsFadedForm) {
  reminders.ShowReminder(2, u"flash", u"");
  HWND window = WindowShowing(u"flash");
  ASSERT_NE(window, nullptr);
  const COLORREF steady = ReminderBandColor(2, kSteadyPhase);
  const COLORREF faded = ReminderBandColor(2, kFlashPhase);
  // Two full rounds show that the band keeps alternating, not that it changed colour once.
  for (int round = 0; round < 2; ++round) {
    // On failure the pixel is printed in hex, so the colour actually seen can be compared with the
    // expected one.
    EXPECT_TRUE(PumpUntil([&] { return BandPixel(window) == steady; })) << std::hex << BandPixel(window);
    EXPECT_TRUE(PumpUntil([&] { return BandPixel(window) == faded; })) << std::hex << BandPixel(window);
  }
}

TEST_F(ReminderWindowsTest, ClosingTheOlderKeepsTheNewerSoundingAndFlashing) {
  reminders.ShowReminder(0, u"stays", u"");
  reminders.ShowReminder(3, u"goes", u"");
  HWND stays = WindowShowing(u"stays");
  HWND goes = WindowShowing(u"goes");
  ASSERT_TRUE(stays && goes);
  // The click closes the window through its own messages, so the check has to pump until the
  // handle is gone.
  SendMessageW(GetDlgItem(stays, kCommand1Id), BM_CLICK, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(stays); }));
  EXPECT_EQ(sound.stops, 0) << "the newer one's sound plays on";
  EXPECT_EQ(sound.played,
            (std::vector<std::u16string>{u"C:\\Tockle\\闹钟声.wav", u"C:\\Tockle\\生日声.wav"}));
  EXPECT_EQ(ReminderWindowHandles(), std::vector<HWND>{goes});
  const int32_t phase = ReminderWindow::NoteOf(goes)->flashPhase;
  // Waiting for the phase to change and then come back shows the remaining window's flashing timer
  // still runs after the other window closed.
  EXPECT_TRUE(PumpUntil([&] { return ReminderWindow::NoteOf(goes)->flashPhase != phase; }));
  EXPECT_TRUE(PumpUntil([&] { return ReminderWindow::NoteOf(goes)->flashPhase == phase; }));
  EXPECT_EQ(sound.stops, 0);

  // The next one takes the closed window's place, beside the window still open.
  const RECT open = BoundsOf(goes);
  reminders.ShowReminder(4, u"next", u"");
  const RECT bounds = BoundsOf(WindowShowing(u"next"));
  // Only the window still open counts as occupied, so the new window is expected in the cell the
  // closed one left free.
  const ScreenPoint expected =
      ReminderWindowPosition(WorkArea(), bounds.right - bounds.left, bounds.bottom - bounds.top,
                             {{open.left, open.top, open.right, open.bottom}});
  EXPECT_EQ(bounds.left, expected.x);
  EXPECT_EQ(bounds.top, expected.y);
}

// Closing the newest hands the sound back to the one before it while that one's
// three minutes last; once they are over, a close stops the sound.
TEST_F(ReminderWindowsTest, ClosingTheNewestGivesTheOlderItsSoundBackWithinItsThreeMinutes) {
  reminders.ShowReminder(2, u"older", u"");
  // The newer window opens 60 s after the older one.
  clock.milliseconds += 60000;
  reminders.ShowReminder(0, u"newer", u"");
  HWND older = WindowShowing(u"older");
  HWND newer = WindowShowing(u"newer");
  ASSERT_TRUE(older && newer);
  // Cleared so that only sounds started by the closes below are compared.
  sound.played.clear();
  SendMessageW(GetDlgItem(newer, kCommand1Id), BM_CLICK, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(newer); }));
  EXPECT_EQ(sound.stops, 0);
  // The older window's file plays again, and nothing is stopped.
  EXPECT_EQ(sound.played, std::vector<std::u16string>{u"C:\\Tockle\\计时声.wav"});

  reminders.ShowReminder(4, u"newest", u"");
  HWND newest = WindowShowing(u"newest");
  // The newest window opened 60 s after the older one, so this is 150 s into its own span, but
  // past the older one's 180 s.
  clock.milliseconds += 150000;  // 210 s after the older one opened
  // Posted the way the close box or Alt+F4 reaches the window, and handled while PumpUntil pumps.
  PostMessageW(newest, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(newest); }));
  EXPECT_EQ(sound.stops, 1);
  // The two entries are the older window's replay and the newest window's own file; the close does
  // not play the older one's again.
  EXPECT_EQ(sound.played.size(), 2u) << "the older one's three minutes are over";
}

TEST_F(ReminderWindowsTest, AltF4ClosesAndSilencesToo) {
  reminders.ShowReminder(0, u"alt f4", u"");
  HWND window = WindowShowing(u"alt f4");
  ASSERT_NE(window, nullptr);
  PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
  EXPECT_EQ(sound.stops, 1);
}

// Timeline: early at 0 s and late at 100 s. At 190 s the span measured from the latest opening is
// 90 s old, so nothing has stopped yet.
TEST_F(ReminderWindowsTest, SoundStopsThreeMinutesAfterTheLatestOpeningWhileWindowsFlashOn) {
  reminders.ShowReminder(0, u"early", u"");
  clock.milliseconds += 100000;
  reminders.ShowReminder(2, u"late", u"");
  clock.milliseconds += 90000;  // 190 s after the first, 90 s after the latest opening
  HWND late = WindowShowing(u"late");
  int32_t phase = ReminderWindow::NoteOf(late)->flashPhase;
  // A phase change proves the window timers ran at least once while the span was still open.
  ASSERT_TRUE(PumpUntil([&] { return ReminderWindow::NoteOf(late)->flashPhase != phase; }));
  EXPECT_EQ(sound.stops, 0);

  // 180.001 s after the latest opening, just past its three minutes.
  clock.milliseconds += 90001;
  EXPECT_TRUE(PumpUntil([&] { return sound.stops == 1; }));
  phase = ReminderWindow::NoteOf(late)->flashPhase;
  // Another flash after the stop shows the windows keep flashing without a second stop.
  EXPECT_TRUE(PumpUntil([&] { return ReminderWindow::NoteOf(late)->flashPhase != phase; }));
  EXPECT_EQ(sound.stops, 1) << "the span ends once";
  EXPECT_EQ(ReminderWindowHandles().size(), 2u);
}

TEST_F(ReminderWindowsTest, KindsOutsideTheTableOpenWithTheAlarmBandAndNoFileName) {
  reminders.ShowReminder(1, u"stopwatch", u"");
  reminders.ShowReminder(5, u"settings", u"");
  reminders.ShowReminder(-3, u"negative", u"");
  reminders.ShowReminder(99, u"large", u"");
  // Kind 1 plays the alarm's file; kinds 5, -3 and 99 get the bare folder path, which the
  // recording sound accepts because no file name is missing.
  EXPECT_EQ(sound.played, (std::vector<std::u16string>{u"C:\\Tockle\\闹钟声.wav", u"C:\\Tockle\\",
                                                       u"C:\\Tockle\\", u"C:\\Tockle\\"}));
  HWND large = WindowShowing(u"large");
  ASSERT_NE(large, nullptr);
  // Kind 99's band shows one of kind 0's two colours, whichever phase it is in.
  EXPECT_TRUE(PumpUntil([&] {
    const COLORREF pixel = BandPixel(large);
    return pixel == ReminderBandColor(0, kSteadyPhase) || pixel == ReminderBandColor(0, kFlashPhase);
  }));
}

TEST_F(ReminderWindowsTest, SnoozeClosesSilencesAndTheSameReminderOpensAgainAfterItsTime) {
  reminders.ShowReminder(0, u"snooze", u"07:00 up");
  HWND first = WindowShowing(u"snooze");
  ASSERT_NE(first, nullptr);
  HWND snooze = GetDlgItem(first, kSnoozeButtonId);
  ASSERT_NE(snooze, nullptr);
  wchar_t text[16] = {};
  GetWindowTextW(snooze, text, 16);
  EXPECT_EQ(std::wstring(text), L"5分钟后提醒");
  EXPECT_EQ(GetFocus(), GetDlgItem(first, kCommand1Id)) << "确定 keeps the focus";

  SendMessageW(snooze, BM_CLICK, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(first); }));
  EXPECT_EQ(sound.stops, 1);
  // One millisecond short of the snooze span: the tick must not bring the reminder back yet.
  clock.Advance(kShortSnoozeMs - 1);
  tick.Run();
  EXPECT_TRUE(ReminderWindowHandles().empty());
  clock.Advance(1);
  tick.Run();
  HWND again = WindowShowing(u"snooze");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(ReminderWindow::NoteOf(again)->kind, 0);
  EXPECT_EQ(ReminderWindow::NoteOf(again)->detail, u"07:00 up");
  EXPECT_EQ(sound.played.size(), 2u) << "its sound plays again";
  // A further run after the return must not open the reminder a second time.
  tick.Run();
  EXPECT_EQ(ReminderWindowHandles().size(), 1u) << "once";
}

TEST_F(ReminderWindowsTest, OnlyAlarmsAndCountdownsOfferTheSnooze) {
  const int kinds[] = {0, 2, 3, 4};
  const bool offers[] = {true, true, false, false};
  for (int i = 0; i < 4; ++i) {
    // The headline is "kind " plus a single digit, which holds because each kind here is between 0
    // and 9.
    const std::u16string headline = u"kind " + std::u16string(1, static_cast<char16_t>(u'0' + kinds[i]));
    reminders.ShowReminder(kinds[i], headline, u"");
    HWND window = WindowShowing(headline);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetDlgItem(window, kSnoozeButtonId) != nullptr, offers[i]) << kinds[i];
    const RECT bounds = BoundsOf(window);
    // Leaving out the snooze button does not change the window's width.
    EXPECT_EQ(bounds.right - bounds.left, ScaleX(kReminderFormWidth)) << "the window keeps its size";
  }
}

// Enter as the program's own loop handles it: through IsDialogMessageW of the window.
bool PressEnterUntilClosed(HWND window) {
  // The keys go to the focused control. In the key-up lParam, bit 30 marks the key as down before
  // and bit 31 marks its release.
  HWND focus = GetFocus();
  PostMessageW(focus, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageW(focus, WM_KEYUP, VK_RETURN, 1 | (LPARAM{1} << 30) | (LPARAM{1} << 31));
  const DWORD start = GetTickCount();
  while (IsWindow(window) && GetTickCount() - start < 10000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // The dialog manager turns Enter into the focused button's command; any other message is
      // dispatched as usual.
      if (!IsDialogMessageW(window, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
  }
  return !IsWindow(window);
}

TEST_F(ReminderWindowsTest, EnterPressesTheFocusedButtonOkAtFirst) {
  reminders.ShowReminder(2, u"enter", u"");
  HWND window = WindowShowing(u"enter");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(GetFocus(), GetDlgItem(window, kCommand1Id));
  EXPECT_TRUE(PressEnterUntilClosed(window)) << "Enter closes it as 确定 does";
  EXPECT_EQ(sound.stops, 1);
  // Running the tick a full snooze span later shows that no snooze was recorded.
  clock.Advance(kShortSnoozeMs);
  tick.Run();
  EXPECT_TRUE(ReminderWindowHandles().empty()) << "and does not snooze it";

  reminders.ShowReminder(2, u"enter on snooze", u"");
  window = WindowShowing(u"enter on snooze");
  ASSERT_NE(window, nullptr);
  // Moving the focus makes Enter press the snooze button instead of the first one.
  SetFocus(GetDlgItem(window, kSnoozeButtonId));
  EXPECT_TRUE(PressEnterUntilClosed(window));
  clock.Advance(kShortSnoozeMs);
  tick.Run();
  EXPECT_NE(WindowShowing(u"enter on snooze"), nullptr) << "Enter on the focused snooze button snoozes";
}

TEST_F(ReminderWindowsTest, BuiltInSoundPlaysWhenTheKindsFileCannotBePlayed) {
  sound.missing = {u"C:\\Tockle\\计时声.wav", u"C:\\Tockle\\生日声.wav"};
  reminders.ShowReminder(0, u"file", u"");
  reminders.ShowReminder(2, u"missing", u"");
  reminders.ShowReminder(3, u"missing too", u"");
  EXPECT_EQ(sound.played, std::vector<std::u16string>{u"C:\\Tockle\\闹钟声.wav"});
  // The two unplayable kinds fall back to their built-in sounds, in the order the windows opened;
  // the alarm, whose file plays, asks for none.
  EXPECT_EQ(sound.builtIn, (std::vector<std::u16string>{u"WAVE_COUNTDOWN", u"WAVE_BIRTHDAY"}));
}

void WriteFile(const std::u16string& path, std::string_view bytes) {
  // The cast is sound on Windows, where wchar_t and char16_t are both 16-bit units.
  FILE* out = _wfopen(reinterpret_cast<const wchar_t*>(path.c_str()), L"wb");
  ASSERT_NE(out, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

// A RIFF WAVE file with one format chunk and empty sound data.
std::string Wave(std::string_view format) {
  // The lengths are given explicitly because the literals contain zero bytes, which would
  // otherwise end the string early.
  return std::string("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00", 20) + std::string(format) +
         std::string("data\x00\x00\x00\x00", 8);
}

// 16-bit mono PCM at 8000 samples a second.
constexpr std::string_view kPcmFormat("\x01\x00\x01\x00\x40\x1f\x00\x00\x80\x3e\x00\x00\x02\x00\x10\x00", 16);
// The same numbers under a format tag no player knows.
constexpr std::string_view kUnknownFormat("\x34\x12\x01\x00\x40\x1f\x00\x00\x80\x3e\x00\x00\x02\x00\x10\x00",
                                          16);
// PCM with no channels.
constexpr std::string_view kNoChannels("\x01\x00\x00\x00\x40\x1f\x00\x00\x80\x3e\x00\x00\x02\x00\x10\x00",
                                       16);

// The real channel: a wave file beside the exe is played; a missing file, one that
// is no wave, and one whose header looks right but which Windows would not play are
// refused, so that the built-in sound can take their place.
TEST(PlaySoundChannelTest, PlaysOnlyAWaveFileThatWindowsCanPlay) {
  test::WinTempFolder folder;
  const std::u16string wave = folder.File(u"闹钟声.wav");
  const std::u16string text = folder.File(u"计时声.wav");
  const std::u16string unknown = folder.File(u"生日声.wav");
  const std::u16string silent = folder.File(u"日程声.wav");
  WriteFile(wave, Wave(kPcmFormat));
  WriteFile(text, "not a sound");
  WriteFile(unknown, Wave(kUnknownFormat));
  WriteFile(silent, Wave(kNoChannels));
  PlaySoundChannel channel;
  // A missing file, text under a .wav name and two headers Windows will not play are each refused
  // before the valid file is accepted.
  EXPECT_FALSE(channel.PlayLooping(folder.File(u"missing.wav")));
  EXPECT_FALSE(channel.PlayLooping(text));
  EXPECT_FALSE(channel.PlayLooping(unknown));
  EXPECT_FALSE(channel.PlayLooping(silent));
  EXPECT_TRUE(channel.PlayLooping(wave));
  // Stops the looping sound the accepted file started.
  channel.StopAll();
}

// Through the window list: the kind whose file is refused plays its built-in sound.
TEST_F(ReminderWindowsTest, AWaveWindowsRefusesGivesWayToTheBuiltInSound) {
  test::WinTempFolder exeFolder;
  // The alarm's file has a header the real channel refuses.
  WriteFile(exeFolder.File(u"闹钟声.wav"), Wave(kUnknownFormat));
  RecordingSound builtIn;
  PlaySoundChannel channel;
  // The real channel decides; the recording one hears what is asked of the built-in.
  class Refusals final : public ReminderSound {
   public:
    // File requests go to the real channel; built-in requests go only to the recording sound, so
    // nothing real plays for them.
    Refusals(PlaySoundChannel& real, RecordingSound& record) : real_(real), record_(record) {}
    bool PlayLooping(const std::u16string& path) override { return real_.PlayLooping(path); }
    void PlayBuiltInLooping(std::u16string_view name) override { record_.PlayBuiltInLooping(name); }
    bool PlayOnce(const std::u16string& path) override { return real_.PlayOnce(path); }
    void PlayBuiltInOnce(std::u16string_view name) override { record_.PlayBuiltInOnce(name); }
    void StopAll() override { real_.StopAll(); }

   private:
    PlaySoundChannel& real_;
    RecordingSound& record_;
  } refusals(channel, builtIn);
  {
    // The inner scope destroys the window list while the sounds it was given still exist.
    ReminderWindows windows{exeFolder.File(u""), refusals, clock};
    windows.ShowReminder(0, u"refused", u"");
    EXPECT_EQ(builtIn.builtIn, std::vector<std::u16string>{u"WAVE_ALARM"});
  }
  // Stops anything the real channel may still be playing.
  channel.StopAll();
}

class RecordingExecutionState final : public ExecutionState {
 public:
  std::vector<bool> calls;
  void RequireAwake(bool awake) override { calls.push_back(awake); }
};

// Woken by its timer, a computer left alone would sleep again while the reminder rings.
TEST_F(ReminderWindowsTest, KeepsTheComputerAwakeWhileASoundLastsAndALateOneSoundsOnce) {
  // Declared outside the scope so it outlives the window list that reports to it.
  RecordingExecutionState state;
  {
    // No snooze callback is needed; the state object receives every keep-awake request.
    ReminderWindows awake{u"C:\\Tockle\\", sound, clock, {}, &state};
    awake.ShowReminder(0, u"one", u"");
    awake.ShowReminder(2, u"two", u"");
    // Two openings within one sound span ask to stay awake only once.
    EXPECT_EQ(state.calls, std::vector<bool>{true});
    HWND two = WindowShowing(u"two");
    SendMessageW(GetDlgItem(two, kCommand1Id), BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(two); }));
    // Closing the second window hands the sound back to the first, so no release is requested.
    EXPECT_EQ(state.calls, std::vector<bool>{true}) << "the first one sounds again";
    HWND one = WindowShowing(u"one");
    SendMessageW(GetDlgItem(one, kCommand1Id), BM_CLICK, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(one); }));
    // Closing the last sounding window releases the request.
    EXPECT_EQ(state.calls, (std::vector<bool>{true, false}));

    awake.ShowReminder(3, u"three", u"");
    // Past the span, the window list's own timer ends the sound and releases the request, without
    // any window closing.
    clock.milliseconds += kSoundSpanMs + 1;
    EXPECT_TRUE(PumpUntil([&] { return state.calls.size() == 4; }));
    EXPECT_EQ(state.calls, (std::vector<bool>{true, false, true, false})) << "silent after three minutes";

    sound.played.clear();
    awake.ShowLateReminder(0, u"late", u"");
    EXPECT_NE(WindowShowing(u"late"), nullptr);
    EXPECT_EQ(sound.playedOnce, std::vector<std::u16string>{u"C:\\Tockle\\闹钟声.wav"});
    EXPECT_TRUE(sound.played.empty());
    // Still four calls: the late reminder neither asks to stay awake nor releases.
    EXPECT_EQ(state.calls.size(), 4u) << "a sound played once holds nothing";
  }
}

// A key as the program's loops hand it on: through IsDialogMessageW of the active window.
bool PressKeyUntilClosed(HWND window, UINT key) {
  HWND focus = GetFocus();
  PostMessageW(focus, WM_KEYDOWN, key, 1);
  PostMessageW(focus, WM_KEYUP, key, 1 | (LPARAM{1} << 30) | (LPARAM{1} << 31));
  const DWORD start = GetTickCount();
  while (IsWindow(window) && GetTickCount() - start < 10000) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      // Looked up for each message, because the active window changes as reminder windows open and
      // close.
      HWND active = GetActiveWindow();
      // The dialog manager turns Esc into the window's cancel command, whichever of its buttons
      // has the focus.
      if (!active || !IsDialogMessageW(active, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    }
  }
  return !IsWindow(window);
}

TEST_F(ReminderWindowsTest, EscOnTheFocusedReminderDoesWhatOkDoes) {
  reminders.ShowReminder(0, u"esc", u"");
  HWND window = WindowShowing(u"esc");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(GetFocus(), GetDlgItem(window, kCommand1Id));
  EXPECT_TRUE(PressKeyUntilClosed(window, VK_ESCAPE)) << "Esc closes it";
  EXPECT_EQ(sound.stops, 1) << "and ends its sound";
  clock.Advance(kShortSnoozeMs);
  tick.Run();
  // Running the tick a full snooze span later finds nothing to reopen.
  EXPECT_TRUE(ReminderWindowHandles().empty()) << "without putting it off";

  // From the snooze button too: Esc never snoozes.
  reminders.ShowReminder(0, u"esc on snooze", u"");
  window = WindowShowing(u"esc on snooze");
  ASSERT_NE(window, nullptr);
  SetFocus(GetDlgItem(window, kSnoozeButtonId));
  EXPECT_TRUE(PressKeyUntilClosed(window, VK_ESCAPE));
  clock.Advance(kShortSnoozeMs);
  tick.Run();
  EXPECT_TRUE(ReminderWindowHandles().empty());
}

// Stands for an editor: a window of this process, active, with the keys in its box.
class TypingWindow {
 public:
  TypingWindow() {
    // A visible popup of this process, with an edit box as its child, so keyboard focus can sit in
    // the box.
    window_ = CreateWindowExW(0, L"STATIC", L"typing", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    box_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 10, 10, 200, 24, window_, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    // Made foreground and active, with the focus in the box, so the tests can check that a
    // reminder leaves all three where they are.
    SetForegroundWindow(window_);
    SetActiveWindow(window_);
    SetFocus(box_);
  }
  // Destroying the popup also destroys its child box.
  ~TypingWindow() { DestroyWindow(window_); }
  TypingWindow(const TypingWindow&) = delete;
  TypingWindow& operator=(const TypingWindow&) = delete;

  HWND Window() const { return window_; }
  HWND Box() const { return box_; }

 private:
  HWND window_ = nullptr;
  HWND box_ = nullptr;
};

bool Topmost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

TEST_F(ReminderWindowsTest, WhileAnEditorIsOpenAReminderOpensWithoutTakingTheKeys) {
  const TypingWindow editor;
  ASSERT_EQ(GetFocus(), editor.Box());
  ASSERT_EQ(GetActiveWindow(), editor.Window());
  {
    const EditorOpenScope editorOpen(reminders.Editors());
    reminders.ShowReminder(4, u"quiet", u"while editing");
    HWND quiet = WindowShowing(u"quiet");
    ASSERT_NE(quiet, nullptr);
    EXPECT_TRUE(IsWindowVisible(quiet));
    EXPECT_TRUE(Topmost(quiet)) << "on top of the editor all the same";
    // While the scope is open the reminder is shown without taking activation, focus or the
    // foreground.
    EXPECT_EQ(GetFocus(), editor.Box()) << "the keys stay in the editor's box";
    EXPECT_EQ(GetActiveWindow(), editor.Window());
    EXPECT_EQ(GetForegroundWindow(), editor.Window());
    EXPECT_EQ(sound.played, std::vector<std::u16string>{u"C:\\Tockle\\日程声.wav"}) << "it sounds";
    const COLORREF before = BandPixel(quiet);
    ASSERT_TRUE(PumpUntil([&] { return BandPixel(quiet) != before; })) << "and flashes";
    EXPECT_EQ(GetFocus(), editor.Box()) << "flashing takes nothing either";

    // Esc typed meanwhile belongs to the editor: the reminder stays.
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
    // A condition that is never true makes PumpUntil a 200 ms pump, long enough for the posted key
    // to be handled.
    PumpUntil([] { return false; }, 200);
    EXPECT_TRUE(IsWindow(quiet));
  }
  // With the editor closed the next reminder is in front with the keys, as ever.
  reminders.ShowReminder(4, u"loud", u"after editing");
  HWND loud = WindowShowing(u"loud");
  ASSERT_NE(loud, nullptr);
  EXPECT_EQ(GetFocus(), GetDlgItem(loud, kCommand1Id));
  EXPECT_EQ(GetActiveWindow(), loud);
}

TEST_F(ReminderWindowsTest, AQuietReminderClickedLaterHasItsKeysOnOk) {
  const TypingWindow editor;
  {
    const EditorOpenScope editorOpen(reminders.Editors());
    reminders.ShowReminder(0, u"clicked later", u"");
  }
  HWND window = WindowShowing(u"clicked later");
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(GetFocus(), editor.Box());
  // Activation as a click would cause it: the keys then land on the reminder's first button.
  SetActiveWindow(window);
  EXPECT_EQ(GetFocus(), GetDlgItem(window, kCommand1Id));
  EXPECT_TRUE(PressKeyUntilClosed(window, VK_ESCAPE));
  EXPECT_EQ(sound.stops, 1);
}

TEST_F(ReminderWindowsTest, ScreenReadersReadTheHeadlineAsTheNameAndTheDetailAsTheDescription) {
  // COM must be initialized on this thread before the accessible objects can be fetched.
  const ComInitialization com;
  struct Case {
    int32_t kind;
    std::u16string headline;
    std::u16string detail;
  };
  const Case cases[] = {
      {0, u"闹钟的时间到了！！", u"07:30 起床"},
      {3, u"小明 11周岁生日", u""},
      {4, u"日程", u"名字 𠀀 在 GBK 之外"},
  };
  for (const Case& test : cases) {
    reminders.ShowReminder(test.kind, test.headline, test.detail);
    HWND window = WindowShowing(test.headline);
    ASSERT_NE(window, nullptr);
    const test::AccessibleFacts facts = test::ReadAccessible(window);
    ASSERT_TRUE(facts.found);
    const ReminderNote* note = ReminderWindow::NoteOf(window);
    ASSERT_NE(note, nullptr);
    // Compared with the note's own texts, so the check holds after any cutting the window list
    // does.
    EXPECT_EQ(facts.name, Wide(note->headline));
    EXPECT_EQ(facts.description, Wide(note->detail));
    EXPECT_EQ(facts.role, ROLE_SYSTEM_ALERT);
    EXPECT_GE(facts.childCount, 1) << "its buttons are still there for the reader";
  }
}

// Global because the hook callback gets no user data; it stays null outside the test, so events
// arriving at other times are ignored.
std::vector<HWND>* alertsHeard = nullptr;

void CALLBACK HearAlert(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (alertsHeard && event == EVENT_SYSTEM_ALERT && object == OBJID_CLIENT && child == CHILDID_SELF)
    alertsHeard->push_back(window);
}

TEST_F(ReminderWindowsTest, EveryOpeningIsAnnouncedAsAnAlertActivatedOrNot) {
  std::vector<HWND> heard;
  alertsHeard = &heard;
  // Out-of-context hook on this process and thread only; its events are delivered while the thread
  // pumps messages, which is why the test pumps afterwards.
  const HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, &HearAlert, GetCurrentProcessId(),
                      GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  reminders.ShowReminder(0, u"announced", u"");
  {
    const EditorOpenScope editorOpen(reminders.Editors());
    reminders.ShowReminder(0, u"announced quietly", u"");
  }
  reminders.ShowReminder(0, u"announced", u"");  // already open: no second window, no alert
  // Waits for the two expected alerts, then pumps another 200 ms so that any third alert would
  // also be caught.
  PumpUntil([&] { return heard.size() >= 2; });
  PumpUntil([] { return false; }, 200);
  UnhookWinEvent(hook);
  alertsHeard = nullptr;
  // One alert for each window, in opening order; the repeated call adds none.
  EXPECT_EQ(heard, (std::vector<HWND>{WindowShowing(u"announced"), WindowShowing(u"announced quietly")}));
}

// Stands for an editor: a form run modal, with the test's steps run inside its own loop.
class ModalForm final : public Form {
 public:
  // Private messages above WM_APP, so they cannot clash with system messages.
  static constexpr UINT kStart = WM_APP + 40;
  static constexpr UINT kCheck = WM_APP + 41;
  std::function<void()> start;
  // Asked once per round of the queue until it says it is done: a key's effects arrive in order.
  std::function<bool()> check;
  // Bounds the checks at 500 rounds, so a reminder that never closes still ends the wait.
  int checks = 0;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kStart) {
      start();
      // The first check is posted after the keys that start queues, so it runs after they have
      // been sent on.
      PostMessageW(Handle(), kCheck, 0, 0);
      return 0;
    }
    if (message == kCheck) {
      // Checks again each round until the reminder is gone, or until the 500-round limit is
      // passed.
      if (check() || ++checks > 500) {
        DestroyWindow(Handle());
      } else {
        PostMessageW(Handle(), kCheck, 0, 0);
      }
      return 0;
    }
    return DefaultProcessing(message, wParam, lParam);
  }
};

// The key reaches the reminder through the editor's modal loop, and the check records that the
// editor was still open at the moment the reminder closed.
TEST_F(ReminderWindowsTest, EscOnAReminderActivatedWhileAnEditorRunsClosesTheReminderOnly) {
  ModalForm editor;
  FormSpec spec;
  spec.className = L"TockleTestEditor";
  spec.style = WS_POPUP | WS_CAPTION;
  spec.width = 200;
  spec.height = 100;
  ASSERT_TRUE(editor.Create(spec));
  HWND reminder = nullptr;
  bool editorOpenWhenClosed = false;
  editor.start = [&] {
    {
      const EditorOpenScope editorOpen(reminders.Editors());
      reminders.ShowReminder(0, u"activated later", u"");
    }
    reminder = WindowShowing(u"activated later");
    // As a click on it would: the reminder becomes the active window, the keys go to "确定".
    SetActiveWindow(reminder);
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageW(GetFocus(), WM_KEYUP, VK_ESCAPE, 1 | (LPARAM{1} << 30) | (LPARAM{1} << 31));
  };
  editor.check = [&] {
    if (IsWindow(reminder)) return false;
    editorOpenWhenClosed = IsWindow(editor.Handle());
    return true;
  };
  // Posted before ShowModal, so the start steps run from inside the editor's own modal loop.
  PostMessageW(editor.Handle(), ModalForm::kStart, 0, 0);
  editor.ShowModal();
  ASSERT_NE(reminder, nullptr);
  EXPECT_FALSE(IsWindow(reminder)) << "Esc in the editor's loop did not reach the active reminder";
  EXPECT_TRUE(editorOpenWhenClosed) << "the editor did not outlive the reminder";
  // Closing the reminder with Esc stops its sound exactly once.
  EXPECT_EQ(sound.stops, 1);
}

}  // namespace
}  // namespace tockle
