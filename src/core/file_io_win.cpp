// Windows half of the file seam: a temporary file beside the target, flushed,
// then MoveFileExW with REPLACE_EXISTING and WRITE_THROUGH; the folder listing and
// process check that find the temporary files of saves that died.
#include <windows.h>

#include "core/file_io.h"
#include "core/win_handles_win.h"

namespace tockle {
namespace {

using UniqueFileSearch = UniqueHandle<HANDLE, FindClose, InvalidHandle>;

const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

bool WriteAll(HANDLE file, std::string_view contents) {
  while (!contents.empty()) {
    const DWORD chunk = contents.size() > 1u << 30 ? 1u << 30 : static_cast<DWORD>(contents.size());
    DWORD written = 0;
    if (!WriteFile(file, contents.data(), chunk, &written, nullptr) || written == 0) return false;
    contents.remove_prefix(written);
  }
  return true;
}

// Windows refuses to replace a read-only file; Wine does not, so ask first.
bool IsReadOnlyFile(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::u16string& path) {
  const UniqueFileHandle file(CreateFileW(Wide(path), GENERIC_READ,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  std::string contents;
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
    if (got == 0) return contents;
    contents.append(buffer, got);
  }
}

bool PathExists(const std::u16string& path) {
  return GetFileAttributesW(Wide(path)) != INVALID_FILE_ATTRIBUTES;
}

bool ReplaceFileAtomically(const std::u16string& path, std::string_view contents) {
  if (IsReadOnlyFile(path)) return false;
  const std::u16string temporary = TemporaryPathFor(path, CurrentProcessId());
  UniqueFileHandle file(
      CreateFileW(Wide(temporary), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  const bool written = WriteAll(file.Get(), contents) && FlushFileBuffers(file.Get());
  // Closed here, not by the wrapper: a close that fails may mean the data never reached the disk.
  const bool closed = CloseHandle(file.Release()) != 0;
  if (!closed || !written ||
      !MoveFileExW(Wide(temporary), Wide(path), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(Wide(temporary));
    return false;
  }
  return true;
}

std::vector<std::u16string> FileNamesIn(const std::u16string& folder) {
  std::vector<std::u16string> names;
  WIN32_FIND_DATAW found;
  const bool separated = !folder.empty() && (folder.back() == u'\\' || folder.back() == u'/');
  const UniqueFileSearch search(FindFirstFileW(Wide(folder + (separated ? u"*" : u"\\*")), &found));
  if (!search) return names;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    names.emplace_back(reinterpret_cast<const char16_t*>(found.cFileName));
  } while (FindNextFileW(search.Get(), &found));
  return names;
}

bool RemoveFile(const std::u16string& path) { return DeleteFileW(Wide(path)) != 0; }

uint32_t CurrentProcessId() { return GetCurrentProcessId(); }

// A process that cannot be opened for lack of rights still runs.
bool IsProcessRunning(uint32_t processId) {
  const HANDLE opened = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!opened) return GetLastError() == ERROR_ACCESS_DENIED;
  const UniqueKernelHandle process(opened);
  DWORD exitCode = 0;
  return GetExitCodeProcess(process.Get(), &exitCode) && exitCode == STILL_ACTIVE;
}

}  // namespace tockle
