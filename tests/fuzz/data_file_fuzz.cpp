// Fuzz target: arbitrary bytes as the data file, read section by section and
// loaded into AppData. Any crash, leak or undefined behaviour is a finding.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "core/app_data_file.h"
#include "core/gbk_text.h"
#include "fake_clock.h"

namespace {

class QuietEffects : public tockle::StartupEffects {
 public:
  void ShowTrayIcon(bool) override {}
  void StartTimeCheck() override {}
  bool AutostartShortcutExists() override { return true; }
  void PlaceWindow(const tockle::AppSettings&, const tockle::DataFile& file) override {
    file.ReadKey(tockle::Utf16ToGbk(u"设置"), "X", "0");
  }
};

// libFuzzer calls the target with no context, so the scratch folder lives for the process.
std::filesystem::path& ScratchFolder() {
  static std::filesystem::path folder;
  return folder;
}

void RemoveScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchFolder(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tockle-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) abort();
  ScratchFolder() = pattern;
  atexit(RemoveScratchFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const auto path = ScratchFolder() / "data.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes), size);
  const tockle::DataFile file(tockle::Utf8ToUtf16(path.string()));
  for (const char16_t* section : {u"设置", u"闹钟", u"秒表", u"计时", u"生日", u"日程"}) {
    file.ReadSection(tockle::Utf16ToGbk(section));
  }
  tockle::AppData data;
  // The last millisecond of a leap day, the counters at 0.
  const tockle::test::FakeClock clock{{2024, 2, 29, 23, 59, 59, 999}, 0};
  QuietEffects effects;
  tockle::LoadAppData(data, file, clock, effects);
  return 0;
}
