// What an editor's name box may hold: no more than the data file stores, and in
// a GBK file nothing GBK cannot write.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ini_document.h"

namespace tockle {

// Line breaks become spaces and spaces at either end go: the data file's lines
// are trimmed, so the name would come back without them.
std::u16string StorableName(std::u16string_view typed);

// The typed text cut to what a name stores (kNameBytes, counted as GBK does).
std::u16string_view NameThatFits(std::u16string_view typed);

// The refusal to show when the file cannot hold the name, naming the character.
std::optional<std::u16string> NameRefusal(std::u16string_view name, FileEncoding encoding);

}  // namespace tockle
