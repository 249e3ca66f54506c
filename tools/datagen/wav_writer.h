#pragma once
// PCM wave files, mono: 8-bit samples unsigned around 128, 16-bit samples signed, little-endian.

#include <string>
#include <vector>

namespace datagen {

// The file's bytes for samples from -1 to 1.
std::string wav_file(const std::vector<double>& samples, int rate, int bits);

}  // namespace datagen
