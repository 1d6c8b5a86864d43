// Presses OK on a message box from a thread of its own, while the test's thread sits in
// the box's modal loop, and keeps the text the box showed.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace tockle::test {

// Presses OK on the first box with this caption.
class MessageBoxPresser {
 public:
  explicit MessageBoxPresser(const wchar_t* caption)
      : thread_([this, caption] {
          const DWORD start = GetTickCount();
          while (GetTickCount() - start < kTimeoutMs) {
            if (HWND box = FindWindowW(L"#32770", caption)) {
              wchar_t message[512] = {};
              // The box's text sits in its static control, id 0xFFFF.
              GetDlgItemTextW(box, 0xFFFF, message, 512);
              text = message;
              SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
              pressed = true;
              return;
            }
            Sleep(kPollMs);
          }
        }) {}
  ~MessageBoxPresser() { thread_.join(); }

  std::atomic<bool> pressed{false};
  std::wstring text;

 private:
  static constexpr DWORD kTimeoutMs = 15000;
  static constexpr DWORD kPollMs = 20;
  std::thread thread_;
};

}  // namespace tockle::test
