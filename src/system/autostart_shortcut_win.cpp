// Creating and removing the Startup folder's shortcut through IShellLinkW and
// IPersistFile, which Windows and Wine both write as a valid .lnk.
#include "system/autostart_shortcut_win.h"

#include <windows.h>

#include <shlobj.h>

#include "core/win_handles_win.h"

namespace tockle {
namespace {

// The file name inside the Startup folder, shared by every function here.
constexpr wchar_t kShortcutName[] = L"Tockle.lnk";
constexpr wchar_t kDescription[] = L"简单方便的闹钟、秒表、计时、生日、日程等小功能";

}  // namespace

// An empty result means the folder could not be found, and every function here then does nothing.
// The backslash is added only when missing, so a folder returned with or without it gives the same
// path.
std::wstring AutostartShortcutPath() {
  wchar_t folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_STARTUP, nullptr, SHGFP_TYPE_CURRENT, folder))) return {};
  std::wstring path(folder);
  if (path.empty()) return {};
  if (path.back() != L'\\') path += L'\\';
  return path + kShortcutName;
}

bool AutostartShortcutExists() {
  const std::wstring path = AutostartShortcutPath();
  if (path.empty()) return false;
  // Opening for reading with every share mode tests existence without getting in the way of anyone
  // else holding the file.
  HANDLE opened =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return false;
  // Wrapped only so that the handle closes on return.
  const UniqueKernelHandle file(opened);
  return true;
}

// The calls' results are not examined: the existence test afterwards is the verdict.
void CreateAutostartShortcut(const std::wstring& targetFolder, const std::wstring& targetName) {
  const std::wstring path = AutostartShortcutPath();
  if (path.empty()) return;
  // CoCreateInstance fails unless COM is initialised on the calling thread, and nothing is then
  // written.
  ComPtr<IShellLinkW> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.OutPointer()))) {
    return;
  }
  const std::wstring target = targetFolder + targetName;
  link->SetDescription(kDescription);
  link->SetWorkingDirectory(targetFolder.c_str());
  // Arguments, hotkey and icon are each set explicitly empty rather than left as the object had
  // them.
  link->SetArguments(L"");
  link->SetHotkey(0);
  link->SetIconLocation(L"", 0);
  link->SetPath(target.c_str());
  link->SetShowCmd(SW_SHOWNORMAL);
  ComPtr<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.OutPointer()))) return;
  // TRUE makes the saved file the link object's current file.
  file->Save(path.c_str(), TRUE);
}

// Any failure, including a missing shortcut, gives an empty path.
std::wstring AutostartShortcutTarget() {
  const std::wstring path = AutostartShortcutPath();
  if (path.empty()) return {};
  ComPtr<IShellLinkW> link;
  ComPtr<IPersistFile> file;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              link.OutPointer())) ||
      FAILED(link->QueryInterface(IID_IPersistFile, file.OutPointer())) ||
      FAILED(file->Load(path.c_str(), STGM_READ))) {
    return {};
  }
  wchar_t target[MAX_PATH] = {};
  if (FAILED(link->GetPath(target, MAX_PATH, nullptr, 0))) return {};
  return target;
}

// Ordinal comparison ignoring case, with no locale rules; the lengths are passed explicitly
// instead of relying on terminators.
bool SamePath(const std::wstring& one, const std::wstring& other) {
  return CompareStringOrdinal(one.c_str(), static_cast<int>(one.size()), other.c_str(),
                              static_cast<int>(other.size()), TRUE) == CSTR_EQUAL;
}

void DeleteAutostartShortcut() {
  const std::wstring path = AutostartShortcutPath();
  // DeleteFileW's result is ignored; a shortcut already gone stays gone.
  if (!path.empty()) DeleteFileW(path.c_str());
}

}  // namespace tockle
