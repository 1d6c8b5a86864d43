// Fuzz target: arbitrary bytes as a server's reply, delivered in pieces, through the
// header block collector, the Date header search and the parse. Besides crashes, a
// time that does not print back as the text it came from is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "system/http_date.h"
#include "system/http_reply.h"

namespace {

// Saturday first, as Zeller's congruence counts.
constexpr const char* kWeekdays[] = {"Sat", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A second, independent way to the weekday than the parser's.
const char* ZellerWeekday(const tockle::UtcTime& time) {
  const int month = time.month < 3 ? time.month + 12 : time.month;
  const int year = time.month < 3 ? time.year - 1 : time.year;
  const int century = year / 100;
  const int yearOfCentury = year % 100;
  const int h =
      (time.day + 13 * (month + 1) / 5 + yearOfCentury + yearOfCentury / 4 + century / 4 + 5 * century) % 7;
  return kWeekdays[h];
}

std::string Printed(const tockle::UtcTime& time) {
  char text[64];
  std::snprintf(text, sizeof(text), "%s, %02d %s %04d %02d:%02d:%02d GMT", ZellerWeekday(time), time.day,
                kMonths[time.month - 1], time.year, time.hour, time.minute, time.second);
  return text;
}

void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the size of the pieces the connection delivers.
  const size_t pieceSize = 1 + bytes[0] % 64;
  const std::string_view reply(reinterpret_cast<const char*>(bytes + 1), size - 1);
  tockle::ReplyHeaders headers;
  for (size_t at = 0; at < reply.size() && !headers.Complete(); at += pieceSize) {
    headers.Append(reply.substr(at, pieceSize));
  }
  const std::string& received = headers.Received();
  Check(received.size() <= tockle::kMaxReplyHeaderBytes, "more than the limit kept");
  Check(reply.starts_with(received), "kept bytes are not the reply's start");

  const std::optional<std::string_view> date = tockle::DateHeaderValue(received);
  for (std::string_view value : {date.value_or(""), reply}) {
    const std::optional<tockle::UtcTime> time = tockle::ParseHttpDate(value);
    if (!time) continue;
    Check(time->month >= 1 && time->month <= 12, "month out of range");
    Check(time->year >= tockle::kEarliestServerYear && time->year <= tockle::kLatestServerYear, "year");
    Check(EqualIgnoringCase(Printed(*time), value), "time does not print back as its text");
  }
  return 0;
}
