// Effect latency: the time from play_se to the moment the buffer holding the effect's first
// sample leaves the mixer, on the real sound device, or on SDL's dummy driver when there is
// none. Prints the median and the worst of a run of effects close together, while the device
// runs, and of a few effects each given after the device closed for want of sound.

#include "bench/effect_latency.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_system.h"
#include "datagen/wav_writer.h"
#include "fakes/temp_folder.h"
#include "sound/game_sound.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kEffects = 50;
constexpr int kEffectsAfterRest = 8;
constexpr int kRate = 44100;
constexpr double kGoalMs = 25.0;

// A 10 ms beep as a 16-bit mono PCM wave file.
std::string beep_wave() {
  std::vector<double> samples;
  for (int k = 0; k < kRate / 100; ++k) {
    samples.push_back(0.3 * std::sin(2 * std::numbers::pi * 880.0 * k / kRate));
  }
  return datagen::wav_file(samples, kRate, 16);
}

std::unique_ptr<audio::AudioSystem> open_audio() {
  auto ignore_events = [](std::function<void()>) {};
  auto audio = std::make_unique<audio::AudioSystem>(ignore_events);
  if (!audio->driver().empty()) return audio;
  audio.reset();
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  return std::make_unique<audio::AudioSystem>(ignore_events);
}

// One effect: its latency in milliseconds, or a negative number when it never started.
double measure_one(sound::GameSound& sound, const audio::EffectProbe& audio) {
  std::uint64_t before = audio.effect_starts().count;
  Clock::time_point asked = Clock::now();
  sound.play_se("beep.wav");
  for (Clock::time_point until = asked + 1s; Clock::now() < until;) {
    audio::EffectStarts starts = audio.effect_starts();
    if (starts.count > before) {
      return std::chrono::duration<double, std::milli>(starts.latest - asked).count();
    }
    std::this_thread::sleep_for(100us);
  }
  return -1;
}

// Waits until the device has closed after the last effect.
bool wait_for_rest(const audio::AudioSystem& audio) {
  for (Clock::time_point until = Clock::now() + 10s; Clock::now() < until;) {
    if (!audio.device_running()) return true;
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

// Prints the median and the worst; false when an effect never started.
bool print_latencies(const char* what, const std::string& driver, std::vector<double> latencies) {
  if (std::any_of(latencies.begin(), latencies.end(), [](double ms) { return ms < 0; })) {
    std::printf("an effect never started (%s)\n", what);
    return false;
  }
  std::sort(latencies.begin(), latencies.end());
  double median = latencies[latencies.size() / 2];
  double worst = latencies.back();
  std::printf(
      "effect latency, play_se to its first sample leaving the mixer (%s, %s, %zu effects): "
      "median %.1f ms, worst %.1f ms, goal <= %.0f ms%s\n",
      driver.c_str(), what, latencies.size(), median, worst, kGoalMs,
      worst <= kGoalMs ? "" : ", missed");
  std::fflush(stdout);
  return true;
}

}  // namespace

namespace bench {

int report_effect_latency() {
  fakes::TempFolder folder;
  folder.write("dat/beep.wav", beep_wave());
  std::unique_ptr<audio::AudioSystem> audio = open_audio();
  if (audio->driver().empty()) {
    std::printf("no sound output, not even SDL's dummy driver\n");
    return 1;
  }
  std::string driver = audio->driver();
  std::vector<double> running;
  std::vector<double> resting;
  {
    sound::GameSound sound(audio->wave_mix(), audio->media_player(), folder.path(),
                           [] { return true; });
    std::mt19937 random(1);
    std::uniform_int_distribution<int> pause_us(15000, 30000);
    for (int i = 0; i < kEffects; ++i) {
      std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
      running.push_back(measure_one(sound, *audio));
    }
    for (int i = 0; i < kEffectsAfterRest; ++i) {
      if (!wait_for_rest(*audio)) {
        std::printf("the sound device never rested\n");
        return 1;
      }
      resting.push_back(measure_one(sound, *audio));
    }
  }
  audio.reset();
  bool started = print_latencies("device running", driver, running);
  started = print_latencies("device resting, opened again", driver, resting) && started;
  return started ? 0 : 1;
}

}  // namespace bench
