// Tockle's help page, which travels inside the exe: written to the user's
// temporary folder and opened in the default browser.
#pragma once

#include <string>

namespace tockle {

// Where the page is written: the temporary folder and "Tockle帮助.html"; empty
// when the system names no temporary folder.
std::wstring HelpPagePath();

// False when the page could not be written or the shell could not open it.
[[nodiscard]] bool OpenHelpPage();

}  // namespace tockle
