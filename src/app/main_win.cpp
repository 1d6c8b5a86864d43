// Process entry: one copy per desktop, GDI+ around the main form's life, exit code always 0.
#include <windows.h>

#include <string>

#include "app/main_form_win.h"
#include "core/app_info.h"
#include "core/win_handles_win.h"
#include "forms/failure_boundary_win.h"
#include "forms/message_loop_win.h"
#include "system/window_commands_win.h"

namespace tockle {

namespace {

// Starts that overlap must not both miss each other's window: the check and the window's
// creation happen under one named mutex.
constexpr wchar_t kStartupMutexName[] = L"Local\\TockleClockStartup";
constexpr DWORD kStartupWaitMs = 30000;

std::u16string ExecutablePathOfThisModule() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::u16string(reinterpret_cast<const char16_t*>(path), length);
}

bool HandOverToRunningCopy() {
  HWND running = FindWindowW(MainForm::kClassName, nullptr);
  if (!running) return false;
  PostMessageW(running, WM_COMMAND, kCommandShow, 0);
  return true;
}

void ReportGdiplusFailure(Gdiplus::Status status) {
  const std::wstring text =
      L"GDI+ initialization failed - Error: " + std::to_wstring(static_cast<int>(status));
  MessageBoxW(nullptr, text.c_str(), L"Error", MB_OK | MB_ICONERROR);
}

void RunProgram() {
  // Once, on the one user-interface thread: the autostart shortcut is made through COM.
  const ComInitialization com;
  const AppInfo info = MakeAppInfo(ExecutablePathOfThisModule());

  const GdiplusSession gdiplus;
  if (gdiplus.Status() != Gdiplus::Ok) ReportGdiplusFailure(gdiplus.Status());

  NamedMutexLock startupLock(kStartupMutexName, kStartupWaitMs);
  if (HandOverToRunningCopy()) return;
  MainForm mainForm(info);
  const bool created = mainForm.Create();
  startupLock.Release();
  if (!created) return;
  mainForm.Load();
  PostMessageW(mainForm.Handle(), MainForm::kLayoutMessage, MainForm::kLayoutMessage, 0);
  RunMessageLoop(mainForm.Handle());
}

}  // namespace

}  // namespace tockle

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  tockle::GuardedCall(L"the program", tockle::RunProgram, [] {});
  return 0;
}
