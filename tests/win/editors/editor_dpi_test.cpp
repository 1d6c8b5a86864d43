// Each editor moved to displays of other DPIs while it is open: the suggested rectangle,
// every control where the new DPI would have put it and in a font of the new DPI.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/entry_tags.h"
#include "core/win_temp_folder.h"
#include "dpi_change.h"
#include "editors/alarm_editor_win.h"
#include "editors/countdown_editor_win.h"
#include "editors/dated_entry_editor_win.h"
#include "fake_clock.h"
#include "forms/form_win.h"
#include "forms/screen_scale_win.h"
#include "key_script.h"

namespace tockle {
namespace {

using test::ChildRectOf;
using test::ChildrenOf;
using test::FontHeightOf;
using test::KeyScript;
using test::SendDpiChange;
using test::SuggestedRect;
using test::WindowRectOf;

constexpr int kControlFontPoints = 9;
// A new drop-down list drops from the height its font gives the closed box, a rescaled one
// from the closed height it was fitted to: a pixel or two apart.
constexpr int kDropReach = 3;

struct EditorCase {
  const wchar_t* dialogClass;
  int widthUnits;
  std::function<void(HWND owner, AppData&, DataFile&, const Clock&)> open;
};

// Everything of the dialog that depends on its DPI, as it stands now.
struct DialogLook {
  int width = 0;
  int height = 0;
  std::vector<ScreenRect> controls;
  std::vector<int> drops;  // how far each drop-down list drops; 0 for other controls
  std::vector<int> fontHeights;
};

DialogLook LookOf(HWND dialog) {
  const ScreenRect window = WindowRectOf(dialog);
  DialogLook look{window.Width(), window.Height(), {}, {}, {}};
  for (HWND child : ChildrenOf(dialog)) {
    look.controls.push_back(ChildRectOf(child));
    RECT dropped{};
    if (test::IsClass(child, L"ComboBox"))
      SendMessageW(child, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    look.drops.push_back(dropped.bottom - dropped.top);
    look.fontHeights.push_back(FontHeightOf(child));
  }
  return look;
}

class EditorDpiTest : public ::testing::TestWithParam<EditorCase> {
 protected:
  EditorDpiTest() {
    FormSpec spec;
    spec.className = L"TockleDpiEditorOwner";
    spec.style = WS_POPUP | WS_VISIBLE;
    spec.x = 200;
    spec.y = 150;
    spec.width = 200;
    spec.height = 300;
    created_ = owner_.Create(spec);
  }

  int ScreenDpi() const { return DpiOfFactor(ScreenScale().y); }

  // Opens the editor, moves it through `dpis` while it is open and returns how it looked last.
  DialogLook LookAfterMoves(const std::vector<int>& dpis) {
    DialogLook look;
    int dpi = DpiOfFactor(owner_.Scale().y);
    std::vector<KeyScript::Step> steps;
    for (const int next : dpis) {
      steps.push_back([&dpi, next](HWND dialog) {
        const RECT suggested = SuggestedRect(dialog, dpi, next, 30, 40);
        SendDpiChange(dialog, next, suggested);
        EXPECT_EQ(WindowRectOf(dialog),
                  (ScreenRect{suggested.left, suggested.top, suggested.right, suggested.bottom}));
        dpi = next;
      });
    }
    steps.push_back([&look](HWND dialog) { look = LookOf(dialog); });
    steps.push_back(test::Press(VK_ESCAPE));
    const EditorCase& editor = GetParam();
    test::PlayInEditor(owner_.Handle(), editor.dialogClass, std::move(steps),
                       [&] { editor.open(owner_.Handle(), data_, file_, clock_); });
    return look;
  }

  void MoveOwnerTo(int dpi) {
    SendDpiChange(owner_.Handle(), dpi,
                  SuggestedRect(owner_.Handle(), DpiOfFactor(owner_.Scale().y), dpi, 200, 150));
  }

  Form owner_;
  bool created_ = false;
  test::WinTempFolder folder_;
  DataFile file_{folder_.File(u"data.ini")};
  AppData data_;
  test::FakeClock clock_{{2024, 5, 17, 9, 5, 7}, 123456};
};

// Moved while open, the editor looks as one opened afresh at that DPI does.
TEST_P(EditorDpiTest, EveryControlFollowsTheDpiWhileTheEditorIsOpen) {
  ASSERT_TRUE(created_);
  const struct {
    std::vector<int> moves;
    int dpi;
  } cases[] = {{{144}, 144}, {{144, 120}, 120}};
  for (const auto& c : cases) {
    MoveOwnerTo(ScreenDpi());
    const DialogLook moved = LookAfterMoves(c.moves);
    MoveOwnerTo(c.dpi);
    const DialogLook fresh = LookAfterMoves({});
    EXPECT_EQ(moved.width, fresh.width) << c.dpi;
    EXPECT_EQ(moved.height, fresh.height) << c.dpi;
    EXPECT_EQ(fresh.width, UnitsToPixels(GetParam().widthUnits, c.dpi / 96.0)) << "opened at the owner's DPI";
    ASSERT_EQ(moved.controls.size(), fresh.controls.size());
    for (std::size_t i = 0; i < moved.controls.size(); ++i) {
      EXPECT_EQ(moved.controls[i], fresh.controls[i]) << "control " << i << " at " << c.dpi;
      EXPECT_NEAR(moved.drops[i], fresh.drops[i], kDropReach) << "control " << i << " at " << c.dpi;
      EXPECT_EQ(moved.fontHeights[i], fresh.fontHeights[i]) << "control " << i << " at " << c.dpi;
      if (fresh.fontHeights[i] != 0)
        EXPECT_EQ(fresh.fontHeights[i], FontHeightPixels(kControlFontPoints, c.dpi / 96.0))
            << "control " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Editors, EditorDpiTest,
    ::testing::Values(EditorCase{L"Tockle_Form7", 257,
                                 [](HWND owner, AppData& data, DataFile& file, const Clock& clock) {
                                   OpenAlarmEditor(owner, data, file, clock, kNoEntryId);
                                 }},
                      EditorCase{L"Tockle_Form8", 191,
                                 [](HWND owner, AppData& data, DataFile& file, const Clock& clock) {
                                   OpenCountdownEditor(owner, data, file, clock);
                                 }},
                      EditorCase{L"Tockle_Form9", 260,
                                 [](HWND owner, AppData& data, DataFile& file, const Clock& clock) {
                                   OpenDatedEntryEditor(owner, data, file, clock, DatedList::kBirthdays,
                                                        kNoEntryId);
                                 }}));

}  // namespace
}  // namespace tockle
