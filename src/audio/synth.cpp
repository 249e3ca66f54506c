#include "audio/synth.h"

#include <array>
#include <mutex>

namespace audio {

namespace {

constexpr std::array kSoundFonts = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

// FluidSynth's own output level: a four-voice chord peaks near half of full scale, so the
// music stays under the effects, which play at the level of their files.
constexpr double kMusicGain = 0.4;

constexpr int kMidiChannels = 16;
constexpr long long kTailSeconds = 3;  // reverb and chorus have died away by then
constexpr int kSustainPedal = 64;
constexpr int kSostenutoPedal = 66;

// Sound must never print: FluidSynth's messages go nowhere.
void silence_fluidsynth_log() {
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
}

fluid_settings_t* make_settings(int rate) {
  fluid_settings_t* settings = new_fluid_settings();
  if (settings == nullptr) return nullptr;
  fluid_settings_setnum(settings, "synth.sample-rate", rate);
  fluid_settings_setnum(settings, "synth.gain", kMusicGain);
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  // The whole SoundFont's samples take 6 MB, the instruments of a tune a tenth of that.
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  return settings;
}

bool load_first_soundfont(fluid_synth_t* synth) {
  for (const char* path : kSoundFonts) {
    if (fluid_synth_sfload(synth, path, 1) != FLUID_FAILED) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<Synth> Synth::load(int rate) {
  // FluidSynth's log table and its first-synth set-up are global: one loader at a time.
  static std::mutex loading;
  std::lock_guard guard(loading);
  silence_fluidsynth_log();
  fluid_settings_t* settings = make_settings(rate);
  if (settings == nullptr) return nullptr;
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (synth == nullptr) {
    delete_fluid_settings(settings);
    return nullptr;
  }
  std::unique_ptr<Synth> made(new Synth(settings, synth, rate));
  if (!load_first_soundfont(synth)) return nullptr;
  return made;
}

Synth::Synth(fluid_settings_t* settings, fluid_synth_t* synth, int rate)
    : settings_(settings),
      synth_(synth),
      tail_frames_(kTailSeconds * static_cast<long long>(rate)) {}

Synth::~Synth() {
  delete_fluid_synth(synth_);
  delete_fluid_settings(settings_);
}

void Synth::render(float* out, int frames) {
  fluid_synth_write_float(synth_, frames, out, 0, 2, out, 1, 2);
}

bool Synth::sounding(int frames) {
  if (fluid_synth_get_active_voice_count(synth_) > 0) {
    quiet_frames_ = 0;
    return true;
  }
  quiet_frames_ += frames;
  return quiet_frames_ <= tail_frames_;
}

void Synth::release_notes() {
  for (int channel = 0; channel < kMidiChannels; ++channel) {
    fluid_synth_cc(synth_, channel, kSustainPedal, 0);
    fluid_synth_cc(synth_, channel, kSostenutoPedal, 0);
  }
  fluid_synth_all_notes_off(synth_, -1);
}

void Synth::reset() {
  fluid_synth_system_reset(synth_);
}

}  // namespace audio
