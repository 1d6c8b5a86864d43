// Waiting in Windows tests: messages are dispatched until a condition holds or a
// generous time-out passes, never a fixed sleep.
#pragma once

#include <windows.h>

#include <functional>

namespace tockle {

inline bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = 10000) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > timeoutMs) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return true;
}

}  // namespace tockle
