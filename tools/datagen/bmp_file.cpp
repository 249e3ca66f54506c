#include "datagen/bmp_file.h"
#include "datagen/little_endian.h"

#include <cstdint>

namespace datagen {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dots per inch

}  // namespace

std::string bmp_file(const Image& image) {
  auto width = static_cast<std::uint32_t>(image.width);
  auto height = static_cast<std::uint32_t>(image.height);
  std::uint32_t row_size = (width * 3 + 3) / 4 * 4;
  std::uint32_t pixel_bytes = row_size * height;
  std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize;

  std::string out;
  out += "BM";
  put32(out, offset + pixel_bytes);
  put32(out, 0);  // reserved
  put32(out, offset);

  put32(out, kInfoHeaderSize);
  put32(out, width);
  put32(out, height);  // positive: rows stored from the bottom up
  put16(out, 1);       // planes
  put16(out, 24);      // bits per pixel
  put32(out, 0);       // BI_RGB, no compression
  put32(out, pixel_bytes);
  put32(out, kPixelsPerMetre);
  put32(out, kPixelsPerMetre);
  put32(out, 0);  // colours used: none, no palette
  put32(out, 0);  // important colours: all

  for (int y = image.height - 1; y >= 0; --y) {
    std::size_t row_start = out.size();
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t rgb = image.at(x, y);
      out += static_cast<char>(rgb & 0xFF);
      out += static_cast<char>((rgb >> 8) & 0xFF);
      out += static_cast<char>((rgb >> 16) & 0xFF);
    }
    out.append(row_start + row_size - out.size(), '\0');
  }
  return out;
}

}  // namespace datagen
