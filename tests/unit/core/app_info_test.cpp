/*
 * Checks that an executable path splits into folder and file name, that a bare name leaves the
 * data file in the current directory, and that the main caption carries the version.
 */
#include "core/app_info.h"

#include <gtest/gtest.h>

namespace tockle {
namespace {

struct SplitCase {
  std::u16string path;
  std::u16string folder;
  std::u16string fileName;
};

// Backslash, slash and the drive colon all count as separators. Splitting after the last one means
// folder plus fileName always rebuilds the input exactly.
TEST(ExecutablePathTest, SplitsAtTheLastSeparatorOfAnyKind) {
  const SplitCase cases[] = {
      {u"C:\\Program Files\\Tockle\\Tockle.exe", u"C:\\Program Files\\Tockle\\", u"Tockle.exe"},
      {u"/home/user/tockle/Tockle.exe", u"/home/user/tockle/", u"Tockle.exe"},
      {u"D:Tockle.exe", u"D:", u"Tockle.exe"},
      {u"C:\\mixed/dirs\\闹钟/Tockle.exe", u"C:\\mixed/dirs\\闹钟/", u"Tockle.exe"},
      {u"\\\\server\\share\\", u"\\\\server\\share\\", u""},
      {u"Tockle.exe", u"", u"Tockle.exe"},
      {u"", u"", u""},
  };
  for (const SplitCase& c : cases) {
    const ExecutablePath split = SplitExecutablePath(c.path);
    EXPECT_EQ(split.folder, c.folder);
    EXPECT_EQ(split.fileName, c.fileName);
    EXPECT_EQ(split.folder + split.fileName, c.path) << "nothing may be lost or added";
  }
}

// With no separator the folder is empty, so the data file name stands alone and resolves against
// the current directory.
TEST(ExecutablePathTest, BareNameLooksUpTheDataFileInTheCurrentDirectory) {
  const AppInfo info = MakeAppInfo(u"Tockle.exe");
  EXPECT_EQ(info.executableFolder + u"闹钟数据.INI", u"闹钟数据.INI");
}

TEST(AppInfoTest, CaptionCarriesMajorMinorAndRelease) {
  EXPECT_EQ(MainCaption(MakeAppInfo(u"C:\\Tockle.exe")), u"Kestrin_Tockle 1.3.1");
}

}  // namespace
}  // namespace tockle
