/*
 * Owns the converted waves by number and lends the mixer pointers to their samples.
 */
#include "audio/wave_mixer.h"

namespace audio {

WaveMixer::~WaveMixer() {
  mixer_.close_channels();
}

bool WaveMixer::open_channels(unsigned mask) {
  mixer_.open_channels(mask);
  return true;
}

toolkit::WaveMix::Wave WaveMixer::open(const std::filesystem::path& file) {
  std::optional<WaveSamples> samples = load_wave(file, mixer_.rate());
  if (!samples) return 0;
  Wave wave = next_++;
  // Held by pointer, the samples keep their address as waves_ grows.
  waves_[wave] = std::make_unique<const WaveSamples>(std::move(*samples));
  return wave;
}

bool WaveMixer::play(int channel, Wave wave) {
  auto found = waves_.find(wave);
  return found != waves_.end() && mixer_.enqueue(channel, wave, found->second.get());
}

void WaveMixer::release(Wave wave) {
  // The mixer must let go before erase frees samples a render could still read.
  mixer_.remove(wave);
  waves_.erase(wave);
}

}  // namespace audio
