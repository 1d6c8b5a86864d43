// Chinese names of lunar years (stem and branch), months and days, and the
// written form of a whole lunar date.
#include <array>

#include "calendar/lunar.h"

namespace tockle {
namespace {

constexpr std::array<char16_t, 10> kHeavenlyStems = {u'甲', u'乙', u'丙', u'丁', u'戊',
                                                     u'己', u'庚', u'辛', u'壬', u'癸'};
constexpr std::array<char16_t, 12> kEarthlyBranches = {u'子', u'丑', u'寅', u'卯', u'辰', u'巳',
                                                       u'午', u'未', u'申', u'酉', u'戌', u'亥'};
constexpr std::array<char16_t, 12> kMonthCharacters = {u'正', u'二', u'三', u'四', u'五', u'六',
                                                       u'七', u'八', u'九', u'十', u'冬', u'腊'};
constexpr std::array<char16_t, 10> kDayDigits = {u'日', u'一', u'二', u'三', u'四',
                                                 u'五', u'六', u'七', u'八', u'九'};
constexpr std::array<char16_t, 4> kDayDecades = {u'初', u'十', u'廿', u'卅'};
constexpr char16_t kTen = u'十';
constexpr int kLastNamedDay = 39;

// 1984 is the first year of a cycle, 甲子; the remainder is taken as a floor so
// that years before the era still name a stem and branch. Both remainders are
// taken before the subtraction, which then cannot overflow for any year.
int CycleIndex(int year, int cycle) {
  constexpr int kCycleStart = 1984;
  const int remainder = (year % cycle - kCycleStart % cycle) % cycle;
  return remainder < 0 ? remainder + cycle : remainder;
}

}  // namespace

std::u16string GanzhiYearName(int year) {
  return {kHeavenlyStems[CycleIndex(year, static_cast<int>(kHeavenlyStems.size()))],
          kEarthlyBranches[CycleIndex(year, static_cast<int>(kEarthlyBranches.size()))]};
}

std::u16string LunarMonthName(int month) {
  if (month < 1 || month > static_cast<int>(kMonthCharacters.size())) return {};
  return {kMonthCharacters[month - 1], u'月'};
}

// Day 10 reads 初十, a day of the first decade; 20 and 30 keep their own
// decade character before 十: 廿十, 卅十.
std::u16string LunarDayName(int day) {
  if (day < 1 || day > kLastNamedDay) return {};
  if (day % 10 == 0) return {kDayDecades[day == 10 ? 0 : day / 10], kTen};
  return {kDayDecades[day / 10], kDayDigits[day % 10]};
}

std::u16string LunarDateText(const LunarDate& date) {
  std::u16string text = GanzhiYearName(date.year) + u"年";
  if (date.isLeap) text += u"闰";
  return text + LunarMonthName(date.month) + LunarDayName(date.day);
}

}  // namespace tockle
