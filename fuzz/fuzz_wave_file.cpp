// Feeds arbitrary bytes to the reader of the sound effects (the walk over the RIFF chunks, the
// decoding by SDL, the limits on length and memory, the conversion to the output's floats) and
// plays what it returns on an effect channel to its end. A long wave plays only its first
// buffers and the part buffer at its end: the buffers between mix the same way, and mixing
// all of a ten-second wave would take most of the fuzzer's time.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "audio/effect_channels.h"
#include "audio/wave_file.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBuffer = 512;
constexpr std::size_t kPlayedBuffers = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<audio::WaveSamples> wave =
      audio::decode_wave(std::string(reinterpret_cast<const char*>(data), size), kRate);
  if (!wave) return 0;
  if (wave->channels != 1 && wave->channels != 2) std::abort();
  if (wave->samples.size() % static_cast<std::size_t>(wave->channels) != 0) std::abort();
  for (float sample : wave->samples) {
    if (!std::isfinite(sample)) std::abort();
  }
  // The wave plays on one channel and has left it once its frames are mixed.
  std::size_t played_frames = (kPlayedBuffers - 1) * kBuffer + wave->frames() % kBuffer;
  if (wave->frames() > played_frames) {
    wave->samples.resize(played_frames * static_cast<std::size_t>(wave->channels));
  }
  audio::EffectChannels channels;
  channels.open(1);
  if (!channels.enqueue(0, 1, &*wave)) std::abort();
  std::vector<float> out(2 * kBuffer);
  std::size_t buffers = wave->frames() / kBuffer + 1;
  for (std::size_t mixed = 0; mixed < buffers; ++mixed) channels.mix_into(out.data(), kBuffer);
  if (!channels.empty()) std::abort();
  return 0;
}
