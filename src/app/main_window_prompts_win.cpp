// Message boxes captioned "Tockle" as the editors show them, owned by the main window.
#include "app/main_window_prompts_win.h"

#include "forms/wide_text_win.h"

namespace tockle {

void MainWindowPrompts::ShowError(std::u16string_view text) {
  MessageBoxW(owner_, Wide(text).c_str(), L"Tockle", MB_OK | MB_ICONERROR);
}

// No is the default, as for every deletion.
bool MainWindowPrompts::AskYesNo(std::u16string_view text) {
  return MessageBoxW(owner_, Wide(text).c_str(), L"Tockle", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
         IDYES;
}

}  // namespace tockle
