#pragma once
// The wave mixer: short PCM effects loaded into memory and played on channels, each channel
// a queue that plays its waves one after another. No call throws; failures are results.

#include <cstdint>
#include <filesystem>

namespace toolkit {

class WaveMix {
 public:
  using Wave = std::uint32_t;  // 0 is no wave
  virtual ~WaveMix() = default;
  // Sets up and activates the output, then opens the channels of the bit mask (bit k for
  // channel k). False when the output cannot be had.
  virtual bool open_channels(unsigned mask) = 0;
  // Reads a PCM wave file (8 or 16 bits) and converts it to the output format; 0 on failure.
  virtual Wave open(const std::filesystem::path& file) = 0;
  // Plays the wave once on the channel, queued behind what the channel holds; no notification.
  virtual bool play(int channel, Wave wave) = 0;
  // Takes the wave out of every queue, then frees it.
  virtual void release(Wave wave) = 0;
  // Closes the channels and the output.
  virtual void close() = 0;
};

}  // namespace toolkit
