#pragma once
// The mixing engine with the wave mixer and the media player that feed it: what the device
// callback and the offline renderer share.

#include "audio/midi_player.h"
#include "audio/mixer.h"
#include "audio/post_to_ui.h"
#include "audio/wave_mixer.h"

namespace audio {

struct SoundEngine {
  SoundEngine(int rate, PostToUi post_to_ui)
      : mixer(rate), wave_mix(mixer), media_player(mixer, std::move(post_to_ui)) {}

  Mixer mixer;
  WaveMixer wave_mix;
  MidiPlayer media_player;
};

}  // namespace audio
