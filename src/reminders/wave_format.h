// The sound format a wave file declares, read from its first bytes, so that a file
// whose header looks right but which cannot be played is told apart before playing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tockle {

// How much of a file to read: the format and the start of the sound data lie
// within it in every ordinary wave file.
constexpr std::size_t kWaveHeadBytes = 65536;

struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSecond = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  // The whole "fmt " chunk as the file holds it, for the player to judge.
  std::string chunk;
};

// None unless the bytes start a RIFF WAVE file with a format chunk of sensible
// numbers followed by a data chunk.
std::optional<WaveFormat> ReadWaveFormat(std::string_view head);

}  // namespace tockle
