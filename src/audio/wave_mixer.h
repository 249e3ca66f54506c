#pragma once
// The wave mixer on the mixing engine: waves are read and converted on the UI thread and
// queued on the engine's effect channels.

#include <map>
#include <memory>

#include "audio/mixer.h"
#include "toolkit/wave_mix.h"

namespace audio {

class WaveMixer final : public toolkit::WaveMix {
 public:
  explicit WaveMixer(Mixer& mixer) : mixer_(mixer) {}
  ~WaveMixer() override;
  bool open_channels(unsigned mask) override;
  Wave open(const std::filesystem::path& file) override;
  bool play(int channel, Wave wave) override;
  void release(Wave wave) override;
  void close() override { mixer_.close_channels(); }

 private:
  Mixer& mixer_;
  Wave next_ = 1;
  std::map<Wave, std::unique_ptr<const WaveSamples>> waves_;
};

}  // namespace audio
