// A window that only has to exist: the owner and message target of tests that need a handle.
#pragma once

#include "forms/form_win.h"

namespace tockle::test {

inline FormSpec TinyPopupSpec(const wchar_t* className) {
  FormSpec spec;
  spec.className = className;
  spec.style = WS_POPUP;
  spec.width = 10;
  spec.height = 10;
  return spec;
}

}  // namespace tockle::test
