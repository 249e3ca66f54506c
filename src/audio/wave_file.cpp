#include "audio/wave_file.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace audio {

namespace {

struct WavBuffer {
  SDL_AudioSpec spec{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  ~WavBuffer() { SDL_FreeWAV(bytes); }
};

std::optional<StereoSamples> convert(const WavBuffer& wav, int rate) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.spec.format, wav.spec.channels, wav.spec.freq, AUDIO_F32SYS, 2,
                        rate) < 0) {
    return std::nullopt;
  }
  std::vector<Uint8> buffer(static_cast<std::size_t>(wav.length) * cvt.len_mult);
  std::copy(wav.bytes, wav.bytes + wav.length, buffer.begin());
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(wav.length);
  if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
  std::size_t frames = static_cast<std::size_t>(cvt.len_cvt) / (2 * sizeof(float));
  StereoSamples samples(2 * frames);
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
  return samples;
}

}  // namespace

std::optional<StereoSamples> load_wave(const std::filesystem::path& file, int rate) {
  WavBuffer wav;
  if (SDL_LoadWAV(file.c_str(), &wav.spec, &wav.bytes, &wav.length) == nullptr) {
    return std::nullopt;
  }
  return convert(wav, rate);
}

}  // namespace audio
