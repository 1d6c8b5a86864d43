// The keys of the data file's settings section, named here and nowhere else,
// each with a read and a write of the type it holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/data_file.h"

namespace tockle {

// The GBK names of the settings section and of option `index`'s key ("0" to "7").
std::string SettingsSection();
std::string OptionKey(int index);

// An option's whole text, state digit and label; `fallback` when the key is missing.
std::string ReadOptionText(const DataFileSnapshot& file, int index, std::string_view fallback);
void WriteOptionText(DataFile& file, int index, std::string_view text);

// "显示": whether the main window was last shown; a missing key counts as shown.
bool ReadWindowShown(const DataFileSnapshot& file);
void WriteWindowShown(DataFile& file, bool shown);

// "区域": the page last chosen, as stored (the caller keeps it within the pages).
int32_t ReadLastPage(const DataFileSnapshot& file);
void WriteLastPage(DataFile& file, int32_t page);

// "秒表": the running stopwatch's start mark, 0 while it is stopped.
bool ReadStopwatchRunning(const DataFileSnapshot& file);
void WriteStopwatchMark(DataFile& file, uint32_t startMark);

// "X", "Y" and "H": where the user last dragged the main window, in screen pixels.
enum class PlacementKey { kLeft, kTop, kHeight };
int32_t ReadPlacement(const DataFileSnapshot& file, PlacementKey key, int32_t fallback);
void WritePlacement(DataFile& file, int32_t left, int32_t top, int32_t height);

}  // namespace tockle
