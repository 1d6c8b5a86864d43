// The alarm and countdown editors driven by keys under Windows (or Wine): Tab goes
// through the controls in creation order, Enter presses "确定", Esc and Alt+F4 close
// without a change, and typed numbers are held to their box's range.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/entry_tags.h"
#include "core/win_temp_folder.h"
#include "editors/alarm_editor_win.h"
#include "editors/countdown_editor_win.h"
#include "editors/editor_control_ids.h"
#include "fake_clock.h"
#include "key_script.h"
#include "records.h"

namespace tockle {
namespace {

using test::KeyScript;
using test::Press;
using test::Type;

enum class Editor { kAlarmAdd, kAlarmChange, kCountdown };

class EditorKeyboardTest : public ::testing::Test {
 protected:
  EditorKeyboardTest() {
    owner_ = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 300, 200, 200, 400, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    data_.alarms = {test::Alarm(6, 30, {1, 0, 0, 0, 0, 0, 0})};
    data_.countdowns = {{600}, {90}};
    data_.runningIndex = 0;
    data_.runStart = 42;
  }
  ~EditorKeyboardTest() override { DestroyWindow(owner_); }

  // Opens the editor and plays the steps in its modal loop; returns when it has closed.
  void Play(Editor editor, std::vector<KeyScript::Step> steps) {
    test::PlayInEditor(
        owner_, editor == Editor::kCountdown ? L"Tockle_Form8" : L"Tockle_Form7", std::move(steps), [&] {
          if (editor == Editor::kCountdown) {
            OpenCountdownEditor(owner_, data_, file_, clock_);
          } else {
            OpenAlarmEditor(owner_, data_, file_, clock_,
                            editor == Editor::kAlarmAdd ? kNoEntryId : EntryIdAt(data_, data_.alarms, 0));
          }
        });
  }

  bool FileWritten() const { return std::filesystem::exists(std::filesystem::path(file_.Path())); }

  static KeyScript::Step RecordFocus(std::vector<int>& ids) {
    return [&ids](HWND) { ids.push_back(KeyScript::FocusedId()); };
  }
  static KeyScript::Step RecordText(std::wstring& text) {
    return [&text](HWND) {
      wchar_t buffer[32] = {};
      GetWindowTextW(GetFocus(), buffer, 32);
      text = buffer;
    };
  }

  // The focus first, then after each of `tabs` presses of Tab, then Esc.
  std::vector<int> FocusOrder(Editor editor, int tabs) {
    std::vector<int> ids;
    std::vector<KeyScript::Step> steps{RecordFocus(ids)};
    for (int i = 0; i < tabs; ++i) {
      steps.push_back(Press(VK_TAB));
      steps.push_back(RecordFocus(ids));
    }
    steps.push_back(Press(VK_ESCAPE));
    Play(editor, std::move(steps));
    return ids;
  }

  HWND owner_ = nullptr;
  test::WinTempFolder folder_;
  DataFile file_{folder_.File(u"data.ini")};
  AppData data_;
  test::FakeClock clock_{{2024, 5, 17, 9, 5, 7}, 123456};
};

TEST_F(EditorKeyboardTest, TabGoesThroughTheControlsInCreationOrderAndComesBack) {
  struct Case {
    Editor editor;
    std::vector<int> order;  // from the first focus round to it again
  };
  namespace alarm = alarm_editor;
  namespace countdown = countdown_editor;
  // The alarm editor reads from its first focus, the hour's up-down: the hour, the minute,
  // the days in order, the one-off box, "删除" and "确定", then round to the name. "删除" is
  // hidden when adding, so Tab passes it by.
  const auto alarmOrder = [](bool withDelete) {
    std::vector<int> order = {alarm::kHourUpDownId, alarm::kHourBoxId, alarm::kMinuteUpDownId,
                              alarm::kMinuteBoxId};
    for (int day = alarm::kMondayId; day <= alarm::kSundayId; ++day) order.push_back(day);
    order.push_back(alarm::kOneOffId);
    if (withDelete) order.push_back(alarm::kDeleteId);
    order.insert(order.end(), {alarm::kConfirmId, alarm::kNameBoxId, alarm::kHourUpDownId});
    return order;
  };
  const Case cases[] = {
      {Editor::kCountdown,
       {countdown::kHoursUpDownId, countdown::kMinutesUpDownId, countdown::kHoursBoxId,
        countdown::kMinutesBoxId, countdown::kSecondsUpDownId, countdown::kSecondsBoxId,
        countdown::kConfirmId, countdown::kHoursUpDownId}},
      {Editor::kAlarmAdd, alarmOrder(false)},
      {Editor::kAlarmChange, alarmOrder(true)},
  };
  for (const Case& test : cases) {
    const AppData before = data_;
    EXPECT_EQ(FocusOrder(test.editor, static_cast<int>(test.order.size()) - 1), test.order)
        << "editor " << static_cast<int>(test.editor);
    EXPECT_EQ(data_, before);
  }
  EXPECT_FALSE(FileWritten());
}

TEST_F(EditorKeyboardTest, EscAndAltF4CloseWithoutAChange) {
  for (Editor editor : {Editor::kAlarmAdd, Editor::kAlarmChange, Editor::kCountdown}) {
    for (bool altF4 : {false, true}) {
      const AppData before = data_;
      // Typed first, so there is something that closing must not save.
      Play(editor, {Press(VK_TAB), Press(VK_TAB), Type(L"3"),
                    altF4 ? KeyScript::Step([](HWND) { KeyScript::PressAltF4(); }) : Press(VK_ESCAPE)});
      EXPECT_EQ(data_, before) << "editor " << static_cast<int>(editor) << (altF4 ? " Alt+F4" : " Esc");
    }
  }
  EXPECT_FALSE(FileWritten());
}

TEST_F(EditorKeyboardTest, EnterPressesConfirmWhereverTheFocusIs) {
  // From the hour up-down straight away, then from the Monday box after the minute.
  Play(Editor::kAlarmAdd, {Press(VK_RETURN)});
  Play(Editor::kAlarmAdd,
       {Press(VK_TAB), Press(VK_TAB), Press(VK_TAB), Type(L"7"), Press(VK_TAB), Press(VK_RETURN)});
  ASSERT_EQ(data_.alarms.size(), 3u);
  EXPECT_EQ(data_.alarms[0].hour, 9);
  EXPECT_EQ(data_.alarms[0].minute, 7);
  EXPECT_EQ(data_.alarms[1].hour, 9);
  EXPECT_EQ(data_.alarms[1].minute, 5);
  EXPECT_EQ(data_.alarms[2].hour, 6);

  Play(Editor::kCountdown, {Press(VK_RETURN)});
  ASSERT_EQ(data_.countdowns.size(), 3u);
  EXPECT_EQ(data_.countdowns[2].seconds, 60);
  EXPECT_EQ(data_.runningIndex, 2);
  EXPECT_EQ(data_.runStart, clock_.Milliseconds());
  EXPECT_TRUE(FileWritten());
}

TEST_F(EditorKeyboardTest, TypedNumbersAreHeldToTheirBoxRangeAndSavedAsShown) {
  struct Case {
    std::wstring typed;
    std::wstring shown;
    int32_t seconds;  // the minutes box takes the text; 0 hours, 0 seconds
  };
  const Case cases[] = {
      {L"25", L"25", 25 * 60},
      {L"75", L"59", 59 * 60},
      {L"x", L"0", 0},
      {L"4x", L"4", 4 * 60},
  };
  for (const Case& test : cases) {
    std::wstring shown;
    // Tab to the minutes box selects its text, so typing replaces it.
    Play(Editor::kCountdown, {Press(VK_TAB), Press(VK_TAB), Press(VK_TAB), Type(test.typed),
                              RecordText(shown), Press(VK_RETURN)});
    EXPECT_EQ(shown, test.shown) << "typed " << std::string(test.typed.begin(), test.typed.end());
    EXPECT_EQ(data_.countdowns.back().seconds, test.seconds)
        << "typed " << std::string(test.typed.begin(), test.typed.end());
  }
}

TEST_F(EditorKeyboardTest, ArrowKeysInANumberBoxStepItsUpDownWrappingWhereItShould) {
  std::vector<std::wstring> shown(4);
  // Hours (0 to 99) stop at 0; minutes (0 to 59) wrap from 0 to 59.
  Play(Editor::kCountdown, {Press(VK_TAB), Press(VK_TAB), Press(VK_DOWN), RecordText(shown[0]), Press(VK_UP),
                            RecordText(shown[1]), Press(VK_TAB), Press(VK_DOWN), Press(VK_DOWN),
                            RecordText(shown[2]), Press(VK_RETURN)});
  EXPECT_EQ(shown[0], L"0");
  EXPECT_EQ(shown[1], L"1");
  EXPECT_EQ(shown[2], L"59");
  EXPECT_EQ(data_.countdowns.back().seconds, 3600 + 59 * 60);

  // The alarm's hour wraps from 0 to 23.
  Play(Editor::kAlarmAdd,
       {Press(VK_TAB), Type(L"0"), Press(VK_DOWN), RecordText(shown[3]), Press(VK_RETURN)});
  EXPECT_EQ(shown[3], L"23");
  ASSERT_FALSE(data_.alarms.empty());
  EXPECT_EQ(data_.alarms[0].hour, 23);
  EXPECT_EQ(data_.alarms[0].minute, 5);
}

TEST_F(EditorKeyboardTest, ArrowKeysOnAFocusedUpDownStepIt) {
  std::vector<int> focus;
  Play(Editor::kCountdown, {Press(VK_UP), Press(VK_UP), RecordFocus(focus), Press(VK_TAB), Press(VK_DOWN),
                            RecordFocus(focus), Press(VK_RETURN)});
  EXPECT_EQ(focus, (std::vector<int>{countdown_editor::kHoursUpDownId, countdown_editor::kMinutesUpDownId}));
  EXPECT_EQ(data_.countdowns.back().seconds, 2 * 3600);
}

}  // namespace
}  // namespace tockle
