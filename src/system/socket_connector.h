// TCP connections through the system's sockets for the clock check: every wait on a
// socket has a time-out and looks at the stop request between short slices.
#pragma once

#include <memory>

#include "system/time_check_seams.h"

namespace tockle {

std::unique_ptr<TcpConnector> MakeSocketConnector();

}  // namespace tockle
