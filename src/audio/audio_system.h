#pragma once
// The game's sound output: one SDL audio device whose callback mixes the effect channels and
// the music. Made once at start-up on the UI thread; with no sound device the game gets a
// mixer and a player that take every call and play nothing. While nothing sounds the device is
// closed, so that no audio thread wakes; the next effect or tune opens it again.

#include <condition_variable>
#include <memory>
#include <mutex>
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
  // The device is open and its callback runs: something sounds, or has only just stopped.
  bool device_running() const;

 private:
  static void render(void* system, unsigned char* stream, int bytes);
  bool open_device(const PostToUi& post_to_ui);
  // Opens the device again at the engine's rate; under device_lock_.
  void reopen_device();
  // From the mixer: it fell silent (on the audio thread) or has something to play again.
  void on_rest(bool resting);
  // The thread that closes the device once the mixer rests; it sleeps until asked.
  void close_when_resting();

  bool sdl_audio_ = false;
  std::thread closing_sdl_audio_;
  mutable std::mutex device_lock_;
  unsigned device_ = 0;
  int rate_ = 0;
  std::mutex rest_lock_;
  std::condition_variable rest_asked_;
  bool rest_pending_ = false;
  bool shutting_down_ = false;
  std::thread resting_;
  std::string driver_;
  std::unique_ptr<SoundEngine> engine_;
  SilentWaveMix silent_wave_mix_;
  SilentMediaPlayer silent_media_player_;
};

}  // namespace audio
