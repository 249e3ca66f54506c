#pragma once
// Pixel art written as a character grid. A source holds header lines, the line "grid", then
// the rows of the picture, one character per cell:
//
//   # a comment
//   scale 2          each cell becomes 2 × 2 pixels (1 when left out)
//   o 8040c0         the character o stands for the colour 0x8040c0 (RRGGBB)
//   _ none           the character _ stands for a transparent cell
//   grid
//   ..oo..
//
// Characters come from the shared palette and the picture's own lines, which win over it.

#include <filesystem>
#include <map>

#include "datagen/image.h"

namespace datagen {

using Palette = std::map<char, std::uint32_t>;

// A palette file: lines "character RRGGBB" (or "character none"), blank lines and comments.
Palette read_palette(const std::filesystem::path& file);

// The picture of a pixel-art source, enlarged by its scale. Throws SourceError with the line
// of the fault: an unknown header word, a character without a colour, rows of unequal length.
Image read_pixel_art(const std::filesystem::path& file, const Palette& shared);

}  // namespace datagen
