// What a screen reader learns of a window through MSAA: the object Windows hands out for
// it (AccessibleObjectFromWindow), asked for its name, description and role.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

#include "core/win_handles_win.h"

namespace tockle::test {

struct AccessibleFacts {
  bool found = false;
  std::wstring name;
  std::wstring description;
  LONG role = 0;
  LONG childCount = 0;
};

inline std::wstring TakeText(BSTR text) {
  std::wstring taken = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
  SysFreeString(text);
  return taken;
}

inline AccessibleFacts ReadAccessible(HWND window, LONG objectId = OBJID_CLIENT) {
  AccessibleFacts facts;
  ComPtr<IAccessible> object;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(objectId), __uuidof(IAccessible),
                                        object.OutPointer())) ||
      !object)
    return facts;
  facts.found = true;
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if (object->get_accName(self, &text) == S_OK) facts.name = TakeText(text);
  text = nullptr;
  if (object->get_accDescription(self, &text) == S_OK) facts.description = TakeText(text);
  VARIANT role{};
  if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) facts.role = role.lVal;
  object->get_accChildCount(&facts.childCount);
  return facts;
}

}  // namespace tockle::test
