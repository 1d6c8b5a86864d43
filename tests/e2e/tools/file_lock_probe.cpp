// Holds the data file open with no sharing, as a backup program or a virus scanner
// may, and reads or answers the program's message box: for the end-to-end test of
// a data file that cannot be read at start.
#include <windows.h>
// windows.h first.
#include <fcntl.h>
#include <io.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr wchar_t kDataFileName[] = L"闹钟数据.INI";

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size, nullptr,
                      nullptr);
  return out;
}

// Opens FOLDER\闹钟数据.INI with share mode 0 and keeps it until MARK exists or
// SECONDS pass. Prints "held" once the file is open.
int Hold(const std::wstring& folder, const std::wstring& mark, int seconds) {
  const std::wstring path = folder + L"\\" + kDataFileName;
  HANDLE file =
      CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::fprintf(stderr, "cannot open the data file (error %lu)\n", GetLastError());
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (GetFileAttributesW(mark.c_str()) == INVALID_FILE_ATTRIBUTES &&
         std::chrono::steady_clock::now() < deadline) {
    Sleep(20);
  }
  CloseHandle(file);
  return 0;
}

BOOL CALLBACK CollectStaticText(HWND child, LPARAM context) {
  wchar_t className[32] = {};
  GetClassNameW(child, className, 32);
  if (lstrcmpiW(className, L"Static") != 0) return TRUE;
  wchar_t text[1024] = {};
  GetWindowTextW(child, text, 1024);
  auto& longest = *reinterpret_cast<std::wstring*>(context);
  if (lstrlenW(text) > static_cast<int>(longest.size())) longest = text;
  return TRUE;
}

// The text of the message box with this caption (its longest static text).
int BoxText(const std::wstring& caption) {
  HWND box = FindWindowW(L"#32770", caption.c_str());
  if (!box) return 1;
  std::wstring text;
  EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&text));
  std::printf("%s\n", Utf8(text).c_str());
  return 0;
}

int PressOk(const std::wstring& caption) {
  HWND box = FindWindowW(L"#32770", caption.c_str());
  if (!box) return 1;
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  return 0;
}

int Usage() {
  std::fputs("file_lock_probe hold FOLDER MARK SECONDS | box-text CAPTION | box-ok CAPTION\n", stderr);
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc < 3) return Usage();
  const std::wstring verb = argv[1];
  if (verb == L"hold" && argc == 5) return Hold(argv[2], argv[3], _wtoi(argv[4]));
  if (verb == L"box-text") return BoxText(argv[2]);
  if (verb == L"box-ok") return PressOk(argv[2]);
  return Usage();
}
