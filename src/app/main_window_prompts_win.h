// The editors' questions and refusals asked over the main window itself, for
// what the keyboard does there without opening an editor (Delete on a row).
#pragma once

#include <windows.h>

#include "editors/editor_prompts.h"

namespace tockle {

class MainWindowPrompts final : public EditorPrompts {
 public:
  explicit MainWindowPrompts(HWND owner) : owner_(owner) {}

  void ShowError(std::u16string_view text) override;
  [[nodiscard]] bool AskYesNo(std::u16string_view text) override;

 private:
  HWND owner_;
};

}  // namespace tockle
