// Feeds arbitrary bytes to the game's playing of a tune: the check of the bytes, then the
// synthesizer's MIDI player started on them as the mixer starts a tune, rendered for a tenth of
// a second or to the tune's end, and stopped. The synthesizer and its SoundFont are loaded
// once; every tune starts it from a reset.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/mixer.h"
#include "audio/synth.h"
#include "audio/tune.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBuffer = 512;
constexpr int kMaxFrames = kRate / 10;

struct Ends {
  int count = 0;
  std::uint64_t play = 0;
};

Ends ends;
audio::Mixer* mixer = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::unique_ptr<audio::Synth> synth = audio::Synth::load(kRate);
  if (!synth) {
    std::fprintf(stderr, "fuzz_tune: no SoundFont loads (timgm6mb-soundfont)\n");
    std::exit(1);
  }
  mixer = new audio::Mixer(kRate);
  mixer->set_synth(std::move(synth));
  mixer->set_on_tune_end([](std::uint64_t play, toolkit::NotifyOutcome) {
    ++ends.count;
    ends.play = play;
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::uint64_t play = 0;
  std::string midi(reinterpret_cast<const char*>(data), size);
  if (!audio::is_playable_midi(midi)) return 0;
  ends = {};
  mixer->start_tune(midi, ++play);
  std::vector<float> out(2 * kBuffer);
  for (int done = 0; done < kMaxFrames && ends.count == 0; done += kBuffer) {
    mixer->render(out.data(), kBuffer);
    for (float sample : out) {
      if (!(sample >= -1.f && sample <= 1.f)) std::abort();
    }
  }
  // A play ends once, as itself.
  if (ends.count > 1 || (ends.count == 1 && ends.play != play)) std::abort();
  mixer->stop_tune();
  return 0;
}
