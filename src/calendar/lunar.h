// The Chinese lunar calendar for the lunar years 1900 to 2100: year table,
// month lengths, conversions to and from Gregorian dates, and Chinese names.
#pragma once

#include <cstdint>
#include <string>

#include "calendar/date_value.h"

namespace tockle {

constexpr int kFirstLunarYear = 1900;
constexpr int kLastLunarYear = 2100;

struct LunarDate {
  int year = 0;
  int month = 0;  // for a leap month, the number of the month it follows
  int day = 0;
  bool isLeap = false;

  bool operator==(const LunarDate&) const = default;
};

// The packed form: year in bits 0-15, month 16-19, day 20-27, leap flag 28-31;
// 0 means no lunar date.
uint32_t PackLunarDate(const LunarDate& date);
LunarDate UnpackLunarDate(uint32_t packed);

int LunarYearInfo(int year);
int LunarYearDays(int year);
int LeapMonth(int year);
int LeapMonthDays(int year);
int LunarMonthDays(int year, int month);
int SolarMonthDays(int year, int month);

uint32_t SolarToLunar(int year, int month, int day);
double LunarToSolar(int year, int month, int day, bool isLeap);

std::u16string GanzhiYearName(int year);
std::u16string LunarMonthName(int month);
std::u16string LunarDayName(int day);

// The one written form of a lunar date, such as 庚子年闰四月初一.
std::u16string LunarDateText(const LunarDate& date);

}  // namespace tockle
