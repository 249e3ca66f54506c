#pragma once
// The sound output without a device: the same mixer and synthesizer, rendered into memory as
// fast as the processor allows, one buffer per call, the same samples on every run.

#include <vector>

#include "audio/post_to_ui.h"
#include "audio/sound_engine.h"

namespace audio {

class OfflineAudio {
 public:
  OfflineAudio(PostToUi post_to_ui, int rate);

  toolkit::WaveMix& wave_mix() { return engine_.wave_mix; }
  toolkit::MediaPlayer& media_player() { return engine_.media_player; }
  int rate() const { return engine_.mixer.rate(); }
  // The next frames as the device callback would mix them: interleaved stereo floats.
  std::vector<float> render(int frames);

 private:
  SoundEngine engine_;
};

}  // namespace audio
