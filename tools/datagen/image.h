#pragma once
// A picture in memory: rows from the top, each pixel a 0xRRGGBB colour.

#include <cstdint>
#include <vector>

namespace datagen {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // row after row, from the top left

  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Each pixel becomes a block of scale × scale pixels, without smoothing.
Image enlarge(const Image& image, int scale);

}  // namespace datagen
