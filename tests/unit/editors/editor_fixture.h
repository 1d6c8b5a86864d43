// An editor's surroundings without a window: the lists, a data file of the test's
// own, a clock, and prompts that record what was shown and answer as told.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app_data.h"
#include "core/data_file.h"
#include "core/gbk_text.h"
#include "editors/editor_prompts.h"
#include "fake_clock.h"
#include "temp_folder.h"

namespace tockle {

class RecordingPrompts final : public EditorPrompts {
 public:
  bool answer = false;
  std::vector<std::u16string> errors;
  std::vector<std::u16string> questions;

  void ShowError(std::u16string_view text) override { errors.emplace_back(text); }
  bool AskYesNo(std::u16string_view text) override {
    questions.emplace_back(text);
    return answer;
  }
};

class EditorTest : public ::testing::Test {
 protected:
  // The saved section's lines, "key=value", in UTF-8 for readable failures.
  std::vector<std::string> Saved(std::u16string_view section) const {
    std::vector<std::string> lines;
    for (const std::u16string& line : file.Snapshot().ReadSectionLines(Utf16ToGbk(section))) {
      lines.push_back(Utf16ToUtf8(line));
    }
    return lines;
  }

  test::TempFolder folder;
  DataFile file{folder.File(u"data.ini")};
  AppData data;
  RecordingPrompts prompts;
  test::FakeClock clock{{2024, 5, 17, 9, 5, 7}, 0};
};

}  // namespace tockle
