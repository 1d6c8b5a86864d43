// Installing thread hooks for a form.
#include "forms/window_hooks_win.h"

namespace tockle {

bool WindowHooks::AddThreadHook(int hookId, HOOKPROC procedure) {
  if (hooks_.size() >= kMaxHooks) return false;
  HHOOK hook = SetWindowsHookExW(hookId, procedure, nullptr, GetCurrentThreadId());
  if (!hook) return false;
  hooks_.emplace_back(hook);
  return true;
}

}  // namespace tockle
