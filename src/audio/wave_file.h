#pragma once
// Reading a wave file into memory in the mixer's output format.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace audio {

// A wave in the output's format: 32-bit floats in [-1, 1] at the output's rate, one channel
// (sounding the same on both sides) or two interleaved (left, right, left, ...). The game's
// effects are mono: kept so, they take half the memory.
struct WaveSamples {
  int channels = 1;
  std::vector<float> samples;
  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
};

// Reads a PCM wave file (8 or 16 bits, any rate, mono or stereo or more) and converts it once
// to floats at the given rate, mono kept mono, anything else made stereo. Nothing when the file
// is missing, not a wave SDL can read, a wave of another format (float, 24 or 32 bits,
// compressed), or one far longer than any effect of the game or too large to convert.
std::optional<WaveSamples> load_wave(const std::filesystem::path& file, int rate);

// The same for the bytes of a wave file already read.
std::optional<WaveSamples> decode_wave(const std::string& bytes, int rate);

// The bytes of a RIFF wave whose first format chunk names plain PCM of 8 or 16 bits (the
// formats of the game's effects: float, 24- or 32-bit and compressed waves are not among them),
// as they are given to SDL: a chunk that claims more bytes than follow it is cut to those that
// do, since SDL allocates what a chunk claims before it reads (4 GB for a file of a few bytes).
// Nothing for any other file.
std::optional<std::string> fitted_pcm_wave(const std::string& bytes);

}  // namespace audio
