// The online clock check at start: wait, wait for connectivity, ask the servers in turn
// for their "Date:" header, and set the clock once two of them agree. One server alone,
// wrong or lying, never moves the clock.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "system/time_check_seams.h"

namespace tockle {

struct TimeCheckTimings {
  std::chrono::milliseconds firstWait{5000};
  std::chrono::milliseconds connectivityStep{5000};
  std::chrono::milliseconds connectTimeout{10000};
  // For the whole header block, so a server that trickles cannot hold the check.
  std::chrono::milliseconds replyTimeout{10000};
};

struct TimeCheckPlan {
  std::vector<TimeServer> servers;
  TimeCheckTimings timings;
};

// Two answers agree when they differ by the time that passed between them, give or take
// this; a computer clock as close as this to theirs is left alone.
constexpr int64_t kClockToleranceMs = 2000;

enum class TimeCheckOutcome {
  kClockSet,
  kClockRight,
  // The servers agreed and the clock is off, but the system would not set it.
  kClockRefused,
  kNoAgreement,
  kNoServerAnswered,
  kStopped,
};

struct TimeCheckResult {
  TimeCheckOutcome outcome = TimeCheckOutcome::kNoServerAnswered;
  // The servers' time minus the computer's, once they agreed.
  int64_t offsetSeconds = 0;
};

// Large public web sites that answer a plain HTTP request on port 80.
std::vector<TimeServer> DefaultTimeServers();

// The bytes of the reply up to the end of its header block (or as much as arrived before
// the server closed, the limit or the time-out); empty when no connection was made.
std::string FetchReplyHeaders(const TimeServer& server, const TimeCheckTimings& timings,
                              TcpConnector& connector, const Waiter& stop);

struct TimeCheckSeams {
  ConnectivityProbe& connectivity;
  TcpConnector& connector;
  ComputerClock& clock;
  Waiter& waiter;
};

TimeCheckResult RunTimeCheck(const TimeCheckPlan& plan, const TimeCheckSeams& seams);

// What the user is told, once, when the clock is off and could not be set.
std::u16string ClockNotSetText(int64_t offsetSeconds);

}  // namespace tockle
