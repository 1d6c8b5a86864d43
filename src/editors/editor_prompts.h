// What an editor asks of its dialog's window: an error box and a yes/no question,
// both owned by the dialog and captioned "Tockle".
#pragma once

#include <string_view>

namespace tockle {

class EditorPrompts {
 public:
  virtual ~EditorPrompts() = default;
  virtual void ShowError(std::u16string_view text) = 0;
  // No is the default answer.
  [[nodiscard]] virtual bool AskYesNo(std::u16string_view text) = 0;
};

// What a dialog does after its button was pressed.
enum class EditorOutcome {
  kStayOpen,
  kClose,
};

}  // namespace tockle
