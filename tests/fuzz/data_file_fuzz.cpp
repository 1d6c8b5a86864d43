// Fuzz target: arbitrary bytes as the data file, held in memory behind the file
// seam, read section by section, loaded into AppData, then written once by key
// and once by list. Any crash, leak or undefined behaviour is a finding, and so
// is a write that does not read back or that changes the file's encoding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/fakes.h"
#include "core/gbk_text.h"
#include "core/list_values.h"
#include "fake_clock.h"
#include "store/app_data_file.h"

namespace {

// The data file as one string in memory; a replace takes the new contents.
class MemoryFiles : public tockle::FileSystem {
 public:
  std::string contents;

  std::optional<std::string> Read(const std::u16string&) override { return contents; }
  bool Exists(const std::u16string&) override { return true; }
  bool Replace(const std::u16string&, std::string_view replacement) override {
    contents = replacement;
    return true;
  }
  std::vector<std::u16string> FileNamesIn(const std::u16string&) override { return {}; }
  bool Remove(const std::u16string&) override { return false; }
  void Pause(std::chrono::milliseconds) override {}
};

// A key written reads back; a list written reads back one entry line per entry,
// whatever other lines its section keeps; the file keeps its encoding through both.
void CheckWrites(MemoryFiles& files, tockle::DataFile& file, const tockle::AppData& data) {
  const tockle::FileEncoding encoding = tockle::EncodingOf(files.contents);
  const std::string settings = tockle::Utf16ToGbk(u"设置");
  const std::string value = tockle::Utf16ToGbk(u"测试值");
  file.WriteKey(settings, "Z", value);
  tockle::SaveAlarms(data, file);
  const tockle::DataFileSnapshot written(files.contents);
  if (written.ReadKey(settings, "Z", "") != value) abort();
  const auto lines = written.ReadSectionLines(tockle::Utf16ToGbk(u"闹钟"));
  const auto alarmLines = std::count_if(lines.begin(), lines.end(), [](const std::u16string& line) {
    return tockle::ParseAlarm(line).has_value();
  });
  if (static_cast<std::size_t>(alarmLines) != data.alarms.size()) abort();
  if (tockle::EncodingOf(files.contents) != encoding) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  MemoryFiles files;
  files.contents.assign(reinterpret_cast<const char*>(bytes), size);
  tockle::DataFile file(u"/fuzz/data.ini", files);
  tockle::AppData data;
  const tockle::test::FakeClock clock{{2024, 2, 29, 23, 59, 59, 999}, 0};
  tockle::test::QuietStartupEffects effects;
  effects.shortcutExists = true;
  tockle::LoadAppData(data, file, clock, effects);
  CheckWrites(files, file, data);
  return 0;
}
