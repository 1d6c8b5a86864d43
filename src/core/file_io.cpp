// The platform-free part of the file seam: the temporary file's name and the
// FileSystem object that forwards to the platform's functions.
#include "core/file_io.h"

#include <thread>

namespace tockle {
namespace {

constexpr std::u16string_view kTemporarySuffix = u".tmp";

std::u16string DecimalText(uint32_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string TemporaryPathFor(const std::u16string& path, uint32_t processId) {
  // For "a.INI" and process 1234 this gives "a.INI.1234.tmp", the form TemporaryFileOwner parses
  // back.
  return path + u"." + DecimalText(processId) + std::u16string(kTemporarySuffix);
}

std::optional<uint32_t> TemporaryFileOwner(std::u16string_view fileName, std::u16string_view dataFileName) {
  if (!fileName.starts_with(dataFileName)) return std::nullopt;
  fileName.remove_prefix(dataFileName.size());
  if (!fileName.starts_with(u'.') || !fileName.ends_with(kTemporarySuffix)) return std::nullopt;
  // What lies between the dot and the suffix: "1234" from ".1234.tmp".
  const std::u16string_view digits = fileName.substr(1, fileName.size() - 1 - kTemporarySuffix.size());
  constexpr std::size_t kMaxDigits = 10;  // a 32-bit process id
  // Ten digits bound the loop so the 64-bit sum cannot overflow; 4294967296 has ten digits yet
  // still fails the range check below.
  if (digits.empty() || digits.size() > kMaxDigits) return std::nullopt;
  uint64_t id = 0;
  for (const char16_t c : digits) {
    // Signs, spaces or any other character mean the name was not made by TemporaryPathFor.
    if (c < u'0' || c > u'9') return std::nullopt;
    id = id * 10 + (c - u'0');
  }
  if (id > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(id);
}

std::optional<std::string> FileSystem::Read(const std::u16string& path) { return ReadWholeFile(path); }
bool FileSystem::Exists(const std::u16string& path) { return PathExists(path); }
bool FileSystem::Replace(const std::u16string& path, std::string_view contents) {
  return ReplaceFileAtomically(path, contents);
}
std::vector<std::u16string> FileSystem::FileNamesIn(const std::u16string& folder) {
  return tockle::FileNamesIn(folder);
}
bool FileSystem::Remove(const std::u16string& path) { return RemoveFile(path); }
uint32_t FileSystem::CurrentProcessId() { return tockle::CurrentProcessId(); }
bool FileSystem::IsProcessRunning(uint32_t processId) { return tockle::IsProcessRunning(processId); }
// An ordinary sleep of the calling thread; a test's FileSystem can override it to avoid waiting.
void FileSystem::Pause(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

FileSystem& SystemFiles() {
  // A function-local static is built on first use, with thread-safe initialisation, and lives
  // until the program ends.
  static FileSystem files;
  return files;
}

}  // namespace tockle
