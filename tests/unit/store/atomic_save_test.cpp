// Saves replace the data file atomically: a failed write leaves the old file
// whole and memory as changed, and a process killed mid-save never leaves a
// torn file behind.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "core/file_helpers.h"
#include "core/file_io.h"
#include "core/gbk_text.h"
#include "core/list_values.h"
#include "store/app_data_file.h"
#include "temp_folder.h"

namespace tockle {
namespace {

using test::ReadBytes;
using test::WriteBytes;

constexpr uid_t kNobody = 65534;

AppData AlarmsNamed(std::u16string_view name, int count) {
  AppData data;
  for (int i = 0; i < count; ++i) {
    AlarmEntry alarm;
    alarm.hour = i % 24;
    alarm.name = name;
    data.alarms.push_back(alarm);
  }
  return data;
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  return names;
}

// Kills and reaps a child process that a failed assertion would leave running.
class ChildProcess {
 public:
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  ~ChildProcess() {
    if (pid_ > 0) KillAndWait();
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  int KillAndWait() {
    kill(pid_, SIGKILL);
    return Wait();
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return status;
  }

 private:
  pid_t pid_;
};

class AtomicSaveTest : public ::testing::Test {
 protected:
  std::filesystem::path FilePath() const { return folder_.path() / "data.ini"; }
  DataFile File() const { return DataFile(folder_.File(u"data.ini")); }

  // The bytes a save of `data` writes, made in a folder of their own.
  static std::string BytesOf(const AppData& data) {
    test::TempFolder scratch;
    DataFile file(scratch.File(u"x.ini"));
    SaveAlarms(data, file);
    return ReadBytes(scratch.path() / "x.ini");
  }

  test::TempFolder folder_;
};

TEST_F(AtomicSaveTest, AReadOnlyFileStaysWholeAndTheNextSaveWritesTheChange) {
  AppData data = AlarmsNamed(u"旧", 3);
  DataFile file = File();
  SaveAlarms(data, file);
  const std::string before = ReadBytes(FilePath());
  std::filesystem::permissions(FilePath(), std::filesystem::perms::owner_read);

  data.alarms.push_back(data.alarms.front());
  data.alarms.back().name = u"新";
  SaveAlarms(data, file);
  EXPECT_EQ(ReadBytes(FilePath()), before);
  EXPECT_EQ(data.alarms.size(), 4u);
  EXPECT_EQ(FolderEntries(folder_.path()), std::vector<std::string>{"data.ini"}) << "no temporary file left";

  std::filesystem::permissions(FilePath(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  SaveAlarms(data, file);
  EXPECT_EQ(ReadBytes(FilePath()), BytesOf(data));
}

TEST_F(AtomicSaveTest, AReadOnlyFolderKeepsTheOldFile) {
  AppData data = AlarmsNamed(u"旧", 3);
  DataFile file = File();
  SaveAlarms(data, file);
  const std::string before = ReadBytes(FilePath());
  chmod(FilePath().c_str(), 0644);
  chmod(folder_.path().c_str(), 0555);

  // Root writes into any folder, so the save runs as nobody in a child.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    AppData changed = AlarmsNamed(u"新", 5);
    SaveAlarms(changed, file);
    _exit(changed.alarms.size() == 5 ? 0 : 1);
  }
  const int status = ChildProcess(child).Wait();
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(FilePath()), before);
  EXPECT_EQ(FolderEntries(folder_.path()), std::vector<std::string>{"data.ini"});
}

TEST_F(AtomicSaveTest, AWriteCutShortByAFullDiskRemovesItsTemporaryFile) {
  AppData data = AlarmsNamed(u"旧", 3);
  DataFile file = File();
  SaveAlarms(data, file);
  const std::string before = ReadBytes(FilePath());

  // A file-size limit below the new contents fails the write as a full disk would.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{before.size() + 10, before.size() + 10};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    std::vector<std::u16string> values;
    for (const auto& alarm : AlarmsNamed(u"新的长名字", 50).alarms) values.push_back(FormatAlarm(alarm));
    _exit(file.WriteList(Utf16ToGbk(u"闹钟"), values, test::kPlainList) ? 1 : 0);
  }
  const int status = ChildProcess(child).Wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reports its failure";
  EXPECT_EQ(ReadBytes(FilePath()), before);
  EXPECT_EQ(FolderEntries(folder_.path()), std::vector<std::string>{"data.ini"});
}

TEST_F(AtomicSaveTest, TheNextStartRemovesOnlyTheTemporaryFilesOfEndedProcesses) {
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  ChildProcess(ended).Wait();
  const pid_t running = fork();
  ASSERT_GE(running, 0);
  if (running == 0) {
    pause();
    _exit(0);
  }
  ChildProcess runningChild(running);

  const auto temporary = [](pid_t pid) { return "data.ini." + std::to_string(pid) + ".tmp"; };
  const std::vector<std::string> kept = {"data.ini",
                                         temporary(running),
                                         temporary(getpid()),
                                         "other.ini." + std::to_string(ended) + ".tmp",
                                         "data.ini.x" + std::to_string(ended) + ".tmp",
                                         temporary(ended) + ".bak"};
  for (const auto& name : kept) WriteBytes(folder_.path() / name, "kept");
  WriteBytes(folder_.path() / temporary(ended), "left by a save that died");

  DataFile file = File();
  file.Open();
  std::vector<std::string> left = FolderEntries(folder_.path());
  std::vector<std::string> expected = kept;
  std::sort(left.begin(), left.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}

TEST(TemporaryFileNameTest, OnlyTheSavesOwnPatternNamesAnOwner) {
  struct Case {
    std::u16string name;
    std::optional<uint32_t> owner;
  };
  const Case cases[] = {
      {u"闹钟数据.INI.1234.tmp", 1234},
      {u"闹钟数据.INI.4294967295.tmp", 4294967295u},
      {u"闹钟数据.INI.4294967296.tmp", std::nullopt},
      {u"闹钟数据.INI..tmp", std::nullopt},
      {u"闹钟数据.INI.12a.tmp", std::nullopt},
      {u"闹钟数据.INI.12.tmp.bak", std::nullopt},
      {u"闹钟数据.INI", std::nullopt},
      {u"其他.INI.12.tmp", std::nullopt},
      {u"闹钟数据.INI.-1.tmp", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TemporaryFileOwner(c.name, u"闹钟数据.INI"), c.owner) << Utf16ToUtf8(c.name);
  EXPECT_EQ(TemporaryFileOwner(TemporaryPathFor(u"闹钟数据.INI", 77), u"闹钟数据.INI"), 77u)
      << "made and read alike";
}

TEST_F(AtomicSaveTest, KillingASavingProcessNeverLeavesATornFile) {
  const AppData first = AlarmsNamed(u"第一个列表", 3000);
  const AppData second = AlarmsNamed(u"第二", 1000);
  const std::string firstBytes = BytesOf(first);
  const std::string secondBytes = BytesOf(second);
  std::mt19937 random(20240601);
  constexpr int kRounds = 40;
  constexpr int kMaxSavesPerChild = 100000;
  constexpr int kSavesToSpan = 3;
  int killedMidWrite = 0;

  for (int round = 0; round < kRounds; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      DataFile file = File();
      for (int save = 0; save < kMaxSavesPerChild; ++save) {
        SaveAlarms(save % 2 == 0 ? first : second, file);
        if (write(pipeEnds[1], "s", 1) != 1) _exit(1);
      }
      _exit(0);
    }
    close(pipeEnds[1]);
    ChildProcess saver(child);
    // Wait for two finished saves, timing the second, then kill the child at a
    // random moment of the next few (how long a save takes varies with the load).
    char done;
    ASSERT_EQ(read(pipeEnds[0], &done, 1), 1);
    const auto secondStart = std::chrono::steady_clock::now();
    ASSERT_EQ(read(pipeEnds[0], &done, 1), 1);
    const auto saveTime = std::chrono::steady_clock::now() - secondStart;
    std::this_thread::sleep_for(kSavesToSpan * saveTime *
                                std::uniform_real_distribution<double>(0, 1)(random));
    saver.KillAndWait();
    close(pipeEnds[0]);

    const std::string bytes = ReadBytes(FilePath());
    ASSERT_TRUE(bytes == firstBytes || bytes == secondBytes)
        << "round " << round << ": " << bytes.size() << " bytes";
    for (const auto& name : FolderEntries(folder_.path())) {
      if (name == "data.ini") continue;
      ++killedMidWrite;
      std::filesystem::remove(folder_.path() / name);
    }
  }
  // How often the kill landed between creating the temporary file and the rename.
  RecordProperty("killed_mid_write", killedMidWrite);
}

}  // namespace
}  // namespace tockle
