// Feeds arbitrary bytes to the game's reading of a BMP picture: Qt's decoder called as the game
// calls it, the limit on the picture's size and the conversion to the format drawn.
#include <QImage>
#include <QtGlobal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "qt/picture_files.h"

namespace {

// Qt's warnings about damaged files say nothing the fuzzer needs, and cost time.
void drop_message(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qInstallMessageHandler(drop_message);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QImage picture =
      qt::decode_picture(std::string(reinterpret_cast<const char*>(data), size), "bmp");
  if (picture.isNull()) return 0;
  if (picture.width() > qt::kMaxPictureSide || picture.height() > qt::kMaxPictureSide) {
    std::abort();
  }
  if (picture.format() != QImage::Format_RGB32 &&
      picture.format() != QImage::Format_ARGB32_Premultiplied) {
    std::abort();
  }
  return 0;
}
