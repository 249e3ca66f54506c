/*
 * Builds a whole wave file in memory: a fixed 44-byte header, then each sample scaled to its
 * integer form.
 */
#include "datagen/wav_writer.h"
#include "datagen/little_endian.h"

#include <cmath>
#include <cstdint>

namespace datagen {

std::string wav_file(const std::vector<double>& samples, int rate, int bits) {
  auto bytes_per_sample = static_cast<std::uint32_t>(bits / 8);
  auto data_size = static_cast<std::uint32_t>(samples.size()) * bytes_per_sample;
  std::string out;
  out += "RIFF";
  // The RIFF size leaves out its own 8-byte header but counts the pad byte: three 8-bit samples
  // give 36 + 3 + 1 = 40, in a file of 48 bytes.
  put32(out, 4 + 8 + 16 + 8 + data_size + (data_size & 1));
  out += "WAVE";
  out += "fmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(rate));
  put32(out, static_cast<std::uint32_t>(rate) * bytes_per_sample);
  put16(out, bytes_per_sample);
  put16(out, static_cast<std::uint32_t>(bits));
  out += "data";
  put32(out, data_size);
  for (double s : samples) {
    if (bits == 8) {
      // -1 becomes 1, 0 becomes 128 and 1 becomes 255.
      out += static_cast<char>(static_cast<std::uint8_t>(std::lround(128 + s * 127)));
    } else {
      put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767))));
    }
  }
  if (data_size & 1) out += '\0';  // chunks are padded to an even size
  return out;
}

}  // namespace datagen
