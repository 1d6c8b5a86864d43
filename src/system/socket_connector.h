// TCP connections through the system's sockets for the clock check: every wait on a
// socket has a time-out and looks at the stop request between short slices.
#pragma once

#include <chrono>
#include <memory>

#include "system/time_check_seams.h"

namespace tockle {

// How long quitting may have to wait for a thread that sits on a quiet socket.
constexpr std::chrono::milliseconds kSocketStopPollInterval{50};

std::unique_ptr<TcpConnector> MakeSocketConnector();

}  // namespace tockle
