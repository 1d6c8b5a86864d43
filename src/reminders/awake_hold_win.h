// Keeps the computer and its screen awake while a reminder sounds: after a wake by
// timer Windows would otherwise put it back to sleep within minutes, unattended.
#pragma once

namespace tockle {

class ExecutionState {
 public:
  virtual ~ExecutionState() = default;
  // Asks Windows to keep the system and the display on, or lets them go.
  virtual void RequireAwake(bool awake) = 0;
};

// SetThreadExecutionState on the user-interface thread, where every reminder lives.
class ThreadExecutionState final : public ExecutionState {
 public:
  void RequireAwake(bool awake) override;
};

// Asks only on a change, so that a flash tick costs nothing.
class AwakeWhileSounding {
 public:
  explicit AwakeWhileSounding(ExecutionState& state) : state_(state) {}
  AwakeWhileSounding(const AwakeWhileSounding&) = delete;
  AwakeWhileSounding& operator=(const AwakeWhileSounding&) = delete;
  ~AwakeWhileSounding() { Follow(false); }

  void Follow(bool sounding) {
    if (sounding == held_) return;
    held_ = sounding;
    state_.RequireAwake(sounding);
  }

 private:
  ExecutionState& state_;
  bool held_ = false;
};

}  // namespace tockle
