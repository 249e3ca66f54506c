/*
 * Builds the bytes of small wave and MIDI files in memory, body first, so that the length fields
 * can be taken from the finished body. Waves store numbers low byte first and MIDI high byte
 * first, hence the two writers.
 */
#include "audio/sound_files.h"

namespace audio_test {

namespace {

void put_le(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void put_be(std::string& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Seven bits a byte, high group first, with the top bit set on all but the last byte. The groups
// are collected from the low end and then reversed: 960 gives 40 87, written as 87 40. Zero still
// gives one byte.
void put_variable_length(std::string& out, std::uint32_t value) {
  std::string reversed(1, static_cast<char>(value & 0x7f));
  while ((value >>= 7) != 0) reversed.push_back(static_cast<char>(0x80 | (value & 0x7f)));
  out.append(reversed.rbegin(), reversed.rend());
}

}  // namespace

std::string wave_file(int rate, int channels, int bits, const std::vector<int>& samples) {
  std::string data;
  // Keeps the low bytes of the two's complement value: -2 at 16 bits becomes FE FF.
  for (int sample : samples) put_le(data, static_cast<std::uint32_t>(sample), bits / 8);
  int block = channels * bits / 8;
  std::string out = "RIFF";
  // What follows this field before the samples: 4 bytes of "WAVE", 24 of format chunk and 8 of
  // data header.
  put_le(out, static_cast<std::uint32_t>(36 + data.size()), 4);
  out += "WAVEfmt ";
  put_le(out, 16, 4);
  put_le(out, 1, 2);  // PCM
  put_le(out, static_cast<std::uint32_t>(channels), 2);
  put_le(out, static_cast<std::uint32_t>(rate), 4);
  put_le(out, static_cast<std::uint32_t>(rate * block), 4);
  put_le(out, static_cast<std::uint32_t>(block), 2);
  put_le(out, static_cast<std::uint32_t>(bits), 2);
  out += "data";
  put_le(out, static_cast<std::uint32_t>(data.size()), 4);
  return out + data;
}

std::string midi_file(std::uint32_t last_tick, bool note_off) {
  std::string track;
  put_variable_length(track, 0);
  track += std::string("\xC0\x00", 2);  // piano
  put_variable_length(track, 0);
  track += "\x90\x3C\x64";  // middle C on
  put_variable_length(track, last_tick);
  // Both events are three bytes at the same tick, so the track's length and end do not depend on
  // the choice.
  track += note_off ? "\x80\x3C\x40" : "\xB0\x07\x64";  // middle C off, or a mere volume change
  put_variable_length(track, 0);
  track += std::string("\xFF\x2F\x00", 3);  // end of track
  std::string out = "MThd";
  put_be(out, 6, 4);
  put_be(out, 0, 2);   // format 0
  put_be(out, 1, 2);   // one track
  put_be(out, 96, 2);  // ticks a quarter note
  out += "MTrk";
  put_be(out, static_cast<std::uint32_t>(track.size()), 4);
  return out + track;
}

std::vector<int> ramp(int count, int offset, int step) {
  std::vector<int> samples;
  for (int k = 0; k < count; ++k) samples.push_back(offset + k * step);
  return samples;
}

}  // namespace audio_test
