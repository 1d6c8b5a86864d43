// Whole-file reading and atomic whole-file replacement. Paths are UTF-16, as
// Windows hands them out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tockle {

// Nothing when the file is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::u16string& path);

// Tells a missing file from one that exists but cannot be read.
bool PathExists(const std::u16string& path);

// Writes a temporary file beside `path`, flushes it to the disk and renames it
// over `path`, so that any interruption leaves the old or the new contents.
// A read-only target counts as a failure, as on Windows. Returns false and
// leaves the old file untouched when any step fails.
bool ReplaceFileAtomically(const std::u16string& path, std::string_view contents);

}  // namespace tockle
