// The autostart shortcut "Tockle.lnk" in the user's Startup folder: its path,
// the existence test that alone decides whether Tockle starts at logon, and
// its creation and removal.
#pragma once

#include <string>

namespace tockle {

// Empty when the system names no Startup folder.
std::wstring AutostartShortcutPath();

// The file can be opened for reading.
bool AutostartShortcutExists();

// Through the shell's link interface, replacing any older shortcut. Needs COM
// on the calling thread. Whether it worked is told by the existence test alone.
void CreateAutostartShortcut(const std::wstring& targetFolder, const std::wstring& targetName);
void DeleteAutostartShortcut();

// The program the shortcut starts; empty when there is none or it cannot be read.
std::wstring AutostartShortcutTarget();

// Two paths name the same file as Windows compares them: without regard to case.
bool SamePath(const std::wstring& one, const std::wstring& other);

}  // namespace tockle
