#pragma once
// Picture files: those the game loads by name, and those stored with the program.

#include <QImage>
#include <filesystem>
#include <string>

namespace qt {

// Reads a picture file in the format its extension names (bmp or ico, in any case); a null
// image when the file cannot be read or has another extension.
QImage read_picture_file(const std::filesystem::path& file);

// The picture stored with the program under the name: <base>/ui/<name>.bmp; a null image when
// the name is empty or the file is missing.
QImage stored_picture(const std::filesystem::path& base_dir, const std::string& name);

// A button's glyph: the picture with every pixel of its bottom-left pixel's colour transparent.
QImage glyph_with_transparency(const QImage& picture);

}  // namespace qt
