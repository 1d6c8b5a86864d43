// A private temporary folder for one test, removed with everything in it.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/gbk_text.h"

namespace tockle::test {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tockle-core-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // A file name inside the folder as the UTF-16 path the program uses.
  std::u16string File(std::u16string_view name) const {
    return Utf8ToUtf16(path_.string()) + u"/" + std::u16string(name);
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tockle::test
