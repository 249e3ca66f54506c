#pragma once
// Uncompressed 24-bit BMP files: a BITMAPINFOHEADER, rows from the bottom up, each row padded
// to a multiple of four bytes, pixels in blue, green, red order.

#include <string>

#include "datagen/image.h"

namespace datagen {

std::string bmp_file(const Image& image);

}  // namespace datagen
