// Header colours per page, fading and contrast.
#include "mainwindow/header_colors.h"

#include <array>

namespace tockle {
namespace {

// There is one colour per page index, and HeaderColor falls back to the first for any index
// outside 0 to 5.
constexpr std::array<Color, 6> kHeaderColors = {
    Rgb(106, 90, 205),  Rgb(0, 128, 0),    Rgb(0, 191, 255),
    Rgb(188, 143, 143), Rgb(107, 142, 35), Rgb(173, 216, 230),
};

constexpr uint32_t kBrightChannel = 128;
constexpr uint32_t kFadeStep = 50;

// Each channel moves 50 toward the middle, so 205 becomes 155 and 90 becomes 140, and results stay
// within 78 to 177.
uint32_t FadedChannel(uint32_t channel) {
  return channel >= kBrightChannel ? channel - kFadeStep : channel + kFadeStep;
}

int BrightChannels(Color color) {
  return (RedOf(color) >= kBrightChannel) + (GreenOf(color) >= kBrightChannel) +
         (BlueOf(color) >= kBrightChannel);
}

}  // namespace

Color HeaderColor(int page) {
  if (page < 0 || page >= static_cast<int>(kHeaderColors.size())) return kHeaderColors[0];
  return kHeaderColors[page];
}

Color FadedColor(Color color) {
  return Rgb(FadedChannel(RedOf(color)), FadedChannel(GreenOf(color)), FadedChannel(BlueOf(color)));
}

// Fewer than two channels at 128 or above counts as dark and gets white text; Rgb(0, 191, 255) has
// two, so it gets black.
Color ContrastingTextColor(Color background) { return BrightChannels(background) < 2 ? kWhite : kBlack; }

}  // namespace tockle
