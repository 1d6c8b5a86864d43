// Whole-file reading and atomic whole-file replacement, and the temporary files
// that replacement leaves when a process dies half-way. Paths are UTF-16, as
// Windows hands them out.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tockle {

// Nothing when the file is missing or unreadable.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::u16string& path);

// Tells a missing file from one that exists but cannot be read.
bool PathExists(const std::u16string& path);

// Writes a temporary file beside `path` (TemporaryPathFor, with this process's
// id), flushes it to the disk and renames it over `path`, so that any
// interruption leaves the old or the new contents. A read-only target counts as
// a failure, as on Windows. Returns false, with the old file untouched and the
// temporary file removed, when any step fails.
[[nodiscard]] bool ReplaceFileAtomically(const std::u16string& path, std::string_view contents);

// The names (not paths) of the files in a folder; empty when it cannot be listed.
std::vector<std::u16string> FileNamesIn(const std::u16string& folder);
bool RemoveFile(const std::u16string& path);
uint32_t CurrentProcessId();
bool IsProcessRunning(uint32_t processId);

// "<path>.<process id>.tmp": the one spelling of a save's temporary file.
std::u16string TemporaryPathFor(const std::u16string& path, uint32_t processId);
// The process that made `fileName` as a temporary file of `dataFileName`, or
// nothing for any other name.
std::optional<uint32_t> TemporaryFileOwner(std::u16string_view fileName, std::u16string_view dataFileName);

// The file operations the data file uses, in one object so that tests can make
// any of them fail. Each defaults to the platform's function above.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  [[nodiscard]] virtual std::optional<std::string> Read(const std::u16string& path);
  virtual bool Exists(const std::u16string& path);
  [[nodiscard]] virtual bool Replace(const std::u16string& path, std::string_view contents);
  virtual std::vector<std::u16string> FileNamesIn(const std::u16string& folder);
  virtual bool Remove(const std::u16string& path);
  virtual uint32_t CurrentProcessId();
  virtual bool IsProcessRunning(uint32_t processId);
  virtual void Pause(std::chrono::milliseconds duration);
};

// The platform's files, shared by every DataFile that is given no other.
FileSystem& SystemFiles();

}  // namespace tockle
