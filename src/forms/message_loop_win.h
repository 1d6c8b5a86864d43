// The program's message loops.
#pragma once

#include <windows.h>

namespace tockle {

// Runs until WM_QUIT or until mainWindow is gone; keyboard navigation goes to the active dialog-like window.
void RunMessageLoop(HWND mainWindow);

// Dispatches everything waiting, without blocking.
void ProcessPendingMessages();

}  // namespace tockle
