#pragma once
// The picture area cg, 100 x 100 pixels, and the 10 x 10 pictures it shows enlarged tenfold from
// the holder bak.

#include "toolkit/types.h"

namespace window {

constexpr toolkit::Rect kWholePicture = {0, 0, 100, 100};
constexpr toolkit::Rect kPictureSource = {0, 0, 10, 10};

}  // namespace window
