#include "qt/picture_files.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <string>

#include "base/file_io.h"
#include "base/translation.h"

namespace qt {

namespace {

// The Qt image format of a file extension the game may load; empty for any other.
QByteArray format_of(const std::filesystem::path& file) {
  QString extension = QString::fromStdString(file.extension().string()).toLower();
  if (extension == QStringLiteral(".bmp")) return "bmp";
  if (extension == QStringLiteral(".ico")) return "ico";
  return {};
}

// The image in the format the controls draw; null stays null.
QImage as_drawn(const QImage& image) {
  if (image.isNull()) return {};
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

// The reader picks its handler by the format alone. Left to guess, it would load every image
// plug-in to ask each of them, with the libraries they need, on the way to the first frame.
void only_by_format(QImageReader& reader) {
  reader.setDecideFormatFromContent(false);
  reader.setAutoDetectImageFormat(false);
}

// True unless the size is wider or taller than kMaxPictureSide; an unknown size passes.
bool within_limit(QSize size) {
  return size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide;
}

}  // namespace

QImage read_picture_file(const std::filesystem::path& file) {
  QByteArray format = format_of(file);
  if (format.isEmpty()) return {};
  // Read by the path's own bytes: a folder name need not be valid text.
  std::string bytes;
  if (!base::read_file(file, bytes).ok) return {};
  return decode_picture(bytes, format);
}

QImage decode_picture(const std::string& bytes, const QByteArray& format) {
  QByteArray data = QByteArray::fromStdString(bytes);
  QBuffer buffer(&data);
  QImageReader reader(&buffer, format);
  only_by_format(reader);
  // The size in the file's header is checked before the pixels are read; the picture read is
  // checked again, for a format that does not tell its size beforehand.
  if (!within_limit(reader.size())) return {};
  QImage image = reader.read();
  if (!within_limit(image.size())) return {};
  return as_drawn(image);
}

QImage stored_picture(const QString& pictures, const std::string& name) {
  if (name.empty()) return {};
  const QString file = QStringLiteral("/") + QString::fromStdString(name) + QStringLiteral(".bmp");
  QString path = pictures + file;
  if (text::language() == text::Language::kEnglish) {
    const qsizetype last = pictures.lastIndexOf(QChar(u'/'));
    const QString english =
        pictures.left(last + 1) + QStringLiteral("en/") + pictures.mid(last + 1) + file;
    if (QFile::exists(english)) path = english;
  }
  QImageReader reader(path, "bmp");
  only_by_format(reader);
  return as_drawn(reader.read());
}

QIcon stored_icon(const QString& icons) {
  QIcon icon;
  QDirIterator sizes(icons, QDir::Dirs | QDir::NoDotAndDotDot);
  while (sizes.hasNext()) {
    QImageReader reader(sizes.next() + QStringLiteral("/apps/zandoria.png"), "png");
    only_by_format(reader);
    QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

QImage glyph_with_transparency(const QImage& picture) {
  if (picture.isNull()) return {};
  QImage glyph = picture.convertToFormat(QImage::Format_ARGB32);
  QRgb transparent = glyph.pixel(0, glyph.height() - 1);
  for (int y = 0; y < glyph.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(glyph.scanLine(y));
    for (int x = 0; x < glyph.width(); ++x) {
      if (row[x] == transparent) row[x] = qRgba(0, 0, 0, 0);
    }
  }
  return glyph;
}

}  // namespace qt
