/*
 * Mixes music and effects into the output buffer and tracks whether anything is left to play.
 * Rendering and the calls that change channels or tune share lock_, while the handlers for a
 * tune's end and for rest run after it is released. Rendering sets the resting state when nothing
 * remains; a queued effect or a started tune clears it.
 */
#include "audio/mixer.h"

#include <algorithm>
#include <optional>

namespace audio {

Mixer::Mixer(int rate) : rate_(rate) {}

void Mixer::render(float* out, int frames) {
  std::optional<toolkit::NotifyOutcome> tune_end;
  std::uint64_t play = 0;
  int started = 0;
  bool fell_silent = false;
  {
    std::lock_guard guard(lock_);
    // Music goes first because it fills the buffer, with silence if need be, and the effects are
    // added to that.
    bool music = render_music(out, frames);
    started = channels_.mix_into(out, frames);
    if (!music && channels_.empty() && !resting_) resting_ = fell_silent = true;
    std::for_each(out, out + 2 * frames,
                  [](float& sample) { sample = std::clamp(sample, -1.f, 1.f); });
    if (tune_) {
      tune_end = tune_->take_end();
      play = tune_->play();
    }
    // A file may leave notes on at its end; the music still ends there.
    if (tune_end) synth_->release_notes();
  }
  note_effect_starts(started);
  if (tune_end && on_tune_end_) on_tune_end_(play, *tune_end);
  // AudioSystem's handler takes the keeper's lock, and the keeper calls resting() while holding
  // it, so telling it under lock_ could deadlock.
  if (fell_silent) tell_rest(true);
}

bool Mixer::resting() const {
  std::lock_guard guard(lock_);
  return resting_;
}

// The caller holds lock_ and, on true, calls tell_rest(false) after releasing it.
bool Mixer::wake_locked() {
  bool was_resting = resting_;
  resting_ = false;
  return was_resting;
}

void Mixer::tell_rest(bool resting) {
  if (on_rest_) on_rest_(resting);
}

// With no tune playing and the last notes died away, the synthesizer is not run at all: an
// idle game then costs next to nothing. True when music was rendered.
bool Mixer::render_music(float* out, int frames) {
  bool tune_plays = tune_ && !tune_->over();
  bool sounding = synth_ && synth_->sounding(frames);
  if (synth_ && (tune_plays || sounding)) {
    synth_->render(out, frames);
    return true;
  }
  std::fill(out, out + 2 * frames, 0.f);
  return false;
}

void Mixer::note_effect_starts(int started) {
  if (started == 0) return;
  // The time is stored before the count and read after it, so a reader who sees a new count never
  // gets an older start's time.
  latest_effect_start_.store(Clock::now().time_since_epoch().count());
  effects_started_.fetch_add(static_cast<std::uint64_t>(started));
}

void Mixer::open_channels(unsigned mask) {
  std::lock_guard guard(lock_);
  channels_.open(mask);
}

void Mixer::close_channels() {
  std::lock_guard guard(lock_);
  channels_.close();
}

bool Mixer::enqueue(int channel, toolkit::WaveMix::Wave wave, const WaveSamples* samples) {
  bool woke = false;
  bool queued = false;
  {
    std::lock_guard guard(lock_);
    queued = channels_.enqueue(channel, wave, samples);
    woke = queued && wake_locked();
  }
  if (woke) tell_rest(false);
  return queued;
}

void Mixer::remove(toolkit::WaveMix::Wave wave) {
  std::lock_guard guard(lock_);
  channels_.remove(wave);
}

EffectStarts Mixer::effect_starts() const {
  std::uint64_t count = effects_started_.load();
  return {count, Clock::time_point(Clock::duration(latest_effect_start_.load()))};
}

void Mixer::set_synth(std::unique_ptr<Synth> synth) {
  std::lock_guard guard(lock_);
  // The tune was built on the old synthesizer, so it goes first.
  tune_.reset();
  synth_ = std::move(synth);
}

void Mixer::start_tune(const std::string& midi, std::uint64_t play) {
  bool woke = false;
  {
    std::lock_guard guard(lock_);
    if (!synth_) return;
    tune_.reset();
    synth_->reset();
    tune_ = std::make_unique<Tune>(*synth_, midi, play);
    woke = wake_locked();
  }
  if (woke) tell_rest(false);
}

void Mixer::stop_tune() {
  std::lock_guard guard(lock_);
  // A tune exists only while there is a synthesizer, so synth_ needs no check below.
  if (!tune_) return;
  tune_.reset();
  synth_->release_notes();
}

}  // namespace audio
