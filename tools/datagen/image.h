#pragma once
// A picture in memory: rows from the top, each pixel a 0xRRGGBB colour or kTransparent.

#include <cstdint>
#include <vector>

namespace datagen {

// A pixel that shows what lies behind the picture: no 0xRRGGBB colour has this value. Only
// the icon may hold it; the game's BMP pictures have no transparency.
inline constexpr std::uint32_t kTransparent = 0xFF000000;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row after row, from the top left

  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

bool has_transparency(const Image& image);

// Each pixel becomes a block of scale × scale pixels, without smoothing.
Image enlarge(const Image& image, int scale);

}  // namespace datagen
