#pragma once
// PNG files: 8-bit RGBA (colour type 6), every row unfiltered, the pixels deflated by zlib.
// Transparent pixels are written with alpha 0, every other with alpha 255.

#include <string>

#include "datagen/image.h"

namespace datagen {

std::string png_file(const Image& image);

}  // namespace datagen
