// Every key of the settings section in one place, so a misspelt key cannot
// leave a value written where nothing reads it.
#include "core/settings_keys.h"

#include "core/gbk_text.h"
#include "core/list_values.h"

namespace tockle {
namespace {

// SettingsSection converts this to GBK on each call, since the file's sections, keys and values
// are GBK.
constexpr std::u16string_view kSectionName = u"设置";
constexpr std::u16string_view kShownKey = u"显示";
constexpr std::u16string_view kPageKey = u"区域";
constexpr std::u16string_view kStopwatchKey = u"秒表";
constexpr std::u16string_view kLeftKey = u"X";
constexpr std::u16string_view kTopKey = u"Y";
constexpr std::u16string_view kHeightKey = u"H";

// Numbers are stored as decimal text and read back by their leading number.
int64_t ReadNumberKey(const DataFileSnapshot& file, std::u16string_view key, std::string_view fallback) {
  // The key goes to GBK for the lookup and the value comes back as UTF-16 so ReadNumber's parse is
  // shared; the 64-bit result keeps a uint32 stopwatch mark whole.
  return ReadNumber(GbkToUtf16(file.ReadKey(SettingsSection(), Utf16ToGbk(key), fallback)));
}

int32_t ReadInt32Key(const DataFileSnapshot& file, std::u16string_view key, int32_t fallback) {
  // The fallback is passed as decimal text, so a missing key reads as `fallback`, while a present
  // value without leading digits reads as 0.
  return ReadInt32(GbkToUtf16(file.ReadKey(SettingsSection(), Utf16ToGbk(key), std::to_string(fallback))));
}

template <typename Number>
void WriteNumberKey(DataFile& file, std::u16string_view key, Number value) {
  // std::to_string writes the value in its own type, so a uint32 mark above 2147483647 is written
  // unsigned.
  file.WriteKey(SettingsSection(), Utf16ToGbk(key), std::to_string(value));
}

std::u16string_view PlacementKeyName(PlacementKey key) {
  // kHeight, and any value outside the three, falls through to H.
  switch (key) {
    case PlacementKey::kLeft:
      return kLeftKey;
    case PlacementKey::kTop:
      return kTopKey;
    case PlacementKey::kHeight:
      break;
  }
  return kHeightKey;
}

}  // namespace

std::string SettingsSection() { return Utf16ToGbk(kSectionName); }

std::string OptionKey(int index) { return std::to_string(index); }

std::string ReadOptionText(const DataFileSnapshot& file, int index, std::string_view fallback) {
  return file.ReadKey(SettingsSection(), OptionKey(index), fallback);
}

void WriteOptionText(DataFile& file, int index, std::string_view text) {
  file.WriteKey(SettingsSection(), OptionKey(index), text);
}

// Only exactly 1 counts as shown: a value of 0, 2 or one without digits reads as hidden.
bool ReadWindowShown(const DataFileSnapshot& file) { return ReadInt32Key(file, kShownKey, 1) == 1; }

void WriteWindowShown(DataFile& file, bool shown) { WriteNumberKey(file, kShownKey, shown ? 1 : 0); }

int32_t ReadLastPage(const DataFileSnapshot& file) { return ReadInt32Key(file, kPageKey, 0); }

void WriteLastPage(DataFile& file, int32_t page) { WriteNumberKey(file, kPageKey, page); }

bool ReadStopwatchRunning(const DataFileSnapshot& file) {
  // Any nonzero leading number counts as running, negative ones included.
  return ReadNumberKey(file, kStopwatchKey, "0") != 0;
}

void WriteStopwatchMark(DataFile& file, uint32_t startMark) {
  WriteNumberKey(file, kStopwatchKey, startMark);
}

int32_t ReadPlacement(const DataFileSnapshot& file, PlacementKey key, int32_t fallback) {
  return ReadInt32Key(file, PlacementKeyName(key), fallback);
}

void WritePlacement(DataFile& file, int32_t left, int32_t top, int32_t height) {
  // The three keys are written one after another: left, top, height.
  WriteNumberKey(file, kLeftKey, left);
  WriteNumberKey(file, kTopKey, top);
  WriteNumberKey(file, kHeightKey, height);
}

}  // namespace tockle
