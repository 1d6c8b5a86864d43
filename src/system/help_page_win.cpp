// The help page is an HTML resource made from the Chinese user guide at build
// time, so a user who copied nothing but the exe still has it.
#include "system/help_page_win.h"

#include <windows.h>

#include <shellapi.h>

#include <string_view>

#include "core/file_io.h"
#include "forms/wide_text_win.h"

namespace tockle {
namespace {

constexpr wchar_t kHelpResource[] = L"RCDATA_HELP";
constexpr wchar_t kHelpFileName[] = L"Tockle帮助.html";
// ShellExecuteW reports success with a value above this.
constexpr INT_PTR kShellExecuteErrorLimit = 32;

std::string_view HelpResource() {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, kHelpResource, RT_RCDATA);
  if (!found) return {};
  HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return {};
  return {static_cast<const char*>(bytes), SizeofResource(module, found)};
}

std::wstring TemporaryFolder() {
  wchar_t folder[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return {};
  return std::wstring(folder, length);
}

}  // namespace

std::wstring HelpPagePath() {
  const std::wstring folder = TemporaryFolder();
  return folder.empty() ? std::wstring() : folder + kHelpFileName;
}

HelpPageOutcome OpenHelpPage() {
  const std::string_view page = HelpResource();
  const std::wstring path = HelpPagePath();
  if (page.empty() || path.empty() || !ReplaceFileAtomically(Utf16(path), page)) {
    return HelpPageOutcome::kNotWritten;
  }
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, TemporaryFolder().c_str(), SW_SHOWNORMAL));
  return result > kShellExecuteErrorLimit ? HelpPageOutcome::kOpened : HelpPageOutcome::kNoBrowser;
}

}  // namespace tockle
