/*
 * Decodes BMP, PNG, WAV and MIDI bytes held in a string into the Info structs that the tests
 * examine. Bytes that cannot be read as the expected layout give nullopt, while inconsistencies
 * that still allow reading go into a flag such as sizes_agree, so a caller checks both. le and be
 * do the integer decoding without bounds checks, so the readers compare lengths with the string's
 * size first. For MIDI, read_midi walks the chunks and hands each track's range to read_track,
 * which reads events through a ChunkReader and appends them to one shared MidiInfo.
 */
#include "file_formats.h"

#include <zlib.h>

#include <algorithm>

namespace datagen_test {
namespace {

// Goes from the last byte to the first, so the first ends up lowest: 36 00 read as two bytes gives
// 0x0036, 54. The range must lie within b, and at most four bytes fit the result.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  // The cast matters where char is signed: a byte from 0x80 up would otherwise be sign-extended
  // and overwrite the higher bits.
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

std::uint32_t be(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

// A cursor over [start, end) of b that never moves past end. A failed read returns 0 or an empty
// string and clears ok_ for good, so a caller can read a whole event and test ok() once. It keeps
// a reference, so the string must outlive it.
class ChunkReader {
 public:
  ChunkReader(const std::string& b, std::size_t start, std::size_t end)
      : b_(b), pos_(start), end_(end) {}
  bool more() const { return pos_ < end_; }
  bool ok() const { return ok_; }
  int byte() {
    if (pos_ >= end_) {
      ok_ = false;
      return 0;
    }
    return static_cast<unsigned char>(b_[pos_++]);
  }
  // Seven bits a byte, highest first, with the top bit set while more follow: 83 60 gives 3 * 128
  // + 96 = 480. A fourth byte that still announces another is a failure.
  std::uint32_t variable() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      int c = byte();
      v = v << 7 | static_cast<std::uint32_t>(c & 0x7F);
      if ((c & 0x80) == 0) return v;
    }
    ok_ = false;
    return v;
  }
  std::string take(std::size_t n) {
    if (pos_ + n > end_) {
      ok_ = false;
      return {};
    }
    std::string s = b_.substr(pos_, n);
    pos_ += n;
    return s;
  }

 private:
  const std::string& b_;
  std::size_t pos_;
  std::size_t end_;
  bool ok_ = true;
};

// True only if the range closes with an end-of-track event and no read ran past it. Whatever was
// appended to info before a failure stays there.
bool read_track(const std::string& b, std::size_t start, std::size_t end, int track,
                MidiInfo& info) {
  ChunkReader in(b, start, end);
  int tick = 0;
  int status = 0;
  bool ended = false;
  while (in.more() && in.ok()) {
    if (ended) return false;  // events after end-of-track
    tick += static_cast<int>(in.variable());
    int first = in.byte();
    if (first == 0xFF) {
      int type = in.byte();
      std::string data = in.take(in.variable());
      if (type == 0x51 && data.size() == 3) info.tempos.push_back(static_cast<int>(be(data, 0, 3)));
      if (type == 0x2F) {
        ended = true;
        info.track_end_ticks.push_back(tick);
      }
      continue;
    }
    if (first == 0xF0 || first == 0xF7) {
      in.take(in.variable());
      continue;
    }
    int data1 = 0;
    // A set top bit starts a new status. Otherwise the previous status still applies and the byte
    // just read is already the first data byte: after 90 3C 40, a delta followed by 3E 40 is
    // another note-on, for key 0x3E.
    if (first & 0x80) {
      status = first;
      data1 = in.byte();
    } else {
      if (status == 0) return false;
      data1 = first;
    }
    int kind = status & 0xF0;
    int channel = status & 0x0F;
    // Program change and channel pressure have one data byte; reading a second would swallow the
    // next event's delta time.
    int data2 = (kind == 0xC0 || kind == 0xD0) ? 0 : in.byte();
    if (kind == 0xC0) info.programmed_channels.push_back(channel);
    // A note-on with velocity 0 means note-off, so it is not counted as a note.
    if (kind == 0x90 && data2 > 0) info.notes.push_back({track, channel, tick, data1});
  }
  return in.ok() && ended;
}

}  // namespace

std::optional<BmpInfo> read_bmp(const std::string& b) {
  if (b.size() < 54 || b.compare(0, 2, "BM") != 0) return std::nullopt;
  BmpInfo info;
  info.width = static_cast<int>(le(b, 18, 4));
  info.height = static_cast<int>(le(b, 22, 4));
  info.bits = static_cast<int>(le(b, 28, 2));
  info.compression = static_cast<int>(le(b, 30, 4));
  std::size_t offset = le(b, 10, 4);
  // Rows are padded to a multiple of four bytes: 10 pixels take 30 bytes, stored as 32. The max
  // keeps a negative width from becoming a huge unsigned number.
  std::size_t row = (static_cast<std::size_t>(std::max(info.width, 0)) * 3 + 3) / 4 * 4;
  std::size_t pixels = row * static_cast<std::size_t>(std::abs(info.height));
  info.sizes_agree = le(b, 2, 4) == b.size() && le(b, 14, 4) == 40 && offset + pixels == b.size();
  return info;
}

// Rows are stored from the bottom up, so y = 0 in a picture 20 high is stored row 19. Needs a
// positive height and coordinates inside the picture; neither is checked.
std::uint32_t bmp_pixel(const std::string& b, const BmpInfo& info, int x, int y) {
  std::size_t row = (static_cast<std::size_t>(info.width) * 3 + 3) / 4 * 4;
  std::size_t at = le(b, 10, 4) + row * static_cast<std::size_t>(info.height - 1 - y) +
                   static_cast<std::size_t>(x) * 3;
  return le(b, at, 3);  // blue, green, red in the file: little-endian 0xRRGGBB
}

std::optional<PngInfo> read_png(const std::string& b) {
  static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
  if (b.compare(0, 8, kSignature) != 0) return std::nullopt;
  PngInfo info;
  std::string compressed;
  bool crcs_right = true;
  bool ended = false;
  std::size_t at = 8;
  // 12 bytes are the length, type and CRC fields, the size of a chunk without data.
  while (!ended && at + 12 <= b.size()) {
    std::size_t length = be(b, at, 4);
    if (at + 12 + length > b.size()) return std::nullopt;
    std::string type = b.substr(at + 4, 4);
    std::string data = b.substr(at + 8, length);
    // The CRC covers the type and the data, but not the length field.
    std::string typed = type + data;
    uLong crc =
        crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    crcs_right = crcs_right && crc == be(b, at + 8 + length, 4);
    if (type == "IHDR" && length == 13) {
      info.width = static_cast<int>(be(data, 0, 4));
      info.height = static_cast<int>(be(data, 4, 4));
      info.bit_depth = static_cast<unsigned char>(data[8]);
      info.colour_type = static_cast<unsigned char>(data[9]);
      info.interlaced = data[12] != 0;
    }
    // The IDAT chunks together form one zlib stream, so they are joined before inflating.
    if (type == "IDAT") compressed += data;
    ended = type == "IEND";
    at += 12 + length;
  }
  if (info.bit_depth != 8 || info.colour_type != 6 || info.interlaced) return std::nullopt;

  std::size_t row = 1 + 4 * static_cast<std::size_t>(info.width);
  // The spare byte lets a stream that is too long show itself, through raw_size or a failed
  // uncompress, instead of appearing to fit exactly.
  std::string raw(row * static_cast<std::size_t>(info.height) + 1, '\0');
  uLongf raw_size = static_cast<uLongf>(raw.size());
  bool inflated = uncompress(reinterpret_cast<Bytef*>(raw.data()), &raw_size,
                             reinterpret_cast<const Bytef*>(compressed.data()),
                             static_cast<uLong>(compressed.size())) == Z_OK;
  info.chunks_agree = crcs_right && ended && at == b.size() && inflated &&
                      raw_size == row * static_cast<std::size_t>(info.height);
  // filters and pixels stay empty here, so callers must check chunks_agree before indexing them.
  if (!info.chunks_agree) return info;
  for (int y = 0; y < info.height; ++y) {
    std::size_t start = row * static_cast<std::size_t>(y);
    info.filters.push_back(static_cast<std::uint8_t>(raw[start]));
    for (int x = 0; x < info.width; ++x) {
      std::uint32_t rgba = be(raw, start + 1 + 4 * static_cast<std::size_t>(x), 4);
      // Moves alpha from the lowest byte to the highest: 0x112233FF becomes 0xFF112233.
      info.pixels.push_back(rgba >> 8 | rgba << 24);
    }
  }
  return info;
}

std::optional<WavInfo> read_wav(const std::string& b) {
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    return std::nullopt;
  }
  WavInfo info;
  bool riff_size_ok = le(b, 4, 4) + 8 == b.size();
  std::size_t pos = 12;
  bool have_fmt = false;
  std::uint32_t byte_rate = 0;
  std::uint32_t align = 0;
  while (pos + 8 <= b.size()) {
    std::string id = b.substr(pos, 4);
    std::uint32_t size = le(b, pos + 4, 4);
    if (pos + 8 + size > b.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      info.format = static_cast<int>(le(b, pos + 8, 2));
      info.channels = static_cast<int>(le(b, pos + 10, 2));
      info.rate = static_cast<int>(le(b, pos + 12, 4));
      byte_rate = le(b, pos + 16, 4);
      align = le(b, pos + 20, 2);
      info.bits = static_cast<int>(le(b, pos + 22, 2));
      have_fmt = true;
    } else if (id == "data" && have_fmt) {
      info.data = b.substr(pos + 8, size);
    }
    // Chunks start at even offsets: one of 5 bytes advances pos by 8 + 5 + 1 = 14.
    pos += 8 + size + (size & 1);
  }
  if (!have_fmt || info.rate == 0 || info.channels == 0) return std::nullopt;
  auto bytes_per_frame = static_cast<std::uint32_t>(info.bits / 8 * info.channels);
  info.sizes_agree = riff_size_ok && pos == b.size() && align == bytes_per_frame &&
                     byte_rate == bytes_per_frame * static_cast<std::uint32_t>(info.rate) &&
                     info.data.size() % bytes_per_frame == 0;
  info.seconds = static_cast<double>(info.data.size()) / bytes_per_frame / info.rate;
  return info;
}

// Uses the longest track and the first tempo only; later tempo changes do not count. With division
// 480, 1920 ticks at 500000 microseconds last 4 * 0.5 = 2 seconds.
double MidiInfo::seconds() const {
  if (tempos.empty() || track_end_ticks.empty() || division == 0) return 0;
  int ticks = *std::max_element(track_end_ticks.begin(), track_end_ticks.end());
  return ticks / static_cast<double>(division) * tempos.front() / 1e6;
}

std::optional<MidiInfo> read_midi(const std::string& b) {
  if (b.size() < 14 || b.compare(0, 4, "MThd") != 0 || be(b, 4, 4) != 6) return std::nullopt;
  MidiInfo info;
  info.format = static_cast<int>(be(b, 8, 2));
  info.tracks = static_cast<int>(be(b, 10, 2));
  info.division = static_cast<int>(be(b, 12, 2));
  std::size_t pos = 14;
  info.every_track_ends = true;
  for (int t = 0; t < info.tracks; ++t) {
    if (pos + 8 > b.size() || b.compare(pos, 4, "MTrk") != 0) return std::nullopt;
    std::size_t size = be(b, pos + 4, 4);
    if (pos + 8 + size > b.size()) return std::nullopt;
    // A bad track only clears the flag. Reading can go on, because the next chunk's place comes
    // from the size field and not from the events.
    if (!read_track(b, pos + 8, pos + 8 + size, t, info)) info.every_track_ends = false;
    pos += 8 + size;
  }
  if (pos != b.size()) return std::nullopt;
  return info;
}

}  // namespace datagen_test
