// Keys for a modal editor, played from inside its own message loop: a hidden window
// waits until the dialog has its first focus, then runs one step at a time, each
// once the dialog loop has handled the keys the step before posted to the focus.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace tockle::test {

class KeyScript {
 public:
  // Presses keys, or looks at the dialog and records what it sees.
  using Step = std::function<void(HWND dialog)>;

  KeyScript(std::wstring dialogClass, std::vector<Step> steps)
      : dialogClass_(std::move(dialogClass)), steps_(std::move(steps)) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &KeyScript::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    startTicks_ = GetTickCount();
    SetTimer(window_, kPollTimer, kPollMs, nullptr);
  }
  ~KeyScript() { DestroyWindow(window_); }
  KeyScript(const KeyScript&) = delete;
  KeyScript& operator=(const KeyScript&) = delete;

  // Every step ran before the dialog closed or the time ran out.
  bool Finished() const { return next_ == steps_.size() && !timedOut_; }
  bool TimedOut() const { return timedOut_; }
  // The dialog had the focus on a control when the script began.
  bool Began() const { return began_; }

  static int FocusedId() { return GetDlgCtrlID(GetFocus()); }
  // Down and up, as a keyboard sends them: an up-down repeats until the key is let go.
  static void PressKey(UINT key) {
    constexpr LPARAM kReleased = (LPARAM{1} << 30) | (LPARAM{1} << 31);
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, 1 | kReleased);
  }
  static void PressAltF4() {
    constexpr LPARAM kAltDown = LPARAM{1} << 29;
    PostMessageW(GetFocus(), WM_SYSKEYDOWN, VK_F4, 1 | kAltDown);
  }
  static void Type(std::wstring_view text) {
    for (wchar_t unit : text) PostMessageW(GetFocus(), WM_CHAR, unit, 1);
  }

 private:
  static constexpr wchar_t kClassName[] = L"TockleTestKeyScript";
  static constexpr UINT_PTR kPollTimer = 1;
  static constexpr UINT kPollMs = 10;
  static constexpr DWORD kTimeoutMs = 15000;
  static constexpr UINT kNextStep = WM_APP + 1;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* script = reinterpret_cast<KeyScript*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (script && message == WM_TIMER) {
      script->Poll();
      return 0;
    }
    if (script && message == kNextStep) {
      script->RunStep();
      return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  HWND Dialog() const { return FindWindowW(dialogClass_.c_str(), nullptr); }

  void Poll() {
    HWND dialog = Dialog();
    if (GetTickCount() - startTicks_ > kTimeoutMs) {
      timedOut_ = true;
      KillTimer(window_, kPollTimer);
      if (dialog) DestroyWindow(dialog);
      return;
    }
    if (began_ || !dialog || !IsChild(dialog, GetFocus())) return;
    began_ = true;
    PostMessageW(window_, kNextStep, 0, 0);
  }

  // Posted after the previous step's key, so the dialog loop has handled that key.
  void RunStep() {
    HWND dialog = Dialog();
    if (!dialog || next_ == steps_.size()) return;
    steps_[next_++](dialog);
    PostMessageW(window_, kNextStep, 0, 0);
  }

  std::wstring dialogClass_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  HWND window_ = nullptr;
  DWORD startTicks_ = 0;
  bool began_ = false;
  bool timedOut_ = false;
};

// Steps that press a key, or type text into the focused control.
inline KeyScript::Step Press(UINT key) {
  return [key](HWND) { KeyScript::PressKey(key); };
}
inline KeyScript::Step Type(std::wstring text) {
  return [text](HWND) { KeyScript::Type(text); };
}

// Opens a modal editor through `open` and plays the steps in its loop; returns when it has
// closed, having checked that it was owned by the disabled owner and gave it back enabled.
inline void PlayInEditor(HWND owner, std::wstring dialogClass, std::vector<KeyScript::Step> steps,
                         const std::function<void()>& open) {
  bool modalOverOwner = false;
  steps.insert(steps.begin(), [&](HWND dialog) {
    modalOverOwner = GetWindow(dialog, GW_OWNER) == owner && !IsWindowEnabled(owner);
  });
  KeyScript script(std::move(dialogClass), std::move(steps));
  open();
  EXPECT_TRUE(script.Began()) << "the dialog never put the focus on a control";
  EXPECT_FALSE(script.TimedOut()) << "the dialog was still open when the keys were done";
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(modalOverOwner) << "the dialog was not owned by the disabled main window";
  EXPECT_TRUE(IsWindowEnabled(owner)) << "the owner stayed disabled";
}

}  // namespace tockle::test
