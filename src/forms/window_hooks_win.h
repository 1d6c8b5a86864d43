// The hook component: up to 16 Windows hooks owned by a form, removed with it.
#pragma once

#include <windows.h>

#include <vector>

#include "core/win_handles_win.h"

namespace tockle {

class WindowHooks {
 public:
  static constexpr std::size_t kMaxHooks = 16;

  // A hook on the calling thread; false when the component is full or Windows refuses.
  bool AddThreadHook(int hookId, HOOKPROC procedure);
  void RemoveAll() { hooks_.clear(); }

 private:
  std::vector<UniqueHook> hooks_;
};

}  // namespace tockle
