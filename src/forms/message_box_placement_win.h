// Message boxes of this thread open centred over their owner, in front, flashing.
#pragma once

#include <windows.h>

namespace tockle {

// Installed once at load and kept for the life of the process.
void InstallMessageBoxPlacement();

// The owner's taskbar button and caption flash five times, 100 ms apart.
void FlashFiveTimes(HWND window);

}  // namespace tockle
