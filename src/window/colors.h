#pragma once
// The colours of the main window, 0x00BBGGRR (red in the low byte), one name per value.

#include "toolkit/types.h"

namespace window::colors {

constexpr toolkit::Color kBlack = 0x000000;
constexpr toolkit::Color kWhite = 0xFFFFFF;
constexpr toolkit::Color kRed = 0x0000FF;
constexpr toolkit::Color kYellow = 0x00FFFF;
constexpr toolkit::Color kBlue = 0xFF0000;
constexpr toolkit::Color kFuchsia = 0xFF00FF;
constexpr toolkit::Color kAqua = 0xFFFF00;
// Green on black: the status text, while the player is not weak.
constexpr toolkit::Color kStatusText = 0xD1FE01;
// Dark teal on white: the message lines.
constexpr toolkit::Color kMessageText = 0x58583A;
// The HP bar: yellow-orange filled part, dark red empty part.
constexpr toolkit::Color kGaugeFilled = 0x00D2FF;
constexpr toolkit::Color kGaugeEmpty = 0x000088;
// Brown behind the stones, pink behind the money with light yellow text, light pink behind the
// rank.
constexpr toolkit::Color kStonesBack = 0x804000;
constexpr toolkit::Color kGoldBack = 0x9D0AF5;
constexpr toolkit::Color kGoldText = 0x80FFFF;
constexpr toolkit::Color kRankBack = 0xFE81EE;
// The title box: dark blue behind everything, light blue behind the credit line, mint subtitle.
constexpr toolkit::Color kTitleBack = 0x633001;
constexpr toolkit::Color kCreditBack = 0xC08000;
constexpr toolkit::Color kSubtitleText = 0xD9FE29;

}  // namespace window::colors
