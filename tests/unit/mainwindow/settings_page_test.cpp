// The settings page: switch, help and close zones at every scroll offset, what
// is drawn for each option's state and the pointer, and what a click changes.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "fake_main_window.h"
#include "recording_canvas.h"

namespace tockle {
namespace {

using ::testing::ElementsAre;

// Every test starts on page 5 with a fresh window; the tests set that page's scroll offset through
// view.scroll[5].
struct SettingsPage : ::testing::Test {
  SettingsPage() { window.view.page = 5; }

  // Returns the shell's zone code for a point. The tables below use 0 for a point that is in no
  // zone.
  int Hit(int x, int y) const { return window.shell.HitTest(x, y); }
  void Press(int x, int y) { window.shell.LeftButtonDown(x, y); }
  void Release(int x, int y) { window.shell.LeftButtonUp(x, y); }
  void ClickAt(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  // Switch rows start at y 50 and are 25 high, so option n is clicked 12 px into its row at x 170.
  // For example, option 3 lands on (170, 137).
  void ClickSwitch(int option) { ClickAt(170, 50 + 25 * option + 12); }
  // The tests use the absence of data.ini in the window's folder to show that nothing was saved.
  bool FileWritten() const { return std::filesystem::exists(window.folder.path() / "data.ini"); }
  // Options are stored as GBK text. Converting through UTF-16 to UTF-8 lets the tests compare
  // against ordinary literals.
  std::string OptionText(int option) const {
    return Utf16ToUtf8(GbkToUtf16(window.data.settings.options[option]));
  }
  // Paints into a recording canvas and keeps every call before the first rectangle at y 0 that is
  // 50 high. If there is no such rectangle, every call is kept.
  std::vector<DrawCall> PaintedPage() {
    RecordingCanvas canvas;
    window.shell.Paint(canvas);
    std::vector<DrawCall> page;
    // The header is painted last, over the page.
    for (const DrawCall& call : canvas.calls) {
      if (call.kind == DrawKind::kRect && call.y == 0 && call.height == 50) break;
      page.push_back(call);
    }
    return page;
  }

  FakeMainWindow window;
};

// Codes 11 to 17 are the first seven switches, 19 is the eighth, 18 the help button, 10 the close
// button and 0 nothing. Scrolling moves every zone except the close button. At -150 the seventh
// switch's row, which starts at 50 + 6 * 25 = 200, begins at y 50, so y 51 gives 17.
TEST_F(SettingsPage, ZonesFollowTheScrollOffset) {
  const struct {
    int scroll, x, y, code;
  } cases[] = {
      {0, 156, 51, 11},    {0, 184, 74, 11},    {0, 170, 76, 12},     {0, 170, 224, 17},     // switches
      {0, 170, 226, 19},   {0, 170, 249, 19},                                                // the eighth
      {0, 155, 60, 0},     {0, 185, 60, 0},     {0, 100, 60, 0},      {0, 170, 251, 0},      // beside them
      {0, 6, 256, 18},     {0, 184, 274, 18},   {0, 5, 265, 0},       {0, 100, 255, 0},      // help button
      {0, 100, 275, 0},                                                                      //
      {0, 166, 24, 10},    {0, 187, 42, 10},    {0, 165, 30, 0},      {0, 170, 43, 0},       // close button
      {-150, 170, 51, 17}, {-150, 170, 99, 19}, {-150, 100, 106, 18}, {-150, 170, 115, 18},  // scrolled
      {-150, 100, 126, 0}, {-75, 170, 60, 14},  {-75, 100, 185, 18},  {-150, 166, 24, 10},
  };
  // Each row sets its offset before hit testing, and a failure prints the offset and the point.
  for (const auto& row : cases) {
    window.view.scroll[5] = row.scroll;
    EXPECT_EQ(Hit(row.x, row.y), row.code) << row.scroll << ": " << row.x << "," << row.y;
  }
}

// With tabs below, y 10 still hits the close button, but y 30 gives 6, the tab row.
TEST_F(SettingsPage, CloseButtonMovesWithTheClockRow) {
  window.SetOption(kOptionTabsBelow, true);
  EXPECT_EQ(Hit(170, 10), 10);
  EXPECT_EQ(Hit(170, 30), 6) << "the tab row below the clock";
}

// Ten notches stop at -150, and one notch back gives -125, so a notch moves 25 px. A drag moves
// the page with the pointer: 250 to 150 gives -100. Going from 250 to 90 would give -160, past
// -150, so the offset stays at -100 instead of clamping.
TEST_F(SettingsPage, ScrollsByWheelAndDragDownToTheHelpButton) {
  for (int step = 0; step < 10; ++step) window.shell.Wheel(-120);
  EXPECT_EQ(window.view.scroll[5], -150);
  window.shell.Wheel(120);
  EXPECT_EQ(window.view.scroll[5], -125);
  window.view.scroll[5] = 0;
  Press(100, 250);
  window.shell.PointerMove(100, 150, kLeftButtonKey);
  EXPECT_EQ(window.view.scroll[5], -100);
  window.shell.PointerMove(100, 90, kLeftButtonKey);
  EXPECT_EQ(window.view.scroll[5], -100) << "a step past the bound is refused";
}

// Topmost is off, tabs below is on, and the page is scrolled by -25. Labels are the 150-wide
// boxes, drawn at 10 points with the left-ellipsis flag. A knob at x 157 is off and one at 169 is
// on, so the knob list also gives the default of every option not set here.
TEST_F(SettingsPage, DrawsEachLabelWithItsSwitch) {
  window.SetOption(kOptionTopmost, false);
  window.SetOption(kOptionTabsBelow, true);
  window.view.scroll[5] = -25;
  std::vector<std::u16string> labels;
  std::vector<int> knobs;
  for (const DrawCall& call : PaintedPage()) {
    if (call.kind == DrawKind::kTextIn && call.width == 150) {
      labels.push_back(call.text);
      EXPECT_EQ(call.flags, kTextLeftEllipsis);
      EXPECT_EQ(call.state.points, 10);
    }
    if (call.kind == DrawKind::kEllipse) {
      knobs.push_back(call.x);
      EXPECT_EQ(call.state.smoothPenWidth, 0) << "knobs have no outline";
      // On knobs and off knobs each have their own fill.
      EXPECT_EQ(call.state.smoothFill, call.x == 169 ? 0xFF00BFFFu : 0x9CA0A0A0u);
    }
  }
  EXPECT_THAT(labels, ElementsAre(u"在所有窗口前面", u"开机启动软件", u"显示任务栏小图标",
                                  u"保存窗口位置与大小", u"功能选择在下面", u"点关闭按钮为隐藏",
                                  u"每次开软件联网校对时间", u"睡眠时唤醒电脑响铃"));
  EXPECT_THAT(knobs, ElementsAre(157, 157, 169, 169, 169, 157, 157, 169));
}

// The last label comes from the last 150-wide text, which is the wake switch's row.
TEST_F(SettingsPage, TheWakeSwitchSaysWhenThePowerPlanForbidsWakeTimers) {
  const auto lastLabel = [this] {
    std::u16string label;
    for (const DrawCall& call : PaintedPage())
      if (call.kind == DrawKind::kTextIn && call.width == 150) label = call.text;
    return label;
  };
  EXPECT_EQ(lastLabel(), u"睡眠时唤醒电脑响铃");
  window.host.settings.wakeTimersForbidden = true;
  EXPECT_EQ(lastLabel(), u"唤醒响铃(电源计划不允许)");
  // A screen reader hears what the row says.
  window.view.page = kSettingsPage;
  const PageItems items = window.shell.AccessibleItems();
  EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                          [](const PageItem& item) { return item.name == u"唤醒响铃(电源计划不允许) 开"; }));
}

// At -40, each 30-wide track sits 4 px into its row: 50 + 4 - 40 = 14 for the first. The 180-wide
// help button is at 255 - 40 = 215, and the drag hint is at 280 - 40 = 240.
TEST_F(SettingsPage, RowsHelpButtonAndHintSitBelowTheScrolledTop) {
  window.view.scroll[5] = -40;
  std::vector<int> trackTops;
  int helpTop = 0;
  int hintTop = 0;
  for (const DrawCall& call : PaintedPage()) {
    if (call.kind == DrawKind::kRoundRect && call.width == 30) trackTops.push_back(call.y);
    if (call.kind == DrawKind::kRoundRect && call.width == 180) helpTop = call.y;
    if (call.kind == DrawKind::kTextAt && call.text == u"可以用鼠标上下拖动") hintTop = call.y;
  }
  EXPECT_THAT(trackTops, ElementsAre(14, 39, 64, 89, 114, 139, 164, 189));
  EXPECT_EQ(helpTop, 215);
  EXPECT_EQ(hintTop, 240);
}

// Hover code 13 is the third switch and 18 is the help button; press mode 1 gives the darker fill.
// Only the hovered item changes, and every other round rectangle keeps fill 0.
TEST_F(SettingsPage, HoveredAndPressedSwitchesAndHelpButtonFill) {
  const struct {
    int hover, press;
    Argb switch2, help;
  } cases[] = {
      {0, 0, 0, 0},           {13, 0, 0xFFA0FFA0, 0}, {13, 1, 0xFF006000, 0},
      {18, 0, 0, 0xFFA0FFA0}, {18, 1, 0, 0xFF006000},
  };
  for (const auto& row : cases) {
    window.view.hoverCode = row.hover;
    window.view.pressMode = row.press;
    for (const DrawCall& call : PaintedPage()) {
      if (call.kind != DrawKind::kRoundRect) continue;
      if (call.width == 180) {
        EXPECT_EQ(call.state.smoothFill, row.help) << row.hover;
        EXPECT_EQ(call.radius, 10);
      } else if (call.y == 50 + 2 * 25 + 4) {
        EXPECT_EQ(call.state.smoothFill, row.switch2) << row.hover;
      } else {
        EXPECT_EQ(call.state.smoothFill, 0u) << row.hover << " at " << call.y;
      }
    }
  }
}

// An option is a state, a bar, then a label. Only the first bar splits, so 7|很|长 shows 很|长, and an
// empty text or one with no bar shows an empty label. Only the first three labels are collected.
TEST_F(SettingsPage, HandEditedTextsDrawWhatFollowsTheBar) {
  window.data.settings.options[0] = "";
  window.data.settings.options[1] = Utf16ToGbk(u"7|很|长");
  window.data.settings.options[2] = "1";
  std::vector<std::u16string> labels;
  for (const DrawCall& call : PaintedPage()) {
    if (call.kind == DrawKind::kTextIn && call.width == 150 && labels.size() < 3) labels.push_back(call.text);
  }
  EXPECT_THAT(labels, ElementsAre(u"", u"很|长", u""));
}

// Each click flips the option's state and writes it under the option's index as the key. Topmost
// also asks the host to invert topmost. The eighth switch starts on and goes off. The key 区域 stays
// missing, because this page is not saved as the one to restore.
TEST_F(SettingsPage, AClickFlipsTheOptionAndWritesItsKey) {
  ClickSwitch(kOptionRememberPlacement);
  EXPECT_EQ(OptionText(3), "0|保存窗口位置与大小");
  EXPECT_EQ(window.SettingsKey(u"3"), Utf16ToGbk(u"0|保存窗口位置与大小"));
  EXPECT_GT(window.host.redraws, 0);

  ClickSwitch(kOptionTopmost);
  EXPECT_EQ(OptionText(0), "0|在所有窗口前面");
  EXPECT_THAT(window.host.settings.calls, ElementsAre("invert topmost"));

  ClickSwitch(kOptionTimeCheck);
  EXPECT_EQ(window.SettingsKey(u"6"), Utf16ToGbk(u"1|每次开软件联网校对时间"));

  ClickSwitch(kOptionWakeToRing);
  EXPECT_EQ(OptionText(kOptionWakeToRing), "0|睡眠时唤醒电脑响铃");
  EXPECT_EQ(window.SettingsKey(u"7"), Utf16ToGbk(u"0|睡眠时唤醒电脑响铃"));
  EXPECT_EQ(window.SettingsKey(u"区域"), "missing") << "the settings page is never the one restored";
}

// Switching the tray icon off also switches close-hides off, writes key 5 and removes the tray
// icon through the host.
TEST_F(SettingsPage, TrayIconOffAlsoTurnsCloseHidesOff) {
  window.SetOption(kOptionCloseHides, true);
  ClickSwitch(kOptionTrayIcon);
  EXPECT_EQ(OptionText(2), "0|显示任务栏小图标");
  EXPECT_EQ(OptionText(5), "0|点关闭按钮为隐藏");
  EXPECT_EQ(window.SettingsKey(u"5"), Utf16ToGbk(u"0|点关闭按钮为隐藏"));
  EXPECT_THAT(window.host.settings.calls, ElementsAre("remove tray icon"));
}

// When shortcut operations fail, autostart stays off, nothing is written, the host is asked to
// show an error and the hover code goes back to 0.
TEST_F(SettingsPage, AFailedAutostartChangeKeepsTheSwitchAndWritesNothing) {
  window.host.settings.shortcutOperationsWork = false;
  ClickSwitch(kOptionAutostart);
  EXPECT_EQ(OptionText(1), "0|开机启动软件");
  EXPECT_FALSE(FileWritten());
  EXPECT_EQ(window.host.settings.calls.back(), "error Kestrin_Tockle");
  EXPECT_EQ(window.view.hoverCode, 0);
}

// Two gestures flip nothing and call nothing: a press on the first switch dragged to the second
// and released there, and a press on the second released at x 20, outside any zone.
TEST_F(SettingsPage, OnlyAPressAndReleaseOnTheSameSwitchFlipsIt) {
  Press(170, 62);
  window.shell.PointerMove(170, 87, kLeftButtonKey);
  Release(170, 87);
  Press(170, 87);
  Release(20, 87);
  EXPECT_EQ(window.data.settings, FakeMainWindow().data.settings);
  EXPECT_FALSE(FileWritten());
  EXPECT_TRUE(window.host.settings.calls.empty());
}

// (176, 34) is inside the close zone. By default a click there closes the window. With close-hides
// on and the tray icon off, the host removes the tray icon, hides the window and shows a balloon,
// and nothing is written.
TEST_F(SettingsPage, CloseButtonEndsOrHidesByTheOption) {
  ClickAt(176, 34);
  EXPECT_THAT(window.host.settings.calls, ElementsAre("close window"));

  window.host.settings.calls.clear();
  window.SetOption(kOptionCloseHides, true);
  window.SetOption(kOptionTrayIcon, false);
  ClickAt(176, 34);
  EXPECT_THAT(window.host.settings.calls, ElementsAre("remove tray icon", "hide window", "balloon"));
  EXPECT_EQ(window.host.settings.balloonText, u"Tockle并没有关闭，还在这里，点击它立即显示。");
  EXPECT_FALSE(FileWritten());
}

// (95, 265) lies in the help zone at scroll 0, and a click there only opens help.
TEST_F(SettingsPage, HelpButtonOpensHelpAndWritesNothing) {
  ClickAt(95, 265);
  EXPECT_THAT(window.host.settings.calls, ElementsAre("open help"));
  EXPECT_EQ(window.data.settings, FakeMainWindow().data.settings);
  EXPECT_FALSE(FileWritten());
}

}  // namespace
}  // namespace tockle
