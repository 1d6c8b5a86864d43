// The online clock check at start: wait, wait for connectivity, ask the servers in turn
// for their "Date:" header, and set the clock from the first that gives a real time.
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

enum class TimeCheckOutcome { kClockSet, kNoServerAnswered, kStopped };

// Large public web sites that answer a plain HTTP request on port 80.
std::vector<TimeServer> DefaultTimeServers();

// The bytes of the reply up to the end of its header block (or as much as arrived before
// the server closed, the limit or the time-out); empty when no connection was made.
std::string FetchReplyHeaders(const TimeServer& server, const TimeCheckTimings& timings,
                              TcpConnector& connector, const Waiter& stop);

struct TimeCheckSeams {
  ConnectivityProbe& connectivity;
  TcpConnector& connector;
  ClockSetter& clockSetter;
  Waiter& waiter;
};

TimeCheckOutcome RunTimeCheck(const TimeCheckPlan& plan, const TimeCheckSeams& seams);

}  // namespace tockle
