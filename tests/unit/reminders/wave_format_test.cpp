// Reading the declared format of wave files, and refusing heads that only look right.
#include <gtest/gtest.h>

#include "reminders/wave_format.h"

namespace tockle {
namespace {

// Writes value as width bytes with the lowest first, so Little(8000, 2) gives 0x40 then 0x1F.
std::string Little(uint32_t value, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
  return bytes;
}

// Each chunk is its id, a four-byte body size, the body, and a pad byte when the body length is
// odd. The pad is not counted in the size, so "abc" declares 3 but takes 4 bytes.
std::string Chunk(std::string_view id, std::string_view body) {
  return std::string(id) + Little(static_cast<uint32_t>(body.size()), 4) + std::string(body) +
         (body.size() % 2 ? std::string(1, '\0') : std::string());
}

// 16-bit mono PCM at 8000 samples a second, or the given numbers.
std::string Format(uint16_t tag = 1, uint16_t channels = 1, uint32_t rate = 8000, uint16_t align = 2) {
  // The 16-byte format body: tag, channels, rate, bytes per second (rate * align), block align,
  // and a fixed 16 bits per sample.
  return Little(tag, 2) + Little(channels, 2) + Little(rate, 4) + Little(rate * align, 4) + Little(align, 2) +
         Little(16, 2);
}

std::string Riff(std::string_view chunks) {
  // The size field counts "WAVE" plus every chunk after it, which is where the + 4 comes from.
  return "RIFF" + Little(static_cast<uint32_t>(chunks.size() + 4), 4) + "WAVE" + std::string(chunks);
}

struct HeadCase {
  const char* label;
  std::string head;
  bool readable;
};

class WaveFormatTest : public testing::TestWithParam<HeadCase> {};

TEST_P(WaveFormatTest, ReadsOnlyAFormatFollowedBySoundData) {
  EXPECT_EQ(ReadWaveFormat(GetParam().head).has_value(), GetParam().readable);
}

// The format chunk must lie whole within the head (format_longer_than_the_file declares 400 bytes
// but holds 16), yet a chunk after it may run on past the head's end. Every case needs exactly one
// format chunk with channels and rate above zero, placed before the data chunk.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaveFormatTest,
    testing::Values(
        HeadCase{"plain_pcm", Riff(Chunk("fmt ", Format()) + Chunk("data", "\1\2")), true},
        HeadCase{"list_chunk_between",
                 Riff(Chunk("fmt ", Format()) + Chunk("LIST", "abc") + Chunk("data", "")), true},
        HeadCase{"data_chunk_beyond_the_head", Riff(Chunk("fmt ", Format())) + "LIST" + Little(900000, 4),
                 true},
        HeadCase{"not_riff", "RIFX" + Riff(Chunk("fmt ", Format()) + Chunk("data", "")).substr(4), false},
        HeadCase{"no_format", Riff(Chunk("data", "\1\2")), false},
        HeadCase{"data_before_format", Riff(Chunk("data", "") + Chunk("fmt ", Format())), false},
        HeadCase{"format_too_short", Riff(Chunk("fmt ", Format().substr(0, 12)) + Chunk("data", "")), false},
        HeadCase{"no_channels", Riff(Chunk("fmt ", Format(1, 0)) + Chunk("data", "")), false},
        HeadCase{"no_sample_rate", Riff(Chunk("fmt ", Format(1, 1, 0)) + Chunk("data", "")), false},
        HeadCase{"two_formats", Riff(Chunk("fmt ", Format()) + Chunk("fmt ", Format()) + Chunk("data", "")),
                 false},
        HeadCase{"format_longer_than_the_file", Riff("fmt " + Little(400, 4) + Format()), false},
        HeadCase{"header_alone", Riff(""), false}),
    [](const testing::TestParamInfo<HeadCase>& info) { return std::string(info.param.label); });

// chunk keeps only the format body, without its id and size, byte for byte; the 16 bits per sample
// come from the fixed field in Format.
TEST(WaveFormatTest, KeepsTheNumbersAndTheWholeChunk) {
  const std::optional<WaveFormat> format =
      ReadWaveFormat(Riff(Chunk("fmt ", Format(0x55, 2, 44100, 4)) + Chunk("data", "")));
  ASSERT_TRUE(format);
  EXPECT_EQ(format->formatTag, 0x55);
  EXPECT_EQ(format->channels, 2);
  EXPECT_EQ(format->samplesPerSecond, 44100u);
  EXPECT_EQ(format->blockAlign, 4);
  EXPECT_EQ(format->bitsPerSample, 16);
  EXPECT_EQ(format->chunk, Format(0x55, 2, 44100, 4));
}

}  // namespace
}  // namespace tockle
