#pragma once
// How the mixer reports the start of effects, for measuring how soon they are heard.

#include <chrono>
#include <cstdint>

namespace audio {

// How many effects have started so far, and when the buffer holding the latest one's first
// sample left the mixer.
struct EffectStarts {
  std::uint64_t count;
  std::chrono::steady_clock::time_point latest;
};

// The one thing the benchmark reads of the sound output.
class EffectProbe {
 public:
  virtual EffectStarts effect_starts() const = 0;

 protected:
  ~EffectProbe() = default;
};

}  // namespace audio
