// The edge between Windows and our code. Windows cannot carry a C++ exception through a
// window, hook or timer procedure or a thread entry: one that escaped would end the
// program without a word, or worse. Each such entry runs its body through GuardedCall,
// which turns a failure (a failed allocation included) into a refused call that is logged
// and heard, and the program carries on.
#pragma once

#include <exception>
#include <type_traits>

namespace tockle {

// Writes "Tockle: <where> failed: <what>" to the debugger output and sounds the error beep.
void ReportRefusedCall(const wchar_t* where, const char* what) noexcept;

// Runs `body`; when it throws, reports the failure and returns what `refused` gives.
template <typename Body, typename Refused>
auto GuardedCall(const wchar_t* where, Body&& body, Refused&& refused) noexcept -> decltype(body()) {
  try {
    return body();
  } catch (const std::exception& failure) {
    ReportRefusedCall(where, failure.what());
  } catch (...) {
    ReportRefusedCall(where, "an unknown exception");
  }
  try {
    return refused();
  } catch (...) {
    ReportRefusedCall(where, "its fallback as well");
  }
  if constexpr (!std::is_void_v<decltype(body())>) return {};
}

}  // namespace tockle
