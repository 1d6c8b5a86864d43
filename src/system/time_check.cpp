// The clock check's sequence, the same on every platform; the system's part is behind
// the seams.
#include "system/time_check.h"

#include <array>

#include "system/http_reply.h"

namespace tockle {

namespace {

constexpr size_t kReceiveChunkBytes = 1024;

}  // namespace

std::vector<TimeServer> DefaultTimeServers() { return {{"www.baidu.com"}, {"www.qq.com"}, {"www.163.com"}}; }

std::string FetchReplyHeaders(const TimeServer& server, const TimeCheckTimings& timings,
                              TcpConnector& connector, const Waiter& stop) {
  const std::unique_ptr<TcpConnection> connection = connector.Connect(server, timings.connectTimeout, stop);
  if (!connection || !connection->SendAll(DateRequestText(server.host))) return {};
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + timings.replyTimeout;
  ReplyHeaders reply;
  std::array<char, kReceiveChunkBytes> chunk;
  while (!reply.Complete()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    const std::optional<size_t> received = connection->Receive(chunk, left);
    if (!received || *received == 0) break;
    reply.Append(std::string_view(chunk.data(), *received));
  }
  return reply.Received();
}

TimeCheckOutcome RunTimeCheck(const TimeCheckPlan& plan, const TimeCheckSeams& seams) {
  if (!seams.waiter.Wait(plan.timings.firstWait)) return TimeCheckOutcome::kStopped;
  while (!seams.connectivity.Online()) {
    if (!seams.waiter.Wait(plan.timings.connectivityStep)) return TimeCheckOutcome::kStopped;
  }
  for (const TimeServer& server : plan.servers) {
    const std::string headers = FetchReplyHeaders(server, plan.timings, seams.connector, seams.waiter);
    if (seams.waiter.StopRequested()) return TimeCheckOutcome::kStopped;
    const std::optional<std::string_view> date = DateHeaderValue(headers);
    const std::optional<UtcTime> time = date ? ParseHttpDate(*date) : std::nullopt;
    if (!time) continue;
    seams.clockSetter.SetUtc(*time);
    return TimeCheckOutcome::kClockSet;
  }
  return TimeCheckOutcome::kNoServerAnswered;
}

}  // namespace tockle
