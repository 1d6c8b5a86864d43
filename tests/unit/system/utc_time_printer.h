// Readable UtcTime values in test failure messages.
#pragma once

#include <ostream>

#include "system/http_date.h"

namespace tockle {

inline void PrintTo(const UtcTime& time, std::ostream* out) {
  *out << time.year << '-' << time.month << '-' << time.day << ' ' << time.hour << ':' << time.minute << ':'
       << time.second;
}

}  // namespace tockle
