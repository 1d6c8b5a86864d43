// The execution state that keeps a woken computer from falling asleep again mid-ring.
#include "reminders/awake_hold_win.h"

#include <windows.h>

namespace tockle {

void ThreadExecutionState::RequireAwake(bool awake) {
  SetThreadExecutionState(awake ? ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED : ES_CONTINUOUS);
}

}  // namespace tockle
