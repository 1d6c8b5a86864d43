// Field names from the editors' labels.
#include "editors/field_names.h"

namespace tockle {

std::u16string FieldNameOfLabel(std::u16string_view label) {
  while (!label.empty() && (label.back() == u'：' || label.back() == u':' || label.back() == u' '))
    label.remove_suffix(1);
  return std::u16string(label);
}

}  // namespace tockle
