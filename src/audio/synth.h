#pragma once
// The General MIDI synthesizer that renders the music: FluidSynth with a SoundFont from the
// system, its MIDI players timed by the rendered samples.

#include <fluidsynth.h>

#include <memory>

namespace audio {

class Synth {
 public:
  // Makes a synthesizer for the sample rate with the first SoundFont that loads, trying
  // Debian's TimGM6mb first. Null when none loads. Takes a few tens of milliseconds. Only the
  // samples of the instruments chosen on a channel are held, read as a tune chooses them.
  static std::unique_ptr<Synth> load(int rate);
  ~Synth();
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;

  fluid_synth_t* get() const { return synth_; }
  // Writes the next frames as interleaved stereo, replacing what the buffer held.
  void render(float* out, int frames);
  // True while a voice sounds, and for the reverb's tail after the last one stopped; counts the
  // frames about to be rendered.
  bool sounding(int frames);
  // Lifts the pedals and puts every sounding note into its release, as a stopped player should.
  void release_notes();
  // Silences everything and resets every channel, so that a tune starts from a clean state.
  void reset();

 private:
  Synth(fluid_settings_t* settings, fluid_synth_t* synth, int rate);

  fluid_settings_t* settings_;
  fluid_synth_t* synth_;
  const long long tail_frames_;
  long long quiet_frames_ = 0;
};

}  // namespace audio
