// Looks at and pokes top-level windows by Win32 class name from inside a Wine prefix,
// which X tools cannot do: the end-to-end tests and the start-up measurement use it.
#include <windows.h>
// windows.h first: tlhelp32.h depends on it.
#include <fcntl.h>
#include <io.h>
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "forms/window_list_win.h"

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                 nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size, nullptr,
                      nullptr);
  return out;
}

std::vector<HWND> TopLevelWindows(const std::wstring& className) {
  return tockle::TopLevelWindowsOfClass(className.c_str());
}

bool IsTopmost(HWND window) { return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

void PrintWindow(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  RECT client{};
  GetClientRect(window, &client);
  POINT clientOrigin{0, 0};
  ClientToScreen(window, &clientOrigin);
  wchar_t caption[256] = {};
  GetWindowTextW(window, caption, 256);
  std::printf(
      "hwnd=%p visible=%d topmost=%d left=%ld top=%ld width=%ld height=%ld client_left=%ld client_top=%ld "
      "client_width=%ld client_height=%ld pid=%lu caption=%s\n",
      static_cast<void*>(window), IsWindowVisible(window) ? 1 : 0, IsTopmost(window) ? 1 : 0, rect.left,
      rect.top, rect.right - rect.left, rect.bottom - rect.top, clientOrigin.x, clientOrigin.y, client.right,
      client.bottom, processId, Utf8(caption).c_str());
}

int Find(const std::wstring& className) {
  auto windows = TopLevelWindows(className);
  for (HWND window : windows) PrintWindow(window);
  return windows.empty() ? 1 : 0;
}

int FindByTitle(const std::wstring& title) {
  HWND window = FindWindowW(nullptr, title.c_str());
  if (!window) return 1;
  PrintWindow(window);
  return 0;
}

bool InState(const std::wstring& className, const std::wstring& state) {
  auto windows = TopLevelWindows(className);
  bool anyVisible = std::any_of(windows.begin(), windows.end(), [](HWND w) { return IsWindowVisible(w); });
  if (state == L"exists") return !windows.empty();
  if (state == L"gone") return windows.empty();
  if (state == L"visible") return anyVisible;
  if (state == L"hidden") return !windows.empty() && !anyVisible;
  if (state == L"painted") {
    RECT pending{};
    return std::any_of(windows.begin(), windows.end(),
                       [&](HWND w) { return IsWindowVisible(w) && !GetUpdateRect(w, &pending, FALSE); });
  }
  return false;
}

// Polls so that tests wait for a condition instead of sleeping a fixed time.
int Wait(const std::wstring& className, const std::wstring& state, int seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!InState(className, state)) {
    if (std::chrono::steady_clock::now() > deadline) return 1;
    Sleep(20);
  }
  return 0;
}

// True once the owning process has worked through its queue and waits for input, so
// anything it posted to itself at start has been handled.
int WaitIdle(const std::wstring& className, int seconds) {
  auto windows = TopLevelWindows(className);
  if (windows.empty()) return 1;
  DWORD processId = 0;
  GetWindowThreadProcessId(windows.front(), &processId);
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId);
  if (!process) return 1;
  DWORD result = WaitForInputIdle(process, static_cast<DWORD>(seconds) * 1000);
  CloseHandle(process);
  return result == 0 ? 0 : 1;
}

// The keyboard focus belongs to a thread, not a window; the editors run their modal loops
// on the thread of the window of the class, so the focus of that thread is the control
// keys go to. WM_GETTEXT is one of the few messages Windows carries across processes.
int PrintFocusedText(const std::wstring& className) {
  auto windows = TopLevelWindows(className);
  if (windows.empty()) return 1;
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(windows.front(), nullptr), &info) || !info.hwndFocus)
    return 1;
  constexpr UINT kReplyMilliseconds = 5000;
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(info.hwndFocus, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kReplyMilliseconds,
                           &length)) {
    return 1;
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(info.hwndFocus, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, kReplyMilliseconds, &copied)) {
    return 1;
  }
  text.resize(copied);
  std::printf("%s\n", Utf8(text).c_str());
  return 0;
}

int Post(const std::wstring& className, UINT message, WPARAM wParam) {
  auto windows = TopLevelWindows(className);
  if (windows.empty()) return 1;
  for (HWND window : windows) PostMessageW(window, message, wParam, 0);
  return 0;
}

// What Windows sends a window dragged onto a display of another DPI: the new DPI, and
// a suggested rectangle at the window's place, its size rescaled from `fromDpi`. The
// rectangle is written into the window's own process, where the message's pointer points.
int DpiChanged(const std::wstring& className, int fromDpi, int toDpi) {
  auto windows = TopLevelWindows(className);
  if (windows.empty() || fromDpi <= 0 || toDpi <= 0) return 1;
  int status = 0;
  for (HWND window : windows) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    const RECT suggested{bounds.left, bounds.top,
                         bounds.left + MulDiv(bounds.right - bounds.left, toDpi, fromDpi),
                         bounds.top + MulDiv(bounds.bottom - bounds.top, toDpi, fromDpi)};
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    void* remote =
        process ? VirtualAllocEx(process, nullptr, sizeof suggested, MEM_COMMIT, PAGE_READWRITE) : nullptr;
    DWORD_PTR result = 0;
    if (!remote || !WriteProcessMemory(process, remote, &suggested, sizeof suggested, nullptr) ||
        !SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(toDpi, toDpi),
                             reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 10000, &result)) {
      status = 1;
    }
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    if (process) CloseHandle(process);
  }
  return status;
}

int CountProcesses(const std::wstring& exeName) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (lstrcmpiW(entry.szExeFile, exeName.c_str()) == 0) ++count;
  }
  CloseHandle(snapshot);
  return count;
}

HWND VisibleWindowOf(const std::wstring& className, DWORD processId) {
  for (HWND window : TopLevelWindows(className)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == processId && IsWindowVisible(window)) return window;
  }
  return nullptr;
}

// Milliseconds from CreateProcess until the process's window of the class is visible
// and has no part left to paint; then closes the window and waits for the process.
int PaintTime(const std::wstring& exePath, const std::wstring& className) {
  std::wstring folder = exePath.substr(0, exePath.find_last_of(L"\\/:") + 1);
  std::wstring commandLine = L"\"" + exePath + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  auto start = std::chrono::steady_clock::now();
  if (!CreateProcessW(exePath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
    std::fprintf(stderr, "cannot start the program (error %lu)\n", GetLastError());
    return 2;
  }
  CloseHandle(process.hThread);
  auto deadline = start + std::chrono::seconds(30);
  HWND window = nullptr;
  RECT pending{};
  while (!(window = VisibleWindowOf(className, process.dwProcessId)) ||
         GetUpdateRect(window, &pending, FALSE)) {
    if (std::chrono::steady_clock::now() > deadline) break;
    Sleep(1);
  }
  auto elapsed = std::chrono::steady_clock::now() - start;
  int status = 1;
  if (window) {
    std::printf("%.1f\n", std::chrono::duration<double, std::milli>(elapsed).count());
    PostMessageW(window, WM_CLOSE, 0, 0);
    status = 0;
  }
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    status = 1;
  }
  CloseHandle(process.hProcess);
  return status;
}

int Usage() {
  std::fputs(
      "winprobe find CLASS | find-title TITLE | count CLASS | wait CLASS exists|gone|visible|hidden|painted "
      "SECONDS\n"
      "         idle CLASS SECONDS | focused-text CLASS\n"
      "         command CLASS ID | close CLASS | time-changed CLASS | processes EXE_NAME | paint-time EXE "
      "CLASS\n"
      "         dpi-changed CLASS FROM_DPI TO_DPI\n",
      stderr);
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc < 3) return Usage();
  std::wstring verb = argv[1];
  std::wstring name = argv[2];
  if (verb == L"find") return Find(name);
  if (verb == L"find-title") return FindByTitle(name);
  if (verb == L"count") {
    std::printf("%zu\n", TopLevelWindows(name).size());
    return 0;
  }
  if (verb == L"wait" && argc == 5) return Wait(name, argv[3], _wtoi(argv[4]));
  if (verb == L"idle" && argc == 4) return WaitIdle(name, _wtoi(argv[3]));
  if (verb == L"focused-text") return PrintFocusedText(name);
  if (verb == L"command" && argc == 4) return Post(name, WM_COMMAND, static_cast<WPARAM>(_wtoi(argv[3])));
  if (verb == L"close") return Post(name, WM_CLOSE, 0);
  // What Windows tells every top-level window once the clock has been set.
  if (verb == L"time-changed") return Post(name, WM_TIMECHANGE, 0);
  if (verb == L"dpi-changed" && argc == 5) return DpiChanged(name, _wtoi(argv[3]), _wtoi(argv[4]));
  if (verb == L"processes") {
    std::printf("%d\n", CountProcesses(name));
    return 0;
  }
  if (verb == L"paint-time" && argc == 4) return PaintTime(name, argv[3]);
  return Usage();
}
