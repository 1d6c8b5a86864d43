// Reads a window of another process as a screen reader does, through MSAA: prints the name,
// the description and the role of its client object, one a line, in UTF-8.
#include <windows.h>
// windows.h first: oleacc.h depends on it.
#include <fcntl.h>
#include <io.h>
#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(BSTR text) {
  const int length = text ? static_cast<int>(SysStringLen(text)) : 0;
  if (length == 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
  return out;
}

int Read(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object))) ||
      !object) {
    std::fputs("no accessible object\n", stderr);
    return 1;
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  BSTR description = nullptr;
  VARIANT role{};
  object->get_accName(self, &name);
  object->get_accDescription(self, &description);
  object->get_accRole(self, &role);
  std::printf("%s\n%s\n%ld\n", Utf8(name).c_str(), Utf8(description).c_str(),
              role.vt == VT_I4 ? role.lVal : 0L);
  SysFreeString(name);
  SysFreeString(description);
  object->Release();
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc != 2) {
    std::fputs("msaa_probe CLASS\n", stderr);
    return 2;
  }
  HWND window = FindWindowW(argv[1], nullptr);
  if (!window) {
    std::fputs("no window of that class\n", stderr);
    return 1;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int status = Read(window);
  CoUninitialize();
  return status;
}
