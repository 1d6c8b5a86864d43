// The clock check's sequence, the same on every platform; the system's part is behind
// the seams.
#include "system/time_check.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "system/http_reply.h"

namespace tockle {

namespace {

// Size of each Receive call; the reply is built up chunk by chunk until ReplyHeaders reports its
// header block complete.
constexpr size_t kReceiveChunkBytes = 1024;

// One server's parsed time, with the steady count read when it was parsed, so answers fetched
// seconds apart can be compared without trusting the computer's UTC clock.
struct ServerAnswer {
  UtcTime time;
  int64_t utcMs;
  int64_t steadyMs;
};

bool Agree(const ServerAnswer& earlier, const ServerAnswer& later) {
  // Server time elapsed minus steady time elapsed: utc 1,000,000 then 1,004,000 and steady 500
  // then 3,600 give 4,000 - 3,100 = 900, within 2,000, so they agree.
  const int64_t apart = (later.utcMs - earlier.utcMs) - (later.steadyMs - earlier.steadyMs);
  return std::llabs(apart) <= kClockToleranceMs;
}

TimeCheckResult SetClockFrom(const ServerAnswer& answer, ComputerClock& clock) {
  // Moves the answer forward by the steady time since it came. Answer 10,000,000 at steady 200,
  // now steady 700, gives 10,000,500; against a UTC reading of 9,997,000 the offset is 3,500 ms, 3
  // s. The division truncates toward zero, so -1,500 ms gives 0.
  const int64_t serversNowMs = answer.utcMs + (clock.SteadyMilliseconds() - answer.steadyMs);
  const int64_t offsetMs = serversNowMs - clock.UtcMilliseconds();
  const int64_t offsetSeconds = offsetMs / 1000;
  // The offset is still reported when the clock is left alone.
  if (std::llabs(offsetMs) <= kClockToleranceMs) return {TimeCheckOutcome::kClockRight, offsetSeconds};
  if (!clock.SetUtc(answer.time)) return {TimeCheckOutcome::kClockRefused, offsetSeconds};
  return {TimeCheckOutcome::kClockSet, offsetSeconds};
}

void AppendAmount(std::u16string& text, int64_t amount, std::u16string_view unit) {
  // Zero parts are skipped, so 3,601 seconds yields an hours part and a seconds part but no
  // minutes.
  if (amount == 0) return;
  for (char c : std::to_string(amount)) text += static_cast<char16_t>(c);
  text += unit;
}

}  // namespace

std::vector<TimeServer> DefaultTimeServers() { return {{"www.baidu.com"}, {"www.qq.com"}, {"www.163.com"}}; }

std::string FetchReplyHeaders(const TimeServer& server, const TimeCheckTimings& timings,
                              TcpConnector& connector, const Waiter& stop) {
  const std::unique_ptr<TcpConnection> connection = connector.Connect(server, timings.connectTimeout, stop);
  if (!connection || !connection->SendAll(DateRequestText(server.host))) return {};
  using Clock = std::chrono::steady_clock;
  // One deadline for the whole header block. Each Receive gets only what is left, rounded up, so a
  // remainder under a millisecond still gets 1 ms instead of 0.
  const Clock::time_point deadline = Clock::now() + timings.replyTimeout;
  ReplyHeaders reply;
  std::array<char, kReceiveChunkBytes> chunk;
  while (!reply.Complete()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    const std::optional<size_t> received = connection->Receive(chunk, left);
    // An error, a time-out or a stop (nothing) or a close (0) ends the read with whatever has
    // arrived.
    if (!received || *received == 0) break;
    reply.Append(std::string_view(chunk.data(), *received));
  }
  return reply.Received();
}

TimeCheckResult RunTimeCheck(const TimeCheckPlan& plan, const TimeCheckSeams& seams) {
  if (!seams.waiter.Wait(plan.timings.firstWait)) return {TimeCheckOutcome::kStopped};
  // Polls without limit, one step apart, until online or stopped.
  while (!seams.connectivity.Online()) {
    if (!seams.waiter.Wait(plan.timings.connectivityStep)) return {TimeCheckOutcome::kStopped};
  }
  std::vector<ServerAnswer> answers;
  for (const TimeServer& server : plan.servers) {
    const std::string headers = FetchReplyHeaders(server, plan.timings, seams.connector, seams.waiter);
    // A stop cuts the fetch short, so its partial bytes are not parsed as an answer.
    if (seams.waiter.StopRequested()) return {TimeCheckOutcome::kStopped};
    const std::optional<std::string_view> date = DateHeaderValue(headers);
    const std::optional<UtcTime> time = date ? ParseHttpDate(*date) : std::nullopt;
    if (!time) continue;
    const ServerAnswer answer{*time, SecondsSinceEpoch(*time) * 1000, seams.clock.SteadyMilliseconds()};
    // Each new answer is compared with every earlier one, and the first match sets the clock from
    // the newer answer. With servers A, B and C, where only A is wrong, B fails against A but C
    // agrees with B.
    const bool agreed = std::any_of(answers.begin(), answers.end(),
                                    [&](const ServerAnswer& earlier) { return Agree(earlier, answer); });
    if (agreed) return SetClockFrom(answer, seams.clock);
    answers.push_back(answer);
  }
  // A single answer can only end here, as kNoAgreement.
  return {answers.empty() ? TimeCheckOutcome::kNoServerAnswered : TimeCheckOutcome::kNoAgreement};
}

std::u16string ClockNotSetText(int64_t offsetSeconds) {
  // A positive offset means the servers are ahead, and it picks the first prefix. The parts come
  // from the magnitude: 90,061 s gives 1 day, 1 hour, 1 minute and 1 second.
  const int64_t seconds = std::llabs(offsetSeconds);
  std::u16string text = offsetSeconds > 0 ? u"电脑的时钟比网络时间慢了" : u"电脑的时钟比网络时间快了";
  AppendAmount(text, seconds / 86400, u"天");
  AppendAmount(text, seconds / 3600 % 24, u"小时");
  AppendAmount(text, seconds / 60 % 60, u"分");
  AppendAmount(text, seconds % 60, u"秒");
  text += u"，但Tockle没有修改系统时间的权限，未能校正。";
  return text;
}

}  // namespace tockle
