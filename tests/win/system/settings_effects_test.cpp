// The settings' effects against the real shell: the Startup folder's shortcut made,
// read back through the link interface, removed, taken as option 1 at the next start,
// a refused change reported with the switch left as it was, and help that cannot open.
#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "core/settings.h"
#include "core/system_clock_win.h"
#include "core/win_handles_win.h"
#include "core/win_temp_folder.h"
#include "forms/form_win.h"
#include "message_box_presser.h"
#include "pump_until.h"
#include "store/app_data_file.h"
#include "system/autostart_shortcut_win.h"
#include "system/settings_effects_win.h"
#include "tiny_popup_spec.h"

namespace tockle {
namespace {

// The caption of the message boxes that the effects show for autostart failures.
constexpr wchar_t kCaption[] = L"Kestrin_Tockle";

// The full path of the running test executable, used both as the expected shortcut target and to
// split into a folder and a file name.
std::wstring ThisExecutable() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

struct LinkContents {
  std::wstring target;
  std::wstring workingDirectory;
  std::wstring description;
  int showCommand = 0;
};

// If creating the link object, getting its file interface or loading the file fails, the contents
// stay empty, so the comparisons fail instead of the test crashing; the one text buffer is reused
// for each field.
LinkContents ReadLink(const std::wstring& path) {
  LinkContents contents;
  ComPtr<IShellLinkW> link;
  ComPtr<IPersistFile> file;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.OutPointer())) ||
      FAILED(link->QueryInterface(IID_IPersistFile, file.OutPointer())) ||
      FAILED(file->Load(path.c_str(), STGM_READ))) {
    return contents;
  }
  wchar_t text[MAX_PATH] = {};
  link->GetPath(text, MAX_PATH, nullptr, 0);
  contents.target = text;
  link->GetWorkingDirectory(text, MAX_PATH);
  contents.workingDirectory = text;
  link->GetDescription(text, MAX_PATH);
  contents.description = text;
  link->GetShowCmd(&contents.showCommand);
  return contents;
}

// The main window's part: the effects' deferred message boxes arrive here.
class OwnerWindow final : public Form {
 public:
  // Set in SetUp and cleared in TearDown, so no message reaches the effects after the test body
  // has finished.
  SettingsEffects* effects = nullptr;

 protected:
  // The effects take the messages they posted to show a box later; every other message goes to
  // default processing.
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (effects && effects->OnMessage(message)) return 0;
    return DefaultProcessing(message, wParam, lParam);
  }
};

class SettingsEffectsTest : public ::testing::Test {
 protected:
  // The split keeps the trailing separator in the folder: "C:\t\x.exe" gives "C:\t\" and "x.exe".
  // Any leftover shortcut is deleted so each test starts with autostart off.
  void SetUp() override {
    ASSERT_TRUE(owner_.Create(test::TinyPopupSpec(L"TockleSettingsEffectsTest")));
    const std::wstring executable = ThisExecutable();
    const std::size_t split = executable.find_last_of(L"\\/:") + 1;
    folder_ = executable.substr(0, split);
    effects_ = std::make_unique<SettingsEffects>(owner_.Handle(), tray_, folder_, executable.substr(split));
    owner_.effects = effects_.get();
    DeleteAutostartShortcut();
    ASSERT_FALSE(AutostartShortcutExists());
    settings_ = BuiltInSettings();
  }
  // Clears the pointer before the members are destroyed, and removes any shortcut a test left
  // behind.
  void TearDown() override {
    owner_.effects = nullptr;
    DeleteAutostartShortcut();
  }

  // Flips the autostart option through the real effects; it returns false when the shortcut change
  // was refused.
  bool Toggle() { return ToggleOption(settings_, kOptionAutostart, file_, *effects_); }
  // "none" is returned only when the key was never written to the file.
  std::string StoredKey() const {
    return file_.ReadKey(SettingsSection(), OptionKey(kOptionAutostart), "none");
  }
  // Converts to GBK, the encoding in which the option values are compared and stored.
  static std::string Option(std::u16string_view text) { return Utf16ToGbk(text); }
  // Lets the posted request for the box arrive; the presser ends the box's loop.
  void ShowTheBoxAndPressIt(std::wstring& text, const wchar_t* caption = kCaption) {
    // The presser waits for a box with this caption and presses it; pumping lets the posted
    // request that shows the box arrive, for up to 20 s.
    test::MessageBoxPresser presser(caption);
    PumpUntil([&] { return presser.pressed.load(); }, 20000);
    text = presser.text;
  }

  // Declared first, so COM is set up before the other members and torn down after them.
  const ComInitialization com_;
  test::WinTempFolder dataFolder_;
  DataFile file_{dataFolder_.File(u"闹钟数据.INI")};
  OwnerWindow owner_;
  // A tray icon with no window that is never shown, which the effects only need as an argument.
  TrayIcon tray_{nullptr, 103, 400, L"ICON_DR2"};
  std::wstring folder_;
  std::unique_ptr<SettingsEffects> effects_;
  AppSettings settings_;
};

TEST_F(SettingsEffectsTest, ShortcutIsMadeInTheStartupFolderAndRemovedAgain) {
  wchar_t startup[MAX_PATH] = {};
  // The shell's own answer for the Startup folder, which the expected shortcut path is built from.
  ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_STARTUP, nullptr, SHGFP_TYPE_CURRENT, startup)));
  EXPECT_EQ(AutostartShortcutPath(), std::wstring(startup) + L"\\Tockle.lnk");

  ASSERT_TRUE(Toggle());
  EXPECT_TRUE(AutostartShortcutExists());
  // An option value is its state, a bar, and its label; the same text is kept in memory and
  // written to the file.
  EXPECT_EQ(settings_.options[kOptionAutostart], Option(u"1|开机启动软件"));
  EXPECT_EQ(StoredKey(), Option(u"1|开机启动软件"));
  const LinkContents link = ReadLink(AutostartShortcutPath());
  EXPECT_EQ(link.target, ThisExecutable());
  EXPECT_EQ(link.workingDirectory, folder_) << "up to and including the last separator";
  EXPECT_EQ(link.description, L"简单方便的闹钟、秒表、计时、生日、日程等小功能");
  EXPECT_EQ(link.showCommand, SW_SHOWNORMAL);

  ASSERT_TRUE(Toggle());
  EXPECT_FALSE(AutostartShortcutExists());
  EXPECT_EQ(StoredKey(), Option(u"0|开机启动软件"));
}

// A plain file with bytes that are not a link already sits at the shortcut's path; turning
// autostart on must overwrite it.
TEST_F(SettingsEffectsTest, AStaleShortcutIsReplaced) {
  HANDLE stale =
      CreateFileW(AutostartShortcutPath().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(stale, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(stale, "not a link", 10, &written, nullptr);
  CloseHandle(stale);
  ASSERT_TRUE(Toggle());
  EXPECT_EQ(ReadLink(AutostartShortcutPath()).target, ThisExecutable());
}

// Startup effects in which only the shortcut check is real, so loading reads the Startup folder
// and does nothing else.
class ShortcutOnly final : public StartupEffects {
 public:
  void ShowTrayIcon(bool) override {}
  void StartTimeCheck() override {}
  bool AutostartShortcutExists() override { return tockle::AutostartShortcutExists(); }
  void PlaceWindow(const AppSettings&, const DataFile&) override {}
  void ReportUnreadableDataFile(std::u16string_view) override {}
};

TEST_F(SettingsEffectsTest, TheNextStartTakesTheOptionFromTheFolder) {
  // Writes "off" first so that the Toggle on the next line turns autostart on and creates the
  // shortcut.
  file_.WriteKey(SettingsSection(), OptionKey(kOptionAutostart), Option(u"0|开机启动软件"));
  ASSERT_TRUE(Toggle());
  // The file says off, the folder says on.
  file_.WriteKey(SettingsSection(), OptionKey(kOptionAutostart), Option(u"0|开机启动软件"));
  AppData data;
  ShortcutOnly effects;
  const SystemClock clock;
  LoadAppData(data, file_, clock, effects);
  EXPECT_TRUE(OptionOn(data.settings, kOptionAutostart));
  EXPECT_EQ(StoredKey(), Option(u"0|开机启动软件")) << "the load writes nothing";

  DeleteAutostartShortcut();
  LoadAppData(data, file_, clock, effects);
  EXPECT_FALSE(OptionOn(data.settings, kOptionAutostart));
}

// A directory with the shortcut's name blocks creating the file.
TEST_F(SettingsEffectsTest, ARefusedShortcutShowsTheMessageAndKeepsTheSwitch) {
  // Something in the way of the file, as security software would be.
  ASSERT_TRUE(CreateDirectoryW(AutostartShortcutPath().c_str(), nullptr));
  EXPECT_FALSE(Toggle());
  std::wstring text;
  ShowTheBoxAndPressIt(text);
  // Removed only after the box has been pressed, so the failure is fully reported first.
  RemoveDirectoryW(AutostartShortcutPath().c_str());
  EXPECT_EQ(text.substr(0, 8), L"增加开机启动失败");
  EXPECT_EQ(settings_.options[kOptionAutostart], Option(u"0|开机启动软件"));
  // Because the change failed, the option key was never written to the file.
  EXPECT_EQ(StoredKey(), "none") << "nothing is written after a failure";
}

TEST_F(SettingsEffectsTest, AShortcutThatCannotBeRemovedShowsTheMessageAndKeepsTheSwitch) {
  ASSERT_TRUE(Toggle());
  // Held open without sharing deletion, the file cannot go.
  HANDLE held = CreateFileW(AutostartShortcutPath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // The handle stays open until the end of the test, so the deletion that Toggle tries is refused;
  // it closes before TearDown deletes the shortcut.
  const UniqueKernelHandle holding(held);
  EXPECT_FALSE(Toggle());
  std::wstring text;
  ShowTheBoxAndPressIt(text);
  EXPECT_EQ(text.substr(0, 8), L"清除开机启动失败");
  EXPECT_EQ(settings_.options[kOptionAutostart], Option(u"1|开机启动软件"));
  EXPECT_EQ(StoredKey(), Option(u"1|开机启动软件"));
}

// The system directory with a trailing backslash, in the same form as folder_.
std::wstring SystemFolder() {
  wchar_t folder[MAX_PATH] = {};
  GetSystemDirectoryW(folder, MAX_PATH);
  return std::wstring(folder) + L"\\";
}

// The shortcut of a copy of the program that has since moved: it starts another executable.
void MakeShortcutToAnotherProgram() { CreateAutostartShortcut(SystemFolder(), L"notepad.exe"); }

TEST_F(SettingsEffectsTest, AtStartAShortcutToAnotherCopyIsPointedAtThisOne) {
  MakeShortcutToAnotherProgram();
  ASSERT_TRUE(SamePath(AutostartShortcutTarget(), SystemFolder() + L"notepad.exe"));
  // At startup, a shortcut that points at another executable is rewritten to start this one from
  // its own folder.
  effects_->KeepAutostartOnThisProgram();
  const LinkContents link = ReadLink(AutostartShortcutPath());
  EXPECT_EQ(link.target, ThisExecutable());
  EXPECT_EQ(link.workingDirectory, folder_);
}

TEST_F(SettingsEffectsTest, AtStartAShortcutThatCannotBeRepointedShowsTheAddingMessage) {
  MakeShortcutToAnotherProgram();
  // Held open without sharing writes, the file cannot be replaced.
  HANDLE held = CreateFileW(AutostartShortcutPath().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  UniqueKernelHandle holding(held);
  effects_->KeepAutostartOnThisProgram();
  std::wstring text;
  ShowTheBoxAndPressIt(text);
  // Released after the box, so TearDown can delete the shortcut that could not be repointed.
  holding.Reset();
  EXPECT_EQ(text.substr(0, 8), L"增加开机启动失败");
  EXPECT_TRUE(SamePath(AutostartShortcutTarget(), SystemFolder() + L"notepad.exe"));
}

// This test program carries no help resource, as if the page could not be written.
TEST_F(SettingsEffectsTest, HelpThatCannotBeOpenedIsReportedInATockleBox) {
  // Opening help fails and defers a box captioned "Tockle", not the autostart caption.
  effects_->OpenHelp();
  std::wstring text;
  ShowTheBoxAndPressIt(text, L"Tockle");
  EXPECT_NE(text.find(L"Tockle帮助.html"), std::wstring::npos) << "the box names the page";
  EXPECT_NE(text.find(L"写入临时文件夹"), std::wstring::npos) << "the box says writing the page failed";
  // The help button must not write the autostart option to the file.
  EXPECT_EQ(StoredKey(), "none") << "the help button writes nothing";
}

}  // namespace
}  // namespace tockle
