#pragma once
// Plain values shared by every part of the toolkit layer.

#include <cstdint>
#include <string>

namespace toolkit {

// A colour as the game writes it: 0x00BBGGRR, red in the low byte.
using Color = std::uint32_t;

constexpr int red_of(Color c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int green_of(Color c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blue_of(Color c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

// Left, top, right, bottom in pixels; right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const Rect&) const = default;
};

// Position inside the parent (window client area or group box) and size.
struct Geometry {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Geometry&) const = default;
};

enum FontStyle : unsigned { regular = 0, bold = 1, italic = 2 };

// The face is a family name in UTF-8; height is the character height in pixels.
struct Font {
  std::string face = "ＭＳ Ｐゴシック";
  int height = 12;
  Color color = 0x000000;
  unsigned style = regular;
  bool operator==(const Font&) const = default;
};

}  // namespace toolkit
