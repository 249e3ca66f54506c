#pragma once
// The game's sound output: one SDL audio device whose callback mixes the effect channels and
// the music. Made once, on any thread (the game makes it through audio::OpeningSound); with no
// sound device the game gets a mixer and a player that take every call and play nothing. Once
// nothing has sounded for a second the device is closed, so that no audio thread wakes; the next
// effect or tune opens it again. Opening and closing happen on a thread of their own: the game
// never waits for them.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "audio/device_keeping.h"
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
  // The device is open and its callback runs: something sounds, or has not long stopped.
  bool device_running() const { return device_open_.load(); }

 private:
  using Clock = DeviceClock;

  static void render(void* system, unsigned char* stream, int bytes);
  bool open_first_device(const PostToUi& post_to_ui);
  // Opens the device again at the engine's rate and starts it; 0 when it cannot be had.
  unsigned reopen_device();
  // From the mixer: it fell silent (on the audio thread) or has something to play again.
  void on_rest(bool resting);
  // The keeper thread: opens and closes the device as decide_device says. Only this thread opens
  // and closes the device after the start.
  void keep_device();
  void close_device_if_resting();

  bool sdl_audio_ = false;
  std::thread closing_sdl_audio_;
  // The device's callback mixes only while this is set; a device being closed plays silence,
  // so that it takes nothing from the mixer that the next device should play.
  std::atomic<bool> rendering_{false};
  std::atomic<bool> device_open_{false};
  unsigned device_ = 0;  // opened and closed by the keeper alone once it runs
  int rate_ = 0;
  std::mutex keeper_lock_;
  std::condition_variable keeper_wake_;
  std::optional<Clock::time_point> rested_since_;
  bool sounded_ = false;  // something was given to play since the last rest
  bool shutting_down_ = false;
  std::thread keeper_;
  std::string driver_;
  std::unique_ptr<SoundEngine> engine_;
  SilentWaveMix silent_wave_mix_;
  SilentMediaPlayer silent_media_player_;
};

}  // namespace audio
