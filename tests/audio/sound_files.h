#pragma once
// Wave and MIDI files made in the tests, byte by byte.

#include <cstdint>
#include <string>
#include <vector>

namespace audio_test {

// A PCM wave file; samples are interleaved by channel, 0..255 for 8 bits, signed for 16 bits.
std::string wave_file(int rate, int channels, int bits, const std::vector<int>& samples);

// A one-track MIDI file at 96 ticks a quarter note and the standard 120 beats a minute (one
// tick is 1/192 s): middle C from tick 0 to the last tick, where the track ends; without the
// note's end when note_off is false.
std::string midi_file(std::uint32_t last_tick, bool note_off = true);

// A pattern of 16-bit mono samples that no two effects in a test share: value k * step + offset.
std::vector<int> ramp(int count, int offset, int step);

}  // namespace audio_test
