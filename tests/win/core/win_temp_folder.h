// A private temporary folder for one Windows test, removed with its contents.
#pragma once

#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace tockle::test {

class WinTempFolder {
 public:
  WinTempFolder() {
    const auto base = std::filesystem::temp_directory_path();
    // A name already taken is tried again with the next number; any other failure is final.
    for (unsigned attempt = GetTickCount();; ++attempt) {
      path_ =
          base / (L"tockle-core-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(attempt));
      if (CreateDirectoryW(path_.c_str(), nullptr)) return;
      if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("no temporary folder");
    }
  }
  ~WinTempFolder() {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  WinTempFolder(const WinTempFolder&) = delete;
  WinTempFolder& operator=(const WinTempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::u16string File(std::u16string_view name) const {
    const std::wstring folder = path_.wstring() + L"\\";
    return std::u16string(folder.begin(), folder.end()) + std::u16string(name);
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tockle::test
