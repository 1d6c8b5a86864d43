// The application information record: who we are and where the executable lives.
// Filled once at start, read-only afterwards.
#pragma once

#include <string>
#include <string_view>

namespace tockle {

struct AppInfo {
  std::u16string productName = u"Kestrin_Tockle";
  std::u16string description = u"简单方便的闹钟、秒表、计时、生日、日程等小功能";
  std::u16string comments = u"Kestrin_Tockle，绿色，小巧，简单。";
  int major = 1;
  int minor = 3;
  int release = 1;
  int build = 736;
  std::u16string companyName = u"Tockle Makers";
  std::u16string legalCopyright = u"Copyright (C) Tockle Makers";
  std::u16string legalTrademarks = u"Tockle";
  std::u16string executableFolder;  // ends with its separator, or empty
  std::u16string executableName;
};

struct ExecutablePath {
  std::u16string folder;
  std::u16string fileName;
};

// Splits at the last ':', '/' or '\'. Files are opened as folder + name with no
// separator added, so a bare name (empty folder) is looked up in the current directory.
ExecutablePath SplitExecutablePath(std::u16string_view path);

AppInfo MakeAppInfo(std::u16string_view executablePath);

// "Kestrin_Tockle 1.3.1": the main window caption and the tray tip.
std::u16string MainCaption(const AppInfo& info);

}  // namespace tockle
