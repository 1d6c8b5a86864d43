// Tockle's help page, which travels inside the exe: written to the user's
// temporary folder and opened in the default browser.
#pragma once

#include <string>

namespace tockle {

// Where the page is written: the temporary folder and "Tockle帮助.html"; empty
// when the system names no temporary folder.
std::wstring HelpPagePath();

enum class HelpPageOutcome {
  kOpened,
  // No page in the exe, no temporary folder, or the file could not be written there.
  kNotWritten,
  // Written, but no program would open it.
  kNoBrowser,
};

[[nodiscard]] HelpPageOutcome OpenHelpPage();

}  // namespace tockle
