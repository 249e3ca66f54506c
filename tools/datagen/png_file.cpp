/*
 * Encodes an image as a complete PNG file held in a string. The pixels are first laid out as raw
 * rows, then compressed as one block, and the result is wrapped in chunks behind the signature.
 * Chunk order matters: IHDR must come first and IEND last.
 */
#include "datagen/png_file.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

namespace datagen {
namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kBitDepth = 8;
constexpr int kColourTypeRgba = 6;
constexpr char kFilterNone = 0;

// Shifts from the top byte down, so 100 is written as 00 00 00 64 on any host.
void put32_big_endian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

// A chunk: its length, type and data, and the CRC-32 of its type and data.
void put_chunk(std::string& out, const char* type, const std::string& data) {
  put32_big_endian(out, static_cast<std::uint32_t>(data.size()));
  // Type and data are joined so that one CRC call covers both, while the length above counts the
  // data alone.
  std::string typed = std::string(type, 4) + data;
  out += typed;
  uLong crc =
      crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  put32_big_endian(out, static_cast<std::uint32_t>(crc));
}

// Every row as a filter byte followed by its pixels in red, green, blue, alpha order.
std::string scanlines(const Image& image) {
  // One filter byte and four bytes per pixel: a 2 × 2 image takes 2 * (1 + 4 * 2) = 18 bytes.
  std::string raw;
  raw.reserve(static_cast<std::size_t>(image.height) *
              (1 + 4 * static_cast<std::size_t>(image.width)));
  for (int y = 0; y < image.height; ++y) {
    raw += kFilterNone;
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t pixel = image.at(x, y);
      bool transparent = pixel == kTransparent;
      // The transparent marker is not a colour, so its bits are kept out of the colour bytes.
      std::uint32_t rgb = transparent ? 0 : pixel;
      raw += static_cast<char>((rgb >> 16) & 0xFF);
      raw += static_cast<char>((rgb >> 8) & 0xFF);
      raw += static_cast<char>(rgb & 0xFF);
      raw += static_cast<char>(transparent ? 0 : 0xFF);
    }
  }
  return raw;
}

std::string deflated(const std::string& raw) {
  // The size goes in as the room available, here zlib's upper bound for this input, and comes back
  // as the bytes really written; the resize below cuts off the unused tail.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string out(size, '\0');
  int result = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                         reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                         Z_BEST_COMPRESSION);
  if (result != Z_OK) throw std::runtime_error("zlib could not compress a picture");
  out.resize(size);
  return out;
}

}  // namespace

std::string png_file(const Image& image) {
  std::string header;
  put32_big_endian(header, static_cast<std::uint32_t>(image.width));
  put32_big_endian(header, static_cast<std::uint32_t>(image.height));
  header += static_cast<char>(kBitDepth);
  header += static_cast<char>(kColourTypeRgba);
  header += '\0';  // compression: deflate
  header += '\0';  // filter method: adaptive, each row with its own filter byte
  header += '\0';  // no interlace

  // The explicit length leaves out the literal's closing zero byte.
  std::string out(kSignature, sizeof kSignature - 1);
  put_chunk(out, "IHDR", header);
  put_chunk(out, "IDAT", deflated(scanlines(image)));
  put_chunk(out, "IEND", "");
  return out;
}

}  // namespace datagen
