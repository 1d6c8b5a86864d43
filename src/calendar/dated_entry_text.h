// The written date of a birthday or schedule and the line that says when a
// schedule happens; the pages draw them and the reminders announce them.
#pragma once

#include <string>

#include "core/app_data.h"

namespace tockle {

// With hour and minute: 2024年5月17日9时5分, or for a lunar entry 甲辰年闰四月初一9时5分.
std::u16string EntryDateText(const BirthdayEntry& entry);

// By repeat rule: 每年的 5月17日, 每年农历的 闰四月初一, 每月的 17日, 农历每月的 初一,
// 每个星期五; a schedule that does not repeat gives its full date text.
std::u16string ScheduleWhenText(const ScheduleEntry& schedule);

}  // namespace tockle
