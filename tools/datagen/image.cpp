/*
 * Finds transparent pixels by their exact value and enlarges pictures by repeating pixels.
 */
#include "datagen/image.h"

#include <algorithm>

namespace datagen {

bool has_transparency(const Image& image) {
  return std::find(image.pixels.begin(), image.pixels.end(), kTransparent) != image.pixels.end();
}

Image enlarge(const Image& image, int scale) {
  Image out{image.width * scale, image.height * scale, {}};
  out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
  for (int y = 0; y < out.height; ++y) {
    // Whole-number division picks the source pixel: at scale 3, columns 0 to 2 read column 0.
    for (int x = 0; x < out.width; ++x) out.pixels.push_back(image.at(x / scale, y / scale));
  }
  return out;
}

}  // namespace datagen
