// Splitting the executable path and the texts derived from the application record.
#include "core/app_info.h"

namespace tockle {

namespace {

std::u16string Decimal(int value) {
  std::u16string text;
  // to_string gives only ASCII digits and a minus sign, so widening each char to char16_t is
  // exact.
  for (char c : std::to_string(value)) text.push_back(static_cast<char16_t>(c));
  return text;
}

}  // namespace

ExecutablePath SplitExecutablePath(std::u16string_view path) {
  // The colon counts as a separator, so a drive-relative path splits too: "C:\a\b.exe" gives
  // "C:\a\" and "b.exe", and "C:b.exe" gives "C:" and "b.exe".
  const std::size_t cut = path.find_last_of(u":/\\");
  if (cut == std::u16string_view::npos) return {u"", std::u16string(path)};
  return {std::u16string(path.substr(0, cut + 1)), std::u16string(path.substr(cut + 1))};
}

AppInfo MakeAppInfo(std::u16string_view executablePath) {
  AppInfo info;
  ExecutablePath split = SplitExecutablePath(executablePath);
  info.executableFolder = std::move(split.folder);
  info.executableName = std::move(split.fileName);
  return info;
}

std::u16string MainCaption(const AppInfo& info) {
  return info.productName + u" " + Decimal(info.major) + u"." + Decimal(info.minor) + u"." +
         Decimal(info.release);
}

}  // namespace tockle
