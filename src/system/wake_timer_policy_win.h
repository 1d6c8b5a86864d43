// What the active power plan says about timers that wake the computer.
#pragma once

#include <optional>

namespace tockle {

// For the power source in use (mains or battery): true when an application's timer may
// wake the computer, false when the plan forbids it, none when Windows cannot say.
std::optional<bool> PowerPlanAllowsWakeTimers();

}  // namespace tockle
