#pragma once
// The mixing engine behind the output: the effect channels and the music, rendered together
// into one interleaved stereo float stream. The UI thread changes what plays, the audio thread
// (or an offline renderer) renders; one lock keeps them apart.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "audio/effect_channels.h"
#include "audio/effect_starts.h"
#include "audio/synth.h"
#include "audio/tune.h"
#include "toolkit/media_player.h"

namespace audio {

class Mixer {
 public:
  using Clock = std::chrono::steady_clock;
  // Called on the rendering thread, outside the lock, when a play of a tune has ended.
  using TuneEndHandler = std::function<void(std::uint64_t play, toolkit::NotifyOutcome)>;
  // Called outside the lock: on the rendering thread once a render found nothing to play (no
  // effect held, no tune, the last notes died away), and on the caller's thread as an effect
  // or a tune starts after that.
  using RestHandler = std::function<void(bool resting)>;

  explicit Mixer(int rate);
  int rate() const { return rate_; }

  // Fills the interleaved stereo buffer with the next frames: the music, with every open effect
  // channel added.
  void render(float* out, int frames);

  void open_channels(unsigned mask);
  void close_channels();
  bool enqueue(int channel, toolkit::WaveMix::Wave wave, const WaveSamples* samples);
  void remove(toolkit::WaveMix::Wave wave);
  EffectStarts effect_starts() const;

  // Hands over the synthesizer that renders the music.
  void set_synth(std::unique_ptr<Synth> synth);
  // Starts the MIDI file from its start, replacing the tune that played.
  void start_tune(const std::string& midi, std::uint64_t play);
  // Stops the tune; its notes die away.
  void stop_tune();
  // Set once, before the first render.
  void set_on_tune_end(TuneEndHandler handler) { on_tune_end_ = std::move(handler); }
  void set_on_rest(RestHandler handler) { on_rest_ = std::move(handler); }
  // Nothing has been given to play since a render found nothing to play.
  bool resting() const;

 private:
  bool render_music(float* out, int frames);
  void note_effect_starts(int started);
  // Under the lock: the mixer has something to play again; true when it was resting.
  bool wake_locked();
  void tell_rest(bool resting);

  const int rate_;
  mutable std::mutex lock_;
  EffectChannels channels_;
  std::unique_ptr<Synth> synth_;
  std::unique_ptr<Tune> tune_;
  TuneEndHandler on_tune_end_;
  RestHandler on_rest_;
  bool resting_ = false;
  std::atomic<std::uint64_t> effects_started_{0};
  std::atomic<Clock::rep> latest_effect_start_{0};
};

}  // namespace audio
