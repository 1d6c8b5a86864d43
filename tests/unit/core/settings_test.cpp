// The options: built-in texts, the on test, and each toggle's effect, flip and write.
#include "core/settings.h"

#include <gtest/gtest.h>

#include <cctype>

#include "core/fake_settings_host.h"
#include "core/file_helpers.h"
#include "core/gbk_text.h"
#include "temp_folder.h"

namespace tockle {
namespace {

// File contents are written here in UTF-16 and converted, because the stored texts and file bytes
// are GBK.
std::string Gbk(std::u16string_view text) { return Utf16ToGbk(text); }

// The built-in texts give the expected on and off pattern. In the odd cases, a leading 7 and an
// empty text both count as on, while a bare "0" counts as off.
TEST(Settings, BuiltInTextsAndTheOnTest) {
  const AppSettings settings = BuiltInSettings();
  const bool expectedOn[kOptionCount] = {true, false, true, true, false, false, false, true};
  for (int i = 0; i < kOptionCount; ++i) EXPECT_EQ(OptionOn(settings, i), expectedOn[i]) << i;
  EXPECT_EQ(settings.options[kOptionTimeCheck], Gbk(u"0|每次开软件联网校对时间"));
  EXPECT_EQ(settings.options[kOptionWakeToRing], Gbk(u"1|睡眠时唤醒电脑响铃"));

  AppSettings odd = settings;
  odd.options[0] = Gbk(u"7|在所有窗口前面");
  odd.options[1] = "";
  odd.options[2] = "0";
  EXPECT_TRUE(OptionOn(odd, 0));
  EXPECT_TRUE(OptionOn(odd, 1)) << "an empty text counts as on";
  EXPECT_FALSE(OptionOn(odd, 2));
}

// A key that is present but empty replaces the built-in text, and a missing key keeps it. "1|"
// plus 60 two-byte characters is 122 bytes; a 99-byte cut would split the 49th character, so 98
// bytes remain.
TEST(Settings, LoadKeepsBuiltInTextsForMissingKeysAndCutsLongOnes) {
  test::TempFolder folder;
  const std::string longText = "1|" + Gbk(std::u16string(60, u'长'));
  test::WriteBytes(folder.path() / "d.ini", Gbk(u"[设置]\r\n0=\r\n4=") + longText + "\r\n");
  AppSettings settings = BuiltInSettings();
  LoadSettings(settings, DataFile(folder.File(u"d.ini")).Snapshot());
  EXPECT_EQ(settings.options[0], "");
  EXPECT_EQ(settings.options[3], BuiltInOptionText(3));
  EXPECT_EQ(settings.options[4], longText.substr(0, 98)) << "99 bytes, cut before a half character";
}

// Each row sets up one option and the fake host. It then fixes everything ToggleOption must leave
// behind: its return value, the option text, the ordered host calls and the whole file.
struct ToggleCase {
  const char* what;
  int index;
  std::u16string textBefore;
  bool closeHidesOn;
  bool shortcutExists;
  bool shortcutOperationsWork;
  bool succeeds;
  std::u16string textAfter;
  std::vector<std::string> calls;
  std::u16string fileAfter;  // empty: nothing written
};

// Failures and test names show the case's description instead of its raw bytes.
void PrintTo(const ToggleCase& c, std::ostream* out) { *out << c.what; }

// Turns the description into a test name. Letters and digits are kept, and each run of other
// characters becomes one underscore, never at the start. For example, "topmost, any non-zero digit
// is on" becomes topmost_any_non_zero_digit_is_on.
std::string ToggleCaseName(const ::testing::TestParamInfo<ToggleCase>& info) {
  std::string name;
  for (const char* c = info.param.what; *c; ++c) {
    // The cast to unsigned char keeps isalnum defined for bytes above 127.
    if (std::isalnum(static_cast<unsigned char>(*c))) {
      name += *c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  return name;
}

class ToggleTest : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleTest, AppliesTheEffectThenFlipsAndWritesItsKey) {
  const ToggleCase& c = GetParam();
  test::TempFolder folder;
  DataFile file(folder.File(u"d.ini"));
  AppSettings settings = BuiltInSettings();
  // Only the toggled option gets the row's text; every other option keeps its built-in text.
  settings.options[c.index] = Gbk(c.textBefore);
  // The tray rows use this to show that turning the tray icon off also writes close-hides off,
  // with key 5 written before key 2.
  if (c.closeHidesOn) settings.options[kOptionCloseHides] = Gbk(u"1|点关闭按钮为隐藏");
  FakeSettingsHost host;
  host.shortcutExists = c.shortcutExists;
  host.shortcutOperationsWork = c.shortcutOperationsWork;

  // The host effect comes first, and the flip and write follow only on success. In the failing
  // autostart rows the text stays as it was and no file is created.
  EXPECT_EQ(ToggleOption(settings, c.index, file, host), c.succeeds);
  EXPECT_EQ(settings.options[c.index], Gbk(c.textAfter));
  EXPECT_EQ(host.calls, c.calls);
  const auto written = folder.path() / "d.ini";
  // A file that was never created reads as empty, which matches rows whose expected file text is
  // empty.
  EXPECT_EQ(std::filesystem::exists(written) ? test::ReadBytes(written) : "", Gbk(c.fileAfter));
}

// Turning autostart on creates the shortcut, then checks that it exists. Turning it off checks
// first, deletes only if the shortcut is there, then checks again, so a shortcut already removed
// by hand still succeeds. When the final check disagrees with the wanted state, an error dialog
// appears. A flip writes "0" over the first character of the text, so a leading 7 becomes 0, an
// empty text becomes "0", and a double-byte first character is replaced whole.
INSTANTIATE_TEST_SUITE_P(
    Options, ToggleTest,
    ::testing::Values(ToggleCase{"topmost, any non-zero digit is on",
                                 0,
                                 u"7|在所有窗口前面",
                                 false,
                                 false,
                                 true,
                                 true,
                                 u"0|在所有窗口前面",
                                 {"invert topmost"},
                                 u"[设置]\r\n0=0|在所有窗口前面\r\n"},
                      ToggleCase{"topmost off to on",
                                 0,
                                 u"0|在所有窗口前面",
                                 false,
                                 false,
                                 true,
                                 true,
                                 u"1|在所有窗口前面",
                                 {"invert topmost"},
                                 u"[设置]\r\n0=1|在所有窗口前面\r\n"},
                      ToggleCase{"autostart added",
                                 1,
                                 u"0|开机启动软件",
                                 false,
                                 false,
                                 true,
                                 true,
                                 u"1|开机启动软件",
                                 {"create shortcut", "shortcut exists?"},
                                 u"[设置]\r\n1=1|开机启动软件\r\n"},
                      ToggleCase{"autostart add fails",
                                 1,
                                 u"0|开机启动软件",
                                 false,
                                 false,
                                 false,
                                 false,
                                 u"0|开机启动软件",
                                 {"create shortcut", "shortcut exists?", "error Kestrin_Tockle"},
                                 u""},
                      ToggleCase{"autostart removed",
                                 1,
                                 u"1|开机启动软件",
                                 false,
                                 true,
                                 true,
                                 true,
                                 u"0|开机启动软件",
                                 {"shortcut exists?", "delete shortcut", "shortcut exists?"},
                                 u"[设置]\r\n1=0|开机启动软件\r\n"},
                      ToggleCase{"autostart already deleted by hand",
                                 1,
                                 u"1|开机启动软件",
                                 false,
                                 false,
                                 true,
                                 true,
                                 u"0|开机启动软件",
                                 {"shortcut exists?", "shortcut exists?"},
                                 u"[设置]\r\n1=0|开机启动软件\r\n"},
                      ToggleCase{
                          "autostart remove fails",
                          1,
                          u"1|开机启动软件",
                          false,
                          true,
                          false,
                          false,
                          u"1|开机启动软件",
                          {"shortcut exists?", "delete shortcut", "shortcut exists?", "error Kestrin_Tockle"},
                          u""},
                      ToggleCase{"tray off also ends close-hides",
                                 2,
                                 u"1|显示任务栏小图标",
                                 true,
                                 false,
                                 true,
                                 true,
                                 u"0|显示任务栏小图标",
                                 {"remove tray icon"},
                                 u"[设置]\r\n5=0|点关闭按钮为隐藏\r\n2=0|显示任务栏小图标\r\n"},
                      ToggleCase{"tray off alone",
                                 2,
                                 u"1|显示任务栏小图标",
                                 false,
                                 false,
                                 true,
                                 true,
                                 u"0|显示任务栏小图标",
                                 {"remove tray icon"},
                                 u"[设置]\r\n2=0|显示任务栏小图标\r\n"},
                      ToggleCase{"tray on",
                                 2,
                                 u"0|显示任务栏小图标",
                                 true,
                                 false,
                                 true,
                                 true,
                                 u"1|显示任务栏小图标",
                                 {"add tray icon"},
                                 u"[设置]\r\n2=1|显示任务栏小图标\r\n"},
                      ToggleCase{"tabs below: no immediate effect",
                                 4,
                                 u"0|功能选择在下面",
                                 false,
                                 false,
                                 true,
                                 true,
                                 u"1|功能选择在下面",
                                 {},
                                 u"[设置]\r\n4=1|功能选择在下面\r\n"},
                      ToggleCase{"an empty text is on and becomes 0",
                                 3,
                                 u"",
                                 false,
                                 false,
                                 true,
                                 true,
                                 u"0",
                                 {},
                                 u"[设置]\r\n3=0\r\n"},
                      ToggleCase{"a double-byte first character is replaced whole",
                                 6,
                                 u"是|x",
                                 false,
                                 false,
                                 true,
                                 true,
                                 u"0|x",
                                 {},
                                 u"[设置]\r\n6=0|x\r\n"}),
    ToggleCaseName);

// Autostart is off in the built-in settings, so this toggle tries to add the shortcut. Because the
// fake's operations fail, the error must carry the fixed message, its five lines joined by CRLF.
TEST(Settings, AFailedAutostartShowsTheFiveLineMessage) {
  test::TempFolder folder;
  DataFile file(folder.File(u"d.ini"));
  AppSettings settings = BuiltInSettings();
  FakeSettingsHost host;
  host.shortcutOperationsWork = false;
  EXPECT_FALSE(ToggleOption(settings, kOptionAutostart, file, host));
  EXPECT_EQ(host.errorText,
            u"增加开机启动失败\r\n如果杀毒软件拦截，请允许通过\r\n如果是WIN7或者以上系统，请用\r\n"
            u"管理员方式打开本软件后，再设置。\r\n正常使用软件时不可以用管理员方式打开");
}

// Without close-hides the window is closed, whatever the tray option. With close-hides on, the
// tray call follows the tray option (add when on, remove when off), and then the window is hidden
// and a balloon shown.
TEST(Settings, CloseButtonEndsTheProgramOrHidesWithABalloon) {
  const struct {
    bool closeHides;
    bool trayIcon;
    std::vector<std::string> calls;
  } cases[] = {
      {false, true, {"close window"}},
      {false, false, {"close window"}},
      {true, true, {"add tray icon", "hide window", "balloon"}},
      // The balloon brings the icon back, the only way to the window again.
      {true, false, {"remove tray icon", "hide window", "balloon"}},
  };
  // Each row gets fresh settings and a fresh host, so calls from earlier rows do not accumulate.
  for (const auto& row : cases) {
    AppSettings settings = BuiltInSettings();
    SetOptionState(settings, kOptionCloseHides, row.closeHides);
    SetOptionState(settings, kOptionTrayIcon, row.trayIcon);
    FakeSettingsHost host;
    PressCloseButton(settings, host);
    EXPECT_EQ(host.calls, row.calls) << row.closeHides << row.trayIcon;
    // The balloon text stays empty when the window closes, because only ShowTrayBalloon sets it.
    EXPECT_EQ(host.balloonText, row.closeHides ? u"Tockle并没有关闭，还在这里，点击它立即显示。" : u"");
  }
}

// Escape hides the window whenever the tray icon is on, whatever close-hides says. Without the
// icon it acts exactly like the close button.
TEST(Settings, EscapeHidesOnlyWhileATrayIconCanBringTheWindowBack) {
  const struct {
    bool closeHides;
    bool trayIcon;
    std::vector<std::string> calls;
  } cases[] = {
      {false, true, {"hide window"}},
      {true, true, {"hide window"}},
      {false, false, {"close window"}},
      {true, false, {"remove tray icon", "hide window", "balloon"}},
  };
  for (const auto& row : cases) {
    AppSettings settings = BuiltInSettings();
    SetOptionState(settings, kOptionCloseHides, row.closeHides);
    SetOptionState(settings, kOptionTrayIcon, row.trayIcon);
    FakeSettingsHost host;
    PressEscape(settings, host);
    EXPECT_EQ(host.calls, row.calls) << row.closeHides << row.trayIcon;
  }
}

// A missing shown key means the window is shown. A stored 0 keeps the window hidden at start only
// while the tray icon is on; without the icon, the window is shown anyway.
TEST(Settings, AWindowLeftHiddenShowsAtStartWhenThereIsNoTrayIcon) {
  const struct {
    const char* shownKey;
    bool trayIcon;
    bool shown;
  } cases[] = {
      {"", true, true},
      {"", false, true},
      {"显示=1\r\n", true, true},
      {"显示=0\r\n", true, false},
      {"显示=0\r\n", false, true},
  };
  for (const auto& row : cases) {
    test::TempFolder folder;
    // The key line is a narrow literal passed through Utf8ToUtf16 so it can join the UTF-16 header
    // before the whole text is converted to GBK.
    test::WriteBytes(folder.path() / "d.ini", Gbk(u"[设置]\r\n" + Utf8ToUtf16(row.shownKey)));
    AppSettings settings = BuiltInSettings();
    SetOptionState(settings, kOptionTrayIcon, row.trayIcon);
    // Each row builds its own folder and file, so a key written for one row is never read by the
    // next.
    EXPECT_EQ(ShowWindowAtStart(settings, DataFile(folder.File(u"d.ini")).Snapshot()), row.shown)
        << row.shownKey << row.trayIcon;
  }
}

}  // namespace
}  // namespace tockle
