// Reading the "Date:" header of a reply: the request, the header block, the strict parse.
#include "system/http_date.h"

#include <gtest/gtest.h>

#include <string>

#include "system/http_reply.h"
#include "utc_time_printer.h"

namespace tockle {
namespace {

// The request is HTTP/1.0 with Connection: close, so a server that follows the protocol ends the
// connection after its reply and the fetch can read until the close.
TEST(DateRequestTextTest, IsTheHttp10GetOfTheHomePage) {
  EXPECT_EQ(
      DateRequestText("www.example.com"),
      "GET / HTTP/1.0\r\nHost: www.example.com\r\nConnection: close\r\nUser-Agent: GetHTTP 0.0\r\n\r\n");
}

// A header value and the UtcTime it must parse to.
struct ParseCase {
  const char* value;
  std::optional<UtcTime> expected;
};

// The rows cover a leap day, the first and last years taken (2000 and 2100), and names in any
// letter case, including the zone.
TEST(ParseHttpDateTest, TakesTheFixdateForm) {
  const ParseCase cases[] = {
      {"Mon, 07 Dec 2026 01:23:45 GMT", UtcTime{2026, 12, 7, 1, 23, 45}},
      // The UTC instant; the system's time zone makes it 2027-01-01 04:00 in UTC+8.
      {"Thu, 31 Dec 2026 20:00:00 GMT", UtcTime{2026, 12, 31, 20, 0, 0}},
      {"Tue, 29 Feb 2028 23:59:59 GMT", UtcTime{2028, 2, 29, 23, 59, 59}},
      {"Sat, 01 Jan 2000 00:00:00 GMT", UtcTime{2000, 1, 1, 0, 0, 0}},
      {"Fri, 31 Dec 2100 12:00:00 GMT", UtcTime{2100, 12, 31, 12, 0, 0}},
      {"mon, 07 DEC 2026 01:23:45 gmt", UtcTime{2026, 12, 7, 1, 23, 45}},
  };
  // Streaming the value names the failing row in the test output.
  for (const ParseCase& c : cases) EXPECT_EQ(ParseHttpDate(c.value), c.expected) << c.value;
}

// The rows mark out the strict form: only the fixdate layout, two-digit day, single spaces, GMT as
// the zone, real calendar days, years 2000 to 2100, and a weekday that matches the date.
TEST(ParseHttpDateTest, RejectsObsoleteFormsAndFieldsOutOfRange) {
  const char* const rejected[] = {
      "Monday, 07-Dec-26 01:23:45 GMT",  // RFC 850
      "Mon Dec  7 01:23:45 2026",        // asctime
      "Tue, 32 Dec 2026 01:23:45 GMT",   // day past the month
      "Sun, 00 Dec 2026 01:23:45 GMT",
      "Mon, 29 Feb 2027 01:23:45 GMT",  // no leap day that year
      "Thu, 31 Apr 2026 01:23:45 GMT",
      "Mon, 07 Dec 2026 24:00:00 GMT",
      "Mon, 07 Dec 2026 01:60:45 GMT",
      "Mon, 07 Dec 2026 01:23:60 GMT",
      "Fri, 31 Dec 1999 23:59:59 GMT",  // years no real server clock shows
      "Sat, 01 Jan 2101 00:00:00 GMT",
      "Tue, 07 Dec 2026 01:23:45 GMT",  // the weekday does not fit the date
      "Mon, 07 Dez 2026 01:23:45 GMT",
      "Mon, 07 Dec 2026 01:23:45 UTC",
      "Mon, 07 Dec 2026 01:23:45 +0000",
      "Mon, 07 Dec 2026 01:23:45 GMT ",
      "Mon, 7 Dec 2026 01:23:45 GMT",
      "Mon, +7 Dec 2026 01:23:45 GMT",
      "Mon, 07 Dec 2026 1:23:45  GMT",
      "Mon, 07 Dec 2026 01-23-45 GMT",
      "Mon 07 Dec 2026 01:23:45 GMT",
      "Mon,\t07 Dec 2026 01:23:45 GMT",
      "Mon, 07 Dec 2026 01:23:45 GM",
      "Mon, 07 Dec 2026",
      "",
      "Xyz, 07 Dec 2026 01:23:45 GMT",
      "Mon, 07 Dec 20x6 01:23:45 GMT",
  };
  for (const char* value : rejected) EXPECT_EQ(ParseHttpDate(value), std::nullopt) << value;
  // The same good value with a NUL byte as its thirtieth character: the parse must look at the
  // view's whole length, not stop at the NUL as a C string would.
  EXPECT_EQ(ParseHttpDate(std::string_view("Mon, 07 Dec 2026 01:23:45 GMT\0", 30)), std::nullopt);
}

// A header block and the Date value found in it, nullopt when no line counts.
struct HeaderCase {
  const char* block;
  std::optional<std::string_view> expected;
};

// The rows show the rules: the name in any case, spaces and tabs trimmed from the value, bare LF
// line ends taken, the first Date line wins, and an empty value gives an empty string, not
// nothing. A line without its line end, one after the blank line, another header name, or a block
// that does not open with an HTTP status line gives nothing.
TEST(DateHeaderValueTest, FindsTheFirstCompleteDateLineOfTheHeaderBlock) {
  const HeaderCase cases[] = {
      {"HTTP/1.1 200 OK\r\nServer: x\r\nDate: Mon, 07 Dec 2026 01:23:45 GMT\r\n\r\n",
       "Mon, 07 Dec 2026 01:23:45 GMT"},
      {"HTTP/1.0 302 Found\r\ndate: Mon, 07 Dec 2026 01:23:45 GMT\r\n\r\n", "Mon, 07 Dec 2026 01:23:45 GMT"},
      {"HTTP/1.1 200 OK\r\nDATE:\t Mon, 07 Dec 2026 01:23:45 GMT \t\r\n\r\n",
       "Mon, 07 Dec 2026 01:23:45 GMT"},
      {"HTTP/1.1 200 OK\nDate: Mon, 07 Dec 2026 01:23:45 GMT\n\n", "Mon, 07 Dec 2026 01:23:45 GMT"},
      {"HTTP/1.1 200 OK\r\nDate: one\r\nDate: two\r\n\r\n", "one"},
      {"HTTP/1.1 200 OK\r\nDate:\r\n\r\n", ""},
      // Cut off before its line end: the value may be cut too.
      {"HTTP/1.1 200 OK\r\nDate: Mon, 07 Dec 2026 01:23:45 GMT", std::nullopt},
      {"HTTP/1.1 200 OK\r\nServer: x\r\n\r\nDate: Mon, 07 Dec 2026 01:23:45 GMT\r\n", std::nullopt},
      {"HTTP/1.1 200 OK\r\nX-Date: Mon, 07 Dec 2026 01:23:45 GMT\r\nDate : x\r\n\r\n", std::nullopt},
      {"Date: Mon, 07 Dec 2026 01:23:45 GMT\r\n\r\n", std::nullopt},
      {"SSH-2.0-OpenSSH\r\nDate: Mon, 07 Dec 2026 01:23:45 GMT\r\n\r\n", std::nullopt},
      {"HTTP/1.1 200 OK", std::nullopt},
      {"", std::nullopt},
  };
  // Streaming the block names the failing row.
  for (const HeaderCase& c : cases) EXPECT_EQ(DateHeaderValue(c.block), c.expected) << c.block;
}

TEST(ReplyHeadersTest, HeaderBlockSplitOverManyPiecesIsCompleteAtItsBlankLine) {
  const std::string reply = "HTTP/1.1 200 OK\r\nDate: Mon, 07 Dec 2026 01:23:45 GMT\r\n\r\nbody";
  ReplyHeaders headers;
  // The loop stops as soon as the block is complete, so the body bytes are never appended.
  for (size_t i = 0; i < reply.size() && !headers.Complete(); ++i) headers.Append(reply.substr(i, 1));
  EXPECT_TRUE(headers.Complete());
  // Received keeps the reply up to and including the blank line's CRLF.
  EXPECT_EQ(headers.Received(), reply.substr(0, reply.find("body")));
  EXPECT_EQ(DateHeaderValue(headers.Received()), "Mon, 07 Dec 2026 01:23:45 GMT");
}

// The blank line's CR and LF arrive in different pieces, so the end search must look back into
// bytes from an earlier Append.
TEST(ReplyHeadersTest, BlankLineSplitBetweenTwoPieces) {
  ReplyHeaders headers;
  headers.Append("HTTP/1.1 200 OK\r\nDate: x\r\n\r");
  EXPECT_FALSE(headers.Complete());
  headers.Append("\nrest");
  EXPECT_TRUE(headers.Complete());
}

TEST(ReplyHeadersTest, BlockLargerThanTheLimitIsCutAndADateBeyondItIsNotSeen) {
  ReplyHeaders headers;
  headers.Append("HTTP/1.1 200 OK\r\n");
  // Each filler line is 10 + 990 + 2 = 1002 bytes; the loop runs until the limit itself makes the
  // block count as complete.
  const std::string filler = "X-Filler: " + std::string(990, 'a') + "\r\n";
  while (!headers.Complete()) headers.Append(filler);
  headers.Append("Date: Mon, 07 Dec 2026 01:23:45 GMT\r\n\r\n");
  // Received stops at exactly the limit, and the later Append is dropped, so its Date line is not
  // seen.
  EXPECT_EQ(headers.Received().size(), kMaxReplyHeaderBytes);
  EXPECT_EQ(DateHeaderValue(headers.Received()), std::nullopt);
}

// The rows test the leap day of 2000, which is divisible by 400, and March 2100, which follows a
// February with no leap day.
TEST(SecondsSinceEpochTest, CountsLeapDaysAndCenturies) {
  const struct {
    UtcTime time;
    int64_t seconds;
  } cases[] = {
      {{1970, 1, 1, 0, 0, 0}, 0},
      {{2000, 2, 29, 23, 59, 59}, 951868799},
      {{2026, 12, 7, 1, 23, 45}, 1796606625},
      {{2100, 3, 1, 0, 0, 0}, 4107542400},
  };
  // Streaming the expected seconds names the failing row.
  for (const auto& row : cases) EXPECT_EQ(SecondsSinceEpoch(row.time), row.seconds) << row.seconds;
}

}  // namespace
}  // namespace tockle
