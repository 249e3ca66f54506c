/*
 * Turns each tone of a recipe into samples and adds them into one shared buffer. render() sizes
 * the buffer by the tone that ends last, and add_tone() works out pitch, wave and envelope sample
 * by sample. Clamping waits until the tones are summed, so only the finished mix is cut to the
 * range.
 */
#include "datagen/effect_render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace datagen {
namespace {

// A small linear congruential generator: the noise of every build is the same.
class NoiseSource {
 public:
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 22222u;
};

double wave_value(Wave wave, double phase, double duty, double& noise_level, bool new_period,
                  NoiseSource& noise) {
  switch (wave) {
    case Wave::sine:
      return std::sin(2 * std::numbers::pi * phase);
    case Wave::square:
      return phase < duty ? 1.0 : -1.0;
    case Wave::triangle:
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::saw:
      return 2 * phase - 1;
    case Wave::noise:
      // The level is held for a whole period, so the tone's frequency sets how fast the noise
      // changes.
      if (new_period) noise_level = noise.next();
      return noise_level;
  }
  return 0;
}

double envelope(const Tone& tone, double t_ms) {
  double gain = 1;
  if (tone.attack_ms > 0 && t_ms < tone.attack_ms) gain = t_ms / tone.attack_ms;
  double left = tone.len_ms - t_ms;
  // Where the two fades overlap in a short tone, the smaller gain wins.
  if (tone.release_ms > 0 && left < tone.release_ms) gain = std::min(gain, left / tone.release_ms);
  return gain;
}

void add_tone(const Tone& tone, int rate, std::vector<double>& mix) {
  NoiseSource noise;
  auto first = static_cast<std::size_t>(tone.at_ms * rate / 1000);
  auto count = static_cast<std::size_t>(tone.len_ms * rate / 1000);
  double phase = 0;
  double noise_level = 0;
  for (std::size_t i = 0; i < count; ++i) {
    double t_ms = static_cast<double>(i) * 1000 / rate;
    double progress = t_ms / tone.len_ms;
    // Glides by equal ratios: from 400 to 100 Hz, the midpoint is 200. The start frequency must
    // not be zero.
    double freq = tone.freq_start * std::pow(tone.freq_end / tone.freq_start, progress);
    if (tone.vibrato_hz > 0) {
      double wobble = std::sin(2 * std::numbers::pi * tone.vibrato_hz * t_ms / 1000);
      freq *= std::pow(2.0, tone.vibrato_depth * wobble / 12);
    }
    // Summing the phase step by step lets the frequency change without a jump in the wave.
    phase += freq / rate;
    bool new_period = phase >= 1 || i == 0;
    phase -= std::floor(phase);
    double value = wave_value(tone.wave, phase, tone.duty, noise_level, new_period, noise);
    mix[first + i] += value * tone.volume * envelope(tone, t_ms);
  }
}

}  // namespace

std::vector<double> render(const SoundRecipe& recipe) {
  double end_ms = 0;
  for (const auto& tone : recipe.tones) end_ms = std::max(end_ms, tone.at_ms + tone.len_ms);
  // add_tone() rounds start and length down separately, so their sum fits; the extra sample leaves
  // room for rounding.
  std::vector<double> mix(static_cast<std::size_t>(end_ms * recipe.rate / 1000) + 1, 0.0);
  for (const auto& tone : recipe.tones) add_tone(tone, recipe.rate, mix);
  for (double& sample : mix) sample = std::clamp(sample, -1.0, 1.0);
  return mix;
}

}  // namespace datagen
