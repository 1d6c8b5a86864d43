// Kills a process in the middle of its saves again and again, then starts over as
// the next run would, and counts what a user could lose: files that do not hold
// exactly the old or the new list, lists that do not load whole, and temporary
// files the next start leaves behind. Run by scripts/kill_stress.sh.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "core/fakes.h"
#include "core/gbk_text.h"
#include "fake_clock.h"
#include "store/app_data_file.h"

namespace tockle {
namespace {

std::vector<AlarmEntry> AlarmsNamed(std::u16string_view name, int count) {
  std::vector<AlarmEntry> alarms;
  for (int i = 0; i < count; ++i) {
    AlarmEntry alarm;
    alarm.hour = i % 24;
    alarm.minute = i % 60;
    const std::string number = std::to_string(i);
    alarm.name = std::u16string(name) + std::u16string(number.begin(), number.end());
    alarms.push_back(alarm);
  }
  return alarms;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int OtherFiles(const std::filesystem::path& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    count += entry.path().filename() != "data.ini";
  return count;
}

// Saves the two lists in turn until killed, telling the parent after each save.
[[noreturn]] void SaveForever(const std::u16string& path, const AppData& first, const AppData& second,
                              int done) {
  DataFile file(path);
  for (long save = 0;; ++save) {
    SaveAlarms(save % 2 == 0 ? first : second, file);
    if (write(done, "s", 1) != 1) _exit(1);
  }
}

struct Figures {
  int kills = 0;
  int killedMidSave = 0;
  int tornFiles = 0;
  int lostEntries = 0;
  int leftoversAfterStart = 0;
};

int Run(int rounds, const std::filesystem::path& folder) {
  const std::u16string path = Utf8ToUtf16((folder / "data.ini").string());
  AppData first;
  first.alarms = AlarmsNamed(u"第一个列表的闹钟", 3000);
  AppData second;
  second.alarms = AlarmsNamed(u"第二", 1000);
  DataFile setup(path);
  SaveAlarms(second, setup);
  const std::string secondBytes = ReadBytes(folder / "data.ini");
  SaveAlarms(first, setup);
  const std::string firstBytes = ReadBytes(folder / "data.ini");

  std::mt19937 random(20261213);
  Figures figures;
  for (int round = 0; round < rounds; ++round) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 2;
    const pid_t child = fork();
    if (child < 0) return 2;
    if (child == 0) {
      close(pipeEnds[0]);
      SaveForever(path, first, second, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    // Time one save, then kill at a random moment of the next two.
    char done;
    const auto start = std::chrono::steady_clock::now();
    if (read(pipeEnds[0], &done, 1) != 1) return 2;
    const auto saveTime = std::chrono::steady_clock::now() - start;
    std::this_thread::sleep_for(2 * saveTime * std::uniform_real_distribution<double>(0, 1)(random));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(pipeEnds[0]);
    ++figures.kills;
    figures.killedMidSave += OtherFiles(folder) > 0;

    // The next start, as a new process would make it.
    const std::string bytes = ReadBytes(folder / "data.ini");
    figures.tornFiles += bytes != firstBytes && bytes != secondBytes;
    DataFile file(path);
    AppData loaded;
    const test::FakeClock clock{{2024, 6, 1, 10, 30, 0}, 1000};
    test::QuietStartupEffects effects;
    LoadAppData(loaded, file, clock, effects);
    figures.lostEntries += loaded.alarms != first.alarms && loaded.alarms != second.alarms;
    figures.leftoversAfterStart += OtherFiles(folder);
  }
  std::printf(
      "kills: %d\nkilled while a temporary file existed: %d\ntorn files: %d\nlists not loaded whole: %d\n"
      "temporary files left after the next start: %d\n",
      figures.kills, figures.killedMidSave, figures.tornFiles, figures.lostEntries,
      figures.leftoversAfterStart);
  return figures.tornFiles + figures.lostEntries + figures.leftoversAfterStart == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tockle

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kill_saves ROUNDS EMPTY_FOLDER\n");
    return 2;
  }
  return tockle::Run(std::atoi(argv[1]), argv[2]);
}
