// Time from the clock check's start to the clock being set, through real sockets against
// servers on 127.0.0.1 (the clock only counts its settings): two that agree, with the whole
// reply in one piece, with replies sent byte by byte, and after a closed port and a silent server.
#include <benchmark/benchmark.h>

#include "system/loopback_server.h"
#include "system/socket_connector.h"
#include "system/stop_signal.h"
#include "system/time_check.h"

namespace tockle {
namespace {

using std::chrono::milliseconds;
using test::LoopbackServer;
using test::ServerManner;

constexpr char kLoopback[] = "127.0.0.1";
const std::string kDatedReply =
    "HTTP/1.1 200 OK\r\nServer: t\r\nDate: Mon, 07 Dec 2026 01:23:45 GMT\r\n\r\n<html>";
// No first wait and online at once: what is left is the fetch, the parse and the setting.
const TimeCheckTimings kNoWaits{milliseconds(0), milliseconds(0), milliseconds(10000), milliseconds(10000)};

class AlwaysOnline final : public ConnectivityProbe {
 public:
  bool Online() override { return true; }
};

// Stands in 1970, so the servers' time is always far enough off to be set.
class CountingClock final : public ComputerClock {
 public:
  int64_t UtcMilliseconds() override { return 0; }
  int64_t SteadyMilliseconds() override { return 0; }
  bool SetUtc(const UtcTime&) override {
    ++sets;
    return true;
  }
  int sets = 0;
};

void RunChecks(benchmark::State& state, const TimeCheckPlan& plan) {
  AlwaysOnline online;
  const std::unique_ptr<TcpConnector> connector = MakeSocketConnector();
  CountingClock setter;
  StopSignal waiter;
  for (auto _ : state) {
    if (RunTimeCheck(plan, {online, *connector, setter, waiter}).outcome != TimeCheckOutcome::kClockSet) {
      state.SkipWithError("the clock was not set");
      return;
    }
  }
  state.counters["sets"] = setter.sets;
}

void BM_TimeCheckToClockSet_WholeReply(benchmark::State& state) {
  LoopbackServer server(ServerManner::kWholeReply, kDatedReply);
  RunChecks(state, {{{kLoopback, server.Port()}, {kLoopback, server.Port()}}, kNoWaits});
}
BENCHMARK(BM_TimeCheckToClockSet_WholeReply)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TimeCheckToClockSet_ByteByByte(benchmark::State& state) {
  LoopbackServer server(ServerManner::kByteByByte, kDatedReply);
  RunChecks(state, {{{kLoopback, server.Port()}, {kLoopback, server.Port()}}, kNoWaits});
}
BENCHMARK(BM_TimeCheckToClockSet_ByteByByte)->Unit(benchmark::kMillisecond)->UseRealTime();

// The silent server costs its reply time-out, shortened here to 200 ms.
void BM_TimeCheckToClockSet_AfterDeadServers(benchmark::State& state) {
  LoopbackServer silent(ServerManner::kSilent);
  LoopbackServer dated(ServerManner::kWholeReply, kDatedReply);
  TimeCheckTimings timings = kNoWaits;
  timings.replyTimeout = milliseconds(200);
  RunChecks(state, {{{kLoopback, LoopbackServer::ClosedPort()},
                     {kLoopback, silent.Port()},
                     {kLoopback, dated.Port()},
                     {kLoopback, dated.Port()}},
                    timings});
}
BENCHMARK(BM_TimeCheckToClockSet_AfterDeadServers)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);

}  // namespace
}  // namespace tockle
