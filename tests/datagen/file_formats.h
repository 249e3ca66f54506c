#pragma once
// Readers of the generated files' formats, written from the formats themselves so that the
// tests check the generator's output rather than repeat its code.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace datagen_test {

struct BmpInfo {
  int width = 0;
  int height = 0;  // positive: rows from the bottom up
  int bits = 0;
  int compression = -1;
  bool sizes_agree = false;  // header sizes match the file and the padded rows
};
std::optional<BmpInfo> read_bmp(const std::string& bytes);
// The colour 0xRRGGBB at (x, y) from the top left of a 24-bit BMP read by read_bmp.
std::uint32_t bmp_pixel(const std::string& bytes, const BmpInfo& info, int x, int y);

struct PngInfo {
  int width = 0;
  int height = 0;
  int bit_depth = 0;
  int colour_type = -1;  // 6: RGBA
  bool interlaced = true;
  // Every chunk's CRC is right, IEND closes the file, and the inflated data holds a filter
  // byte and the pixels of each row.
  bool chunks_agree = false;
  std::vector<std::uint8_t> filters;  // the filter byte of each row
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB from the top left, for unfiltered rows
};
// An 8-bit RGBA PNG without interlacing; nothing for any other file.
std::optional<PngInfo> read_png(const std::string& bytes);

struct WavInfo {
  int format = 0;  // 1 for PCM
  int channels = 0;
  int rate = 0;
  int bits = 0;
  bool sizes_agree = false;  // RIFF, byte rate, block align and data size are consistent
  double seconds = 0;
  std::string data;
};
std::optional<WavInfo> read_wav(const std::string& bytes);

struct MidiNote {
  int track = 0;
  int channel = 0;  // 0 to 15
  int tick = 0;
  int key = 0;
};
struct MidiInfo {
  int format = -1;
  int division = 0;
  int tracks = 0;
  std::vector<int> track_end_ticks;  // tick of each track's end-of-track event
  bool every_track_ends = false;     // end-of-track closes every chunk
  std::vector<int> tempos;           // microseconds per quarter note, in file order
  std::vector<int> programmed_channels;
  std::vector<MidiNote> notes;
  double seconds() const;
};
// Nothing for a file that breaks the format (bad chunk, bad length, running past a chunk).
std::optional<MidiInfo> read_midi(const std::string& bytes);

}  // namespace datagen_test
