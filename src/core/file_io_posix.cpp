// Linux half of the file seam: UTF-8 paths, write + fsync + rename(2), then an
// fsync of the folder so that the rename itself survives a power loss.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/file_io.h"
#include "core/gbk_text.h"

namespace tockle {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  // Closes now and reports the result, clearing fd_ first so the destructor does not close the
  // same descriptor again.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(fd, contents.data(), contents.size());
    // A write interrupted by a signal before writing anything is retried.
    if (written < 0 && errno == EINTR) continue;
    // A zero-byte write counts as failure too, since retrying it could loop forever.
    if (written <= 0) return false;
    // A partial write advances the view, and the loop writes the rest.
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The Windows read-only attribute stops a replace; Linux would rename over a
// mode 0444 file happily, so the write bits stand in for the attribute.
bool IsReadOnlyFile(const std::string& path) {
  struct stat info {};
  // A file that cannot be stat'ed, such as one not yet made, is not read-only, so a first save can
  // create it.
  if (stat(path.c_str(), &info) != 0) return false;
  // Only all three write bits clear counts: mode 0644 is writable, 0444 is not.
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  // "data.ini" gives ".", "/data.ini" gives "/", and "/home/u/data.ini" gives "/home/u".
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool SyncFolder(const std::string& folder) {
  FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.get() >= 0 && fsync(fd.get()) == 0;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::u16string& path) {
  FileDescriptor fd(open(Utf16ToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  std::string contents;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd.get(), buffer, sizeof buffer);
    // EINTR restarts the read; any other error discards what was read and gives nothing.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return contents;
    contents.append(buffer, static_cast<std::size_t>(got));
  }
}

bool PathExists(const std::u16string& path) {
  struct stat info {};
  return stat(Utf16ToUtf8(path).c_str(), &info) == 0;
}

bool ReplaceFileAtomically(const std::u16string& path, std::string_view contents) {
  const std::string target = Utf16ToUtf8(path);
  if (IsReadOnlyFile(target)) return false;
  const std::string temporary = Utf16ToUtf8(TemporaryPathFor(path, CurrentProcessId()));
  FileDescriptor fd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (fd.get() < 0) return false;
  // fsync runs only once every byte is written, and must succeed before the rename, so the data is
  // on disk before the name changes.
  const bool written = WriteAll(fd.get(), contents) && fsync(fd.get()) == 0;
  // On any failure the temporary file is unlinked and the target keeps its old contents.
  if (!fd.Close() || !written || rename(temporary.c_str(), target.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  // The folder sync's result does not change the return value: the new contents are already in
  // place by then.
  SyncFolder(FolderOf(target));
  return true;
}

std::vector<std::u16string> FileNamesIn(const std::u16string& folder) {
  std::vector<std::u16string> names;
  DIR* listing = opendir(Utf16ToUtf8(folder).c_str());
  if (!listing) return names;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.push_back(Utf8ToUtf16(name));
  }
  closedir(listing);
  return names;
}

bool RemoveFile(const std::u16string& path) { return unlink(Utf16ToUtf8(path).c_str()) == 0; }

uint32_t CurrentProcessId() { return static_cast<uint32_t>(getpid()); }

// A process of another user answers EPERM: it runs all the same.
bool IsProcessRunning(uint32_t processId) {
  // Zero and values above INT32_MAX are turned away because kill treats pid 0 and negative pids as
  // process groups.
  if (processId == 0 || processId > static_cast<uint32_t>(INT32_MAX)) return false;
  // Signal 0 sends nothing; kill only checks that the process exists and may be signalled.
  return kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

}  // namespace tockle
