#pragma once
// The game's sound output: one SDL audio device whose callback mixes the effect channels and
// the music. Made once at start-up on the UI thread; with no sound device the game gets a
// mixer and a player that take every call and play nothing.

#include <memory>
#include <string>
#include <thread>

#include "audio/effect_starts.h"
#include "audio/post_to_ui.h"
#include "audio/silent_sound.h"
#include "toolkit/media_player.h"
#include "toolkit/wave_mix.h"

namespace audio {

struct SoundEngine;

class AudioSystem final : public EffectProbe {
 public:
  // Opens the default sound device. Notifications of the music reach the game only through
  // post_to_ui.
  explicit AudioSystem(PostToUi post_to_ui);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  toolkit::WaveMix& wave_mix();
  toolkit::MediaPlayer& media_player();
  // The SDL audio driver in use; empty when there is no sound device.
  const std::string& driver() const { return driver_; }
  // How many effects have started and when the latest one's first sample left the mixer.
  EffectStarts effect_starts() const override;

 private:
  static void render(void* system, unsigned char* stream, int bytes);
  bool open_device(const PostToUi& post_to_ui);

  bool sdl_audio_ = false;
  std::thread closing_sdl_audio_;
  unsigned device_ = 0;
  std::string driver_;
  std::unique_ptr<SoundEngine> engine_;
  SilentWaveMix silent_wave_mix_;
  SilentMediaPlayer silent_media_player_;
};

}  // namespace audio
