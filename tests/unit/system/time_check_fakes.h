// Test doubles for the clock check's seams: scripted servers, connectivity and waits,
// and a computer clock that only records.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "system/time_check_seams.h"

namespace tockle::test {

// What one scripted server does with a connection.
struct ScriptedReply {
  bool refuses = false;
  bool sendFails = false;
  std::vector<std::string> pieces = {};
  // After the pieces: the server closes (0), or the receive fails (time-out, error).
  bool endsInFailure = false;
};

class ScriptedConnection : public TcpConnection {
 public:
  ScriptedConnection(const ScriptedReply& reply, std::vector<std::chrono::milliseconds>& receiveTimeouts)
      : reply_(reply), receiveTimeouts_(receiveTimeouts) {}

  bool SendAll(std::string_view bytes) override {
    sent += bytes;
    return !reply_.sendFails;
  }

  std::optional<size_t> Receive(std::span<char> buffer, std::chrono::milliseconds timeout) override {
    receiveTimeouts_.push_back(timeout);
    if (next_ == reply_.pieces.size()) return reply_.endsInFailure ? std::nullopt : std::optional<size_t>(0);
    const std::string& piece = reply_.pieces[next_++];
    const size_t count = std::min(piece.size(), buffer.size());
    std::memcpy(buffer.data(), piece.data(), count);
    return count;
  }

  std::string sent;

 private:
  const ScriptedReply& reply_;
  std::vector<std::chrono::milliseconds>& receiveTimeouts_;
  size_t next_ = 0;
};

class ScriptedConnector : public TcpConnector {
 public:
  std::map<std::string, ScriptedReply> replies;
  std::vector<std::string> hostsAsked;
  std::vector<std::chrono::milliseconds> connectTimeouts;
  std::vector<std::chrono::milliseconds> receiveTimeouts;

  std::unique_ptr<TcpConnection> Connect(const TimeServer& server, std::chrono::milliseconds timeout,
                                         const Waiter&) override {
    hostsAsked.push_back(server.host);
    connectTimeouts.push_back(timeout);
    const auto found = replies.find(server.host);
    if (found == replies.end() || found->second.refuses) return nullptr;
    return std::make_unique<ScriptedConnection>(found->second, receiveTimeouts);
  }
};

// Offline for a number of questions, then online; thread-safe, for the thread tests too.
class CountingConnectivity : public ConnectivityProbe {
 public:
  explicit CountingConnectivity(int offlineAnswers) : offlineAnswers_(offlineAnswers) {}
  bool Online() override { return ++questions > offlineAnswers_; }

  std::atomic<int> questions = 0;

 private:
  const int offlineAnswers_;
};

// Returns at once and records how long it was asked to wait; says stop after a number of waits.
class RecordingWaiter : public Waiter {
 public:
  explicit RecordingWaiter(size_t waitsBeforeStop = SIZE_MAX) : waitsBeforeStop_(waitsBeforeStop) {}

  bool Wait(std::chrono::milliseconds duration) override {
    waits.push_back(duration);
    return !StopRequested();
  }
  bool StopRequested() const override { return waits.size() >= waitsBeforeStop_; }

  std::vector<std::chrono::milliseconds> waits;

 private:
  const size_t waitsBeforeStop_;
};

// A computer clock that only records what it is set to: it reads a fixed UTC time, gives
// steady readings from a script (the last one repeats), and may refuse to be set.
class FakeComputerClock : public ComputerClock {
 public:
  explicit FakeComputerClock(int64_t utcMs = 0, std::vector<int64_t> steadyReadings = {0},
                             bool refuses = false)
      : utcMs_(utcMs), steadyReadings_(std::move(steadyReadings)), refuses_(refuses) {}

  int64_t UtcMilliseconds() override { return utcMs_; }
  int64_t SteadyMilliseconds() override {
    const std::lock_guard lock(mutex_);
    const int64_t reading = steadyReadings_[std::min(nextReading_, steadyReadings_.size() - 1)];
    ++nextReading_;
    return reading;
  }
  bool SetUtc(const UtcTime& time) override {
    const std::lock_guard lock(mutex_);
    times_.push_back(time);
    return !refuses_;
  }
  // Every time it was asked to take, refused or not.
  std::vector<UtcTime> Times() const {
    const std::lock_guard lock(mutex_);
    return times_;
  }

 private:
  const int64_t utcMs_;
  const std::vector<int64_t> steadyReadings_;
  const bool refuses_;
  mutable std::mutex mutex_;
  size_t nextReading_ = 0;
  std::vector<UtcTime> times_;
};

}  // namespace tockle::test
