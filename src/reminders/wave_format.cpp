// Walking the chunks of a RIFF WAVE file's head.
#include "reminders/wave_format.h"

namespace tockle {
namespace {

constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kFormatBytes = 16;

// Assembles `width` bytes as little-endian by walking from the last byte down and shifting the
// earlier ones in below it: bytes 0x10 0x27 with width 2 give 0x2710, that is 10000. The caller
// keeps `at + width` within `bytes`.
uint32_t ReadLittle(std::string_view bytes, std::size_t at, std::size_t width) {
  uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// The offsets are the standard format chunk's fields; bytes 8 to 11 are skipped. The size check
// above keeps the read at offset 14 in range, and a zero channel count, rate or block size rejects
// the chunk.
std::optional<WaveFormat> FormatOf(std::string_view chunk) {
  if (chunk.size() < kFormatBytes) return std::nullopt;
  WaveFormat format;
  format.formatTag = static_cast<uint16_t>(ReadLittle(chunk, 0, 2));
  format.channels = static_cast<uint16_t>(ReadLittle(chunk, 2, 2));
  format.samplesPerSecond = ReadLittle(chunk, 4, 4);
  format.blockAlign = static_cast<uint16_t>(ReadLittle(chunk, 12, 2));
  format.bitsPerSample = static_cast<uint16_t>(ReadLittle(chunk, 14, 2));
  if (format.channels == 0 || format.samplesPerSecond == 0 || format.blockAlign == 0) return std::nullopt;
  format.chunk = std::string(chunk);
  return format;
}

}  // namespace

std::optional<WaveFormat> ReadWaveFormat(std::string_view head) {
  if (head.size() < kRiffHeaderBytes || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE")
    return std::nullopt;
  std::optional<WaveFormat> format;
  std::size_t at = kRiffHeaderBytes;
  // The condition keeps the whole 8-byte chunk header within the head, so the size read below
  // stays in range.
  while (head.size() - at >= kChunkHeaderBytes) {
    const std::string_view id = head.substr(at, 4);
    const std::size_t size = ReadLittle(head, at + 4, 4);
    const std::size_t body = at + kChunkHeaderBytes;
    // A data chunk met before any format chunk gives none, since `format` is still empty.
    if (id == "data") return format;
    if (id == "fmt ") {
      // A second format chunk, or one whose body would run past the head, makes the file
      // unreadable.
      if (format || size > head.size() - body) return std::nullopt;
      format = FormatOf(head.substr(body, size));
      if (!format) return std::nullopt;
    }
    // Chunks are padded to an even size.
    const std::size_t next = body + size + (size & 1);
    // A long chunk of other data may hide the data chunk's header past the head.
    if (next >= head.size()) return format;
    at = next;
  }
  // Reached when fewer than 8 bytes remain at a chunk boundary, so no data chunk header was seen.
  return std::nullopt;
}

}  // namespace tockle
