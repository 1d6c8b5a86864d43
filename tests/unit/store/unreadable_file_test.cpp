// A data file that cannot be read: at start it is tried again for a while, and a
// run that never read it never writes it; during a run, a save refuses to
// replace a file it could not read.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/fakes.h"
#include "core/file_helpers.h"
#include "core/gbk_text.h"
#include "fake_clock.h"
#include "store/app_data_file.h"
#include "temp_folder.h"

namespace tockle {
namespace {

using test::ReadBytes;
using test::WriteBytes;

constexpr uid_t kNobody = 65534;

std::string Gbk(std::u16string_view text) { return Utf16ToGbk(text); }

// The real files, except that the first `failingReads` reads fail as a lock
// would make them, pauses take no time, and every replace is counted.
class LockedForAWhile : public FileSystem {
 public:
  explicit LockedForAWhile(int failingReads) : failingReads_(failingReads) {}

  std::optional<std::string> Read(const std::u16string& path) override {
    ++reads;
    if (reads <= failingReads_) return std::nullopt;
    return FileSystem::Read(path);
  }
  bool Replace(const std::u16string& path, std::string_view contents) override {
    ++replaces;
    return FileSystem::Replace(path, contents);
  }
  void Pause(std::chrono::milliseconds duration) override { paused += duration; }

  int reads = 0;
  int replaces = 0;
  std::chrono::milliseconds paused{0};

 private:
  int failingReads_;
};

class UnreadableAtStartTest : public ::testing::Test {
 protected:
  std::filesystem::path FilePath() const { return folder_.path() / "data.ini"; }

  test::TempFolder folder_;
  test::FakeClock clock_;
  test::RecordingStartupEffects effects_;
};

TEST_F(UnreadableAtStartTest, ALockThatEndsWithinTheRetriesLosesNothing) {
  WriteBytes(FilePath(), Gbk(u"[闹钟]\r\n0=7时30分||否|起床\r\n"));
  LockedForAWhile files(kStartReadAttempts - 1);
  DataFile file(folder_.File(u"data.ini"), files);
  AppData data;
  LoadAppData(data, file, clock_, effects_);

  ASSERT_EQ(data.alarms.size(), 1u);
  EXPECT_EQ(data.alarms[0].name, u"起床");
  EXPECT_EQ(files.paused, (kStartReadAttempts - 1) * kStartReadPause);
  EXPECT_FALSE(file.WritesRefused());
  EXPECT_EQ(std::count(effects_.calls.begin(), effects_.calls.end(), "unreadable file reported"), 0);
  data.alarms[0].enabled = -1;
  SaveAlarms(data, file);
  EXPECT_EQ(ReadBytes(FilePath()), Gbk(u"[闹钟]\r\n0=7时30分||是|起床\r\n"));
}

TEST_F(UnreadableAtStartTest, AFileThatStaysLockedIsNeverWrittenInThatRun) {
  const std::string stored = Gbk(u"[闹钟]\r\n0=7时30分||否|起床\r\n[计时]\r\n0=90\r\n");
  WriteBytes(FilePath(), stored);
  LockedForAWhile files(kStartReadAttempts);
  DataFile file(folder_.File(u"data.ini"), files);
  AppData data;
  LoadAppData(data, file, clock_, effects_);

  EXPECT_EQ(data.alarms.size(), 5u) << "the defaults, in memory only";
  EXPECT_EQ(files.reads, kStartReadAttempts);
  EXPECT_EQ(files.paused, (kStartReadAttempts - 1) * kStartReadPause) << "about 2 s in all";
  EXPECT_TRUE(file.WritesRefused());
  EXPECT_EQ(effects_.calls.back(), "unreadable file reported") << "once, after everything else";
  EXPECT_EQ(std::count(effects_.calls.begin(), effects_.calls.end(), "unreadable file reported"), 1);
  EXPECT_NE(effects_.reported.find(folder_.File(u"data.ini")), std::u16string::npos) << "names the file";

  // The lock is gone now, and still nothing of this run reaches the file.
  SaveAlarms(data, file);
  SaveCountdowns(data, file);
  EXPECT_FALSE(file.WriteKey(Gbk(u"设置"), Gbk(u"显示"), "0"));
  EXPECT_FALSE(file.DeleteSection(Gbk(u"闹钟")));
  EXPECT_EQ(files.replaces, 0);
  EXPECT_EQ(ReadBytes(FilePath()), stored);
}

TEST_F(UnreadableAtStartTest, AMissingFileIsNoLock) {
  LockedForAWhile files(0);
  DataFile file(folder_.File(u"data.ini"), files);
  AppData data;
  LoadAppData(data, file, clock_, effects_);
  EXPECT_EQ(files.reads, 1);
  EXPECT_EQ(files.paused.count(), 0);
  EXPECT_FALSE(file.WritesRefused());
  SaveAlarms(data, file);
  EXPECT_EQ(files.replaces, 1);
}

// Runs `save` as nobody (root reads and writes anything) and returns its exit status.
template <typename Save>
int RunAsNobody(Save save) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    _exit(save() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(UnreadableDuringARunTest, ASaveNeverReplacesAFileItCannotRead) {
  test::TempFolder folder;
  const auto path = folder.path() / "data.ini";
  const std::string stored = Gbk(u"[闹钟]\r\n0=7时30分||否|起床\r\n");
  WriteBytes(path, stored);
  // Write-only for everyone, in a folder everyone may write: only the reading fails.
  chmod(path.c_str(), 0222);
  chmod(folder.path().c_str(), 0777);

  DataFile file(folder.File(u"data.ini"));
  const int status =
      RunAsNobody([&] { return file.WriteList(Gbk(u"闹钟"), {u"8时0分||是|"}, test::kPlainList); });
  EXPECT_EQ(status, 1) << "the save reports its failure";
  chmod(path.c_str(), 0644);
  EXPECT_EQ(ReadBytes(path), stored);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary file";
}

}  // namespace
}  // namespace tockle
