// An index that names no option (a hand-made click code, a miscounted row) is refused
// quietly instead of reading or writing past the seven options.
#include <gtest/gtest.h>

#include "core/fake_settings_host.h"
#include "core/settings.h"
#include "temp_folder.h"

namespace tockle {
namespace {

TEST(OptionIndex, IndexesOutsideTheSevenAreOffUnchangedAndNeverWritten) {
  test::TempFolder folder;
  DataFile file(folder.File(u"d.ini"));
  FakeSettingsHost host;
  for (const int index : {-1, kOptionCount, 1000}) {
    SCOPED_TRACE(index);
    AppSettings settings = BuiltInSettings();
    const AppSettings before = settings;
    EXPECT_FALSE(OptionOn(settings, index));
    SetOptionState(settings, index, true);
    EXPECT_FALSE(ToggleOption(settings, index, file, host));
    EXPECT_EQ(settings.options, before.options);
    EXPECT_EQ(BuiltInOptionText(index), "");
  }
  EXPECT_TRUE(host.calls.empty());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "d.ini"));
}

}  // namespace
}  // namespace tockle
