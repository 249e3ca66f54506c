#pragma once
// The colours of the story window, 0x00BBGGRR (red in the low byte), one name per value.

#include "toolkit/types.h"

namespace story::colors {

constexpr toolkit::Color kBlack = 0x000000;
constexpr toolkit::Color kWhite = 0xFFFFFF;
// The story's text, green on black.
constexpr toolkit::Color kGreen = 0x00FF00;

}  // namespace story::colors
