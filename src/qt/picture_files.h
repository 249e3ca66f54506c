#pragma once
// Picture files: those the game loads by name, and those stored with the program.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

namespace qt {

// The widest and the tallest picture read: four times the main window, and far more than any
// picture of the game. A larger one would take its memory, and its time at every paint, for
// pixels that never show.
constexpr int kMaxPictureSide = 1024;

// Reads a picture file in the format its extension names (bmp or ico, in any case); a null
// image when the file cannot be read or has another extension.
QImage read_picture_file(const std::filesystem::path& file);

// Decodes the bytes of a picture file in the format ("bmp" or "ico"); a null image when they
// do not decode or the picture is wider or taller than kMaxPictureSide.
QImage decode_picture(const std::string& bytes, const QByteArray& format);

// The folder of the pictures built into the executable (the window's own: title logo, button
// glyphs, land icons), made from assets/ by the build.
inline const QString kStoredPictures = QStringLiteral(":/ui");

// The picture stored under the name in the folder: <pictures>/<name>.bmp; a null image when
// the name is empty or there is no such picture. While the game speaks English, the English
// edition's drawing comes first where there is one: <parent>/en/<folder>/<name>.bmp beside the
// folder (":/en/ui" for ":/ui").
QImage stored_picture(const QString& pictures, const std::string& name);

// The folder of the game's icon built into the executable, laid out as an icon theme
// (NxN/apps/zandoria.png for each size), made from assets/ by the build as the installed one.
inline const QString kStoredIcons = QStringLiteral(":/icons/hicolor");

// The game's icon with every size stored under the folder; empty when there is none.
QIcon stored_icon(const QString& icons = kStoredIcons);

// A button's glyph: the picture with every pixel of its bottom-left pixel's colour transparent.
QImage glyph_with_transparency(const QImage& picture);

}  // namespace qt
