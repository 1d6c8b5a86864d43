// The data file's reads and writes on top of IniDocument and the atomic file seam.
#include "core/data_file.h"

#include <algorithm>

#include "core/file_io.h"
#include "core/gbk_text.h"
#include "core/ini_document.h"

namespace tockle {
namespace {

constexpr std::u16string_view kLineBreak = u"\r\n";

// A value with a line break in it would split into lines of its own and could
// even open a section; breaks never belong to a single-line value.
std::string OnOneLine(std::string_view gbk) {
  std::string line(gbk);
  // Each CR or LF becomes one space, so the value keeps its byte length.
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

}  // namespace

DataFile::DataFile(std::u16string path, FileSystem& files) : path_(std::move(path)), files_(&files) {}

DataFileSnapshot::DataFileSnapshot(std::string_view bytes) : document_(bytes) {}

std::vector<std::u16string> DataFileSnapshot::ReadSectionLines(std::string_view section) const {
  std::vector<std::u16string> entries;
  const std::optional<ListSectionLines> found = FindListSection(document_, GbkToUtf16(section));
  // A missing section gives an empty list, the same as a section with no entry lines.
  if (!found) return entries;
  entries.reserve(found->candidates.size());
  for (const std::size_t line : found->candidates) {
    entries.emplace_back(EntryLineText(document_.LineText(line)));
  }
  return entries;
}

std::string DataFileSnapshot::ReadKey(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const {
  const auto value = document_.FindValue(GbkToUtf16(section), GbkToUtf16(key));
  if (!value) return std::string(defaultValue);
  // The cut is taken in UTF-16 units before conversion, so a value of 5000 units comes back as its
  // first 4085, whatever their GBK byte count.
  return Utf16ToGbk(std::u16string_view(*value).substr(0, kMaxKeyValueUnits));
}

DataFileSnapshot DataFile::Open() {
  RemoveLeftoverTemporaryFiles();
  // Up to kStartReadAttempts reads with a pause between each two: with 20 and 100 ms that is 20
  // reads and 19 pauses, about 1.9 s of waiting before giving up.
  for (int attempt = 1;; ++attempt) {
    if (const auto bytes = files_->Read(path_)) return DataFileSnapshot(*bytes);
    // A failed read of a file that does not exist is a first run rather than a held file: empty
    // contents, and writes stay allowed.
    if (!files_->Exists(path_)) return DataFileSnapshot(std::string_view());
    if (attempt == kStartReadAttempts) break;
    files_->Pause(kStartReadPause);
  }
  // Only reached when the file exists yet every read failed.
  writesRefused_ = true;
  return DataFileSnapshot(std::string_view());
}

// A live process may be in the middle of a save, so only the dead ones' files go.
void DataFile::RemoveLeftoverTemporaryFiles() {
  const auto separator = path_.find_last_of(u"/\\");
  // A bare file name gives no folder to list, so nothing is removed.
  if (separator == std::u16string::npos) return;
  const std::u16string folder = path_.substr(0, separator + 1);
  const std::u16string_view name = std::u16string_view(path_).substr(separator + 1);
  const uint32_t self = files_->CurrentProcessId();
  for (const auto& entry : files_->FileNamesIn(folder)) {
    const auto owner = TemporaryFileOwner(entry, name);
    // Names that are not this file's temporaries are kept, and so are this process's own and those
    // of processes still running.
    if (!owner || *owner == self || files_->IsProcessRunning(*owner)) continue;
    files_->Remove(folder + entry);
  }
}

DataFileSnapshot DataFile::Snapshot() const {
  // Each Snapshot reads the file again; a missing or unreadable file reads as empty, so ReadKey
  // then gives its default.
  return DataFileSnapshot(files_->Read(path_).value_or(std::string()));
}

std::string DataFile::ReadSection(std::string_view section) const {
  std::u16string joined;
  for (const auto& line : Snapshot().ReadSectionLines(section)) {
    // CR LF goes only between entries, never after the last.
    if (!joined.empty()) joined += kLineBreak;
    joined += line;
  }
  return Utf16ToGbk(joined);
}

std::string DataFile::ReadKey(std::string_view section, std::string_view key,
                              std::string_view defaultValue) const {
  return Snapshot().ReadKey(section, key, defaultValue);
}

template <typename Change>
bool DataFile::Edit(Change change) {
  if (writesRefused_) return false;
  // The file is read again inside each edit, so only the change is applied to what the file holds
  // now, not to what it held at start.
  const auto bytes = files_->Read(path_);
  if (!bytes && files_->Exists(path_)) return WriteFailed();  // never replace what we could not read
  IniDocument document(bytes.value_or(std::string()));
  change(document);
  const std::string updated = document.Bytes();
  // An edit that leaves the bytes as they were writes nothing and counts as success, for example
  // WriteKey with the value already stored.
  if (updated == bytes.value_or(std::string())) return true;
  // A failed replace goes through WriteFailed, which still returns false.
  return files_->Replace(path_, updated) || WriteFailed();
}

bool DataFile::WriteFailed() {
  // The flag is set before the callback runs, so a report that itself leads to another failed
  // write cannot report twice.
  if (!failedWriteReported_) {
    failedWriteReported_ = true;
    if (reportFailedWrite_) reportFailedWrite_();
  }
  return false;
}

bool DataFile::WriteKey(std::string_view section, std::string_view key, std::string_view value) {
  const std::u16string sectionText = GbkToUtf16(section);
  const std::u16string keyText = GbkToUtf16(key);
  const std::u16string valueText = GbkToUtf16(OnOneLine(value));
  return Edit([&](IniDocument& document) { document.SetValue(sectionText, keyText, valueText); });
}

bool DataFile::DeleteSection(std::string_view section) {
  const std::u16string sectionText = GbkToUtf16(section);
  return Edit([&](IniDocument& document) { document.RemoveSection(sectionText); });
}

bool DataFile::WriteList(std::string_view section, const std::vector<std::u16string>& values,
                         const ListSyntax& syntax) {
  const std::u16string sectionText = GbkToUtf16(section);
  return Edit([&](IniDocument& document) { RewriteListSection(document, sectionText, values, syntax); });
}

FileEncoding DataFile::Encoding() const { return EncodingOf(files_->Read(path_).value_or(std::string())); }

}  // namespace tockle
