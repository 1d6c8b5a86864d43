// The main window as a screen reader sees it: an MSAA client walks the client
// area's children on every page through oleacc, reads names, roles, states and
// places, and presses items through their default action.
#include "mainwindow/main_window_accessible_win.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/fake_settings_host.h"
#include "core/settings.h"
#include "core/win_handles_win.h"
#include "core/win_temp_folder.h"
#include "fake_clock.h"
#include "forms/form_win.h"
#include "forms/gdi_canvas_win.h"
#include "forms/screen_scale_win.h"
#include "pump_until.h"

namespace tockle {
namespace {

// A main window with the real shell and accessibility over it, its host doing
// only what these tests look at.
class ReadableWindow final : public Form, private MainWindowHost {
 public:
  // The data file lives in the test's temporary folder, and settings start from the built-in ones.
  ReadableWindow() : file_(folder_.File(u"data.ini")) { data_.settings = BuiltInSettings(); }

  // The shell and accessibility are made only after Create has a handle, and accessibility needs
  // both the handle and the shell. Until shell_ exists, OnMessage sends everything to Form, so
  // messages during creation never touch them.
  bool Open() {
    FormSpec spec;
    spec.className = L"TockleAccessibleTest";
    spec.caption = L"简易Tockle";
    spec.style = WS_POPUP | WS_BORDER;
    spec.exStyle = WS_EX_TOOLWINDOW;
    spec.width = kDesignWidth;
    spec.height = kDesignHeight;
    if (!Form::Create(spec)) return false;
    SetWindowPos(Handle(), nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The window passes itself in as the host, so the shell's requests come back to the overrides
    // below.
    shell_ = std::make_unique<MainWindowShell>(data_, view_, file_, clock_,
                                               static_cast<MainWindowHost&>(*this), ScreenScale());
    accessibility_ = std::make_unique<MainWindowAccessibility>(Handle(), *shell_);
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    return true;
  }

  AppData data_;
  MainViewState view_;
  // Entries for which the shell asked to open the alarm editor, in order.
  std::vector<int> alarmEditors;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (!shell_) return Form::OnMessage(message, wParam, lParam);
    switch (message) {
      case WM_GETOBJECT: {
        // A zero answer from OnGetObject falls through to Form's handling.
        const LRESULT result = accessibility_->OnGetObject(wParam, lParam);
        return result != 0 ? result : Form::OnMessage(message, wParam, lParam);
      }
      // The item index travels in wParam, and ClickItem runs here on the window's thread. This is
      // why the tests pump messages after accDoDefaultAction before looking at the data.
      case MainWindowAccessibility::kClickItemMessage:
        shell_->ClickItem(static_cast<int>(wParam));
        return 0;
      case WM_PAINT:
        PaintClientArea(Handle(), [this](Canvas& canvas) { shell_->Paint(canvas); });
        return 0;
      default:
        return Form::OnMessage(message, wParam, lParam);
    }
  }

 private:
  // WindowHeight returns the outer height; most of the other host calls below do nothing, as these
  // tests never look at them.
  int WindowHeight() const override {
    RECT window;
    GetWindowRect(Handle(), &window);
    return window.bottom - window.top;
  }
  ScreenRect WindowRect() const override { return {}; }
  void ShowSizingCursor() override {}
  void CapturePointer() override {}
  void ReleasePointer() override {}
  void ResizeHeight(int) override {}
  void RunMoveLoop() override {}
  void Redraw() override { Form::Redraw(); }
  IconRef SmallIcon() const override { return {}; }
  std::u16string Caption() const override { return u"简易Tockle"; }
  void OpenAlarmEditor(int entry) override { alarmEditors.push_back(entry); }
  void OpenCountdownEditor() override {}
  void OpenDatedEntryEditor(DatedList, int) override {}
  void DeleteAlarm(int) override {}
  void DeleteDatedEntry(DatedList, int) override {}
  // Focus and toggle announcements are handed to the accessibility object.
  void AnnounceFocus(int code) override { accessibility_->FocusMoved(code); }
  void AnnounceToggle(int code) override { accessibility_->Toggled(code); }
  SettingsHost& Settings() override { return settings_; }

  test::WinTempFolder folder_;
  DataFile file_;
  // A fixed start time keeps the clock line's text steady.
  test::FakeClock clock_{{2024, 5, 17, 9, 5, 7}, 1000};
  FakeSettingsHost settings_;
  std::unique_ptr<MainWindowShell> shell_;
  std::unique_ptr<MainWindowAccessibility> accessibility_;
};

// MSAA children are addressed by VT_I4 ids starting at 1, with 0 meaning the object itself.
VARIANT Child(long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// What the client reads of one child.
struct ReadChild {
  std::wstring name;
  long role = 0;
  long state = 0;
  RECT place{};
};

class MainWindowAccessibleTest : public ::testing::Test {
 protected:
  // One alarm at 12:00 on all seven weekdays, left unenabled, and one birthday. Both are set
  // before Open so the shell starts with them.
  void SetUp() override {
    AlarmEntry off;
    off.hour = 12;
    off.weekdays = {1, 1, 1, 1, 1, 1, 1};
    window.data_.alarms = {off};
    BirthdayEntry birthday;
    birthday.name = u"小明";
    birthday.age = 11;
    birthday.daysLeft = 7;
    window.data_.birthdays = {birthday};
    ASSERT_TRUE(window.Open());
  }

  // OBJID_CLIENT asks for the client area's object, which reaches the window as WM_GETOBJECT.
  ComPtr<IAccessible> Client() {
    ComPtr<IAccessible> client;
    EXPECT_EQ(AccessibleObjectFromWindow(window.Handle(), static_cast<DWORD>(OBJID_CLIENT),
                                         __uuidof(IAccessible), client.OutPointer()),
              S_OK);
    return client;
  }

  std::vector<ReadChild> Walk(IAccessible* client) {
    if (!client) {
      ADD_FAILURE() << "no accessible object";
      return {};
    }
    long count = 0;
    EXPECT_EQ(client->get_accChildCount(&count), S_OK);
    // With a count of 0 the vector is empty and the loop below reads nothing.
    std::vector<VARIANT> children(count);
    long obtained = 0;
    EXPECT_EQ(AccessibleChildren(client, 0, count, children.data(), &obtained), S_OK);
    EXPECT_EQ(obtained, count);
    std::vector<ReadChild> read;
    for (VARIANT& child : children) {
      EXPECT_EQ(child.vt, VT_I4);
      ReadChild item;
      BSTR name = nullptr;
      EXPECT_EQ(client->get_accName(child, &name), S_OK);
      // A null name BSTR is read as an empty name.
      item.name.assign(name ? name : L"", name ? SysStringLen(name) : 0);
      SysFreeString(name);
      VARIANT value;
      EXPECT_EQ(client->get_accRole(child, &value), S_OK);
      // Role and state are taken from lVal, relying on the VT_I4 check above.
      item.role = value.lVal;
      EXPECT_EQ(client->get_accState(child, &value), S_OK);
      item.state = value.lVal;
      long left = 0, top = 0, width = 0, height = 0;
      EXPECT_EQ(client->accLocation(&left, &top, &width, &height, child), S_OK);
      // accLocation gives screen left and top plus width and height, turned here into a RECT.
      item.place = {left, top, left + width, top + height};
      read.push_back(item);
    }
    return read;
  }

  const ReadChild* Named(const std::vector<ReadChild>& read, const std::wstring& name) {
    for (const ReadChild& child : read) {
      if (child.name == name) return &child;
    }
    ADD_FAILURE() << "no child named " << std::string(name.begin(), name.end());
    return nullptr;
  }

  // oleacc marshals the object through COM, as in the program, which starts COM first.
  ComInitialization com;
  // Members are built in order and destroyed in reverse, so COM is up before the window exists and
  // stays up until after it is gone.
  ReadableWindow window;
};

TEST_F(MainWindowAccessibleTest, EveryPageShowsItsTabsClockLineAndItems) {
  const struct {
    int page;
    std::wstring name;
    long role;
    bool checked;
  } cases[] = {
      {kAlarmPage, L"添加闹钟", ROLE_SYSTEM_PUSHBUTTON, false},
      {kAlarmPage, L"12:00 未开启 一二三四五六日", ROLE_SYSTEM_LISTITEM, false},
      {kAlarmPage, L"星期日", ROLE_SYSTEM_CHECKBUTTON, true},
      {kStopwatchPage, L"开始", ROLE_SYSTEM_PUSHBUTTON, false},
      {kCountdownPage, L"新增计时", ROLE_SYSTEM_PUSHBUTTON, false},
      {kBirthdayPage, L"小明 11周岁 7天后", ROLE_SYSTEM_LISTITEM, false},
      {kSchedulePage, L"添加日程", ROLE_SYSTEM_PUSHBUTTON, false},
      {kSettingsPage, L"在所有窗口前面 开", ROLE_SYSTEM_CHECKBUTTON, true},
      {kSettingsPage, L"开机启动软件 关", ROLE_SYSTEM_CHECKBUTTON, false},
      {kSettingsPage, L"关闭", ROLE_SYSTEM_PUSHBUTTON, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.page);
    // The page is changed directly on the view state, then a fresh client object is read.
    window.view_.page = row.page;
    ComPtr<IAccessible> client = Client();
    ASSERT_TRUE(client);
    const std::vector<ReadChild> read = Walk(client.Get());
    // Tabs come first, one per page, with the clock line at index 6 and the page's items after it.
    ASSERT_GT(read.size(), 7u);
    for (int tab = 0; tab < kPageCount; ++tab) {
      EXPECT_EQ(read[tab].role, ROLE_SYSTEM_PAGETAB);
      EXPECT_EQ((read[tab].state & STATE_SYSTEM_SELECTED) != 0, tab == row.page) << tab;
    }
    EXPECT_EQ(read[6].role, ROLE_SYSTEM_STATICTEXT);
    const ReadChild* item = Named(read, row.name);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role, row.role);
    EXPECT_EQ((item->state & STATE_SYSTEM_CHECKED) != 0, row.checked);
    // Every item checked here must also be focusable.
    EXPECT_NE(item->state & STATE_SYSTEM_FOCUSABLE, 0);
  }
}

TEST_F(MainWindowAccessibleTest, PlacesAreOnTheScreenWhereTheItemIsPainted) {
  const std::vector<ReadChild> read = Walk(Client().Get());
  ASSERT_FALSE(read.empty());
  POINT origin{0, 0};
  ClientToScreen(window.Handle(), &origin);
  const ScaleFactors& scale = ScreenScale();
  const ReadChild* add = Named(read, L"添加闹钟");
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add->place.left, origin.x);
  // The add button starts 50 design units below the client origin and is 195 units wide. Each
  // value is scaled and rounded the same way the painter places it.
  EXPECT_EQ(add->place.top, origin.y + std::lround(50 * scale.y));
  EXPECT_EQ(add->place.right, origin.x + std::lround(195 * scale.x));
  EXPECT_EQ(read[2].place.left, origin.x + std::lround(64 * scale.x)) << "the third tab";
}

TEST_F(MainWindowAccessibleTest, DefaultActionsClickAndToggle) {
  ComPtr<IAccessible> client = Client();
  ASSERT_TRUE(client);
  std::vector<ReadChild> read = Walk(client.Get());
  long box = 0;
  for (std::size_t place = 0; place < read.size(); ++place) {
    // Child ids start at 1, so a list index becomes index + 1; if several children share the name,
    // the last one wins.
    if (read[place].name == L"开启") box = static_cast<long>(place) + 1;
  }
  ASSERT_NE(box, 0);
  BSTR action = nullptr;
  EXPECT_EQ(client->get_accDefaultAction(Child(box), &action), S_OK);
  SysFreeString(action);
  EXPECT_EQ(client->accDoDefaultAction(Child(box)), S_OK);
  // The toggle lands through the window's messages, so the alarm's flag is polled.
  EXPECT_TRUE(PumpUntil([&] { return window.data_.alarms[0].enabled != 0; }));
  VARIANT state;
  EXPECT_EQ(client->get_accState(Child(box), &state), S_OK);
  EXPECT_NE(state.lVal & STATE_SYSTEM_CHECKED, 0);

  // Child 4 is the fourth tab, the birthday page. Child 7 is read[6], the clock line.
  EXPECT_EQ(client->accDoDefaultAction(Child(4)), S_OK) << "the birthday tab";
  EXPECT_TRUE(PumpUntil([&] { return window.view_.page == kBirthdayPage; }));
  EXPECT_EQ(client->accDoDefaultAction(Child(7)), DISP_E_MEMBERNOTFOUND) << "the clock line does nothing";
  // An id past the last child gets the same answer as a child without an action.
  EXPECT_EQ(client->accDoDefaultAction(Child(999)), DISP_E_MEMBERNOTFOUND);
}

TEST_F(MainWindowAccessibleTest, AnObjectKeptPastTheWindowAnswersThatItIsGone) {
  ComPtr<IAccessible> client = Client();
  ASSERT_TRUE(client);
  // The client object is kept while its window is destroyed; its calls then return
  // CO_E_OBJNOTCONNECTED.
  DestroyWindow(window.Handle());
  long count = 0;
  EXPECT_EQ(client->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
}

}  // namespace
}  // namespace tockle
