#pragma once
// Reading a wave file into memory in the mixer's output format.

#include <filesystem>
#include <optional>
#include <vector>

namespace audio {

// Interleaved stereo samples (left, right, left, ...) as 32-bit floats in [-1, 1].
using StereoSamples = std::vector<float>;

// Reads a PCM wave file (8 or 16 bits, any rate, mono or stereo) and converts it once to
// stereo floats at the given rate. Nothing when the file is missing, not a wave SDL can read,
// a wave of another format (float, 24 or 32 bits, compressed), or one far longer than any
// effect of the game or too large to convert.
std::optional<StereoSamples> load_wave(const std::filesystem::path& file, int rate);

}  // namespace audio
