// What a keyboard or a screen reader can reach on the main window: each item a
// page paints and reacts to, with the code a click on it gives, the text it
// shows and where it stands. One list serves the focus order and the
// accessibility tree alike.
#pragma once

#include <string>
#include <vector>

namespace tockle {

enum class ItemRole {
  kPageTab,
  kStaticText,
  kPushButton,
  kListItem,
  kCheckBox,
};

// Layout units (1/96 inch) in the client area, the scroll offset applied.
struct LayoutRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int Bottom() const { return y + height; }
  bool operator==(const LayoutRect&) const = default;
};

struct PageItem {
  int code = 0;  // the hit code a click on it gives; 0: it takes no focus and no click
  ItemRole role = ItemRole::kStaticText;
  std::u16string name;  // empty unless names were asked for
  bool checked = false;
  bool selected = false;
  // Drawn where the page does not scroll: never scrolled into view.
  bool fixed = false;
  LayoutRect rect;
};

// Whether a line's items carry their names: a focus mark needs only their places.
enum class ItemNames {
  kWithout,
  kWith,
};

using PageItems = std::vector<PageItem>;

}  // namespace tockle
