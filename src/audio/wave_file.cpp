#include "audio/wave_file.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "base/file_io.h"

namespace audio {

namespace {

constexpr std::uint32_t kPcmTag = 1;
// The game's longest effect lasts 1.6 s; a wave longer than this is none of its effects.
constexpr std::uint64_t kMaxWaveSeconds = 10;
// The most memory a wave may take while it is converted (ten seconds of stereo floats at
// 192 kHz take 15 MB). The conversion's buffer grows with the ratio of the rates: 200 KB of
// 8-bit samples declared at one a second would ask for 141 GB to reach a 44.1 kHz output.
constexpr std::uint64_t kMaxConversionBytes = std::uint64_t{32} << 20;

struct WavBuffer {
  SDL_AudioSpec spec{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  ~WavBuffer() { SDL_FreeWAV(bytes); }
};

// True when the decoded wave lasts at most kMaxWaveSeconds and its conversion needs at most
// kMaxConversionBytes.
bool within_limits(const WavBuffer& wav, const SDL_AudioCVT& cvt) {
  if (wav.spec.freq <= 0 || cvt.len_mult <= 0) return false;
  std::uint64_t frame_bytes = static_cast<std::uint64_t>(SDL_AUDIO_BITSIZE(wav.spec.format)) / 8 *
                              std::uint64_t{wav.spec.channels};
  if (frame_bytes == 0) return false;
  std::uint64_t frames = wav.length / frame_bytes;
  return frames <= kMaxWaveSeconds * static_cast<std::uint64_t>(wav.spec.freq) &&
         std::uint64_t{wav.length} * static_cast<std::uint64_t>(cvt.len_mult) <=
             kMaxConversionBytes;
}

std::optional<WaveSamples> convert(const WavBuffer& wav, int rate) {
  const int channels = wav.spec.channels == 1 ? 1 : 2;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.spec.format, wav.spec.channels, wav.spec.freq, AUDIO_F32SYS,
                        static_cast<Uint8>(channels), rate) < 0 ||
      !within_limits(wav, cvt)) {
    return std::nullopt;
  }
  // Left uninitialised: SDL writes what is read back, and the room it may need is often many
  // times what it uses.
  auto buffer =
      std::make_unique_for_overwrite<Uint8[]>(static_cast<std::size_t>(wav.length) * cvt.len_mult);
  std::copy(wav.bytes, wav.bytes + wav.length, buffer.get());
  cvt.buf = buffer.get();
  cvt.len = static_cast<int>(wav.length);
  if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
  std::size_t frames = static_cast<std::size_t>(cvt.len_cvt) / (channels * sizeof(float));
  WaveSamples wave{channels, std::vector<float>(channels * frames)};
  // A wave far above the output's rate may convert to no frame at all; it plays as silence.
  if (frames > 0) {
    std::memcpy(wave.samples.data(), buffer.get(), wave.samples.size() * sizeof(float));
  }
  return wave;
}

std::uint32_t little_endian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

void put_little_endian(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

}  // namespace

std::optional<WaveSamples> load_wave(const std::filesystem::path& file, int rate) {
  std::string bytes;
  if (!base::read_file(file, bytes).ok) return std::nullopt;
  return decode_wave(bytes, rate);
}

std::optional<std::string> fitted_pcm_wave(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return std::nullopt;
  }
  std::string fitted = bytes;
  bool has_format = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::uint32_t size = little_endian(bytes, at + 4, 4);
    std::size_t follow = bytes.size() - at - 8;
    if (size > follow) {
      size = static_cast<std::uint32_t>(follow);
      put_little_endian(fitted, at + 4, size);
    }
    if (!has_format && bytes.compare(at, 4, "fmt ") == 0) {
      if (size < 16) return std::nullopt;
      std::uint32_t tag = little_endian(bytes, at + 8, 2);
      std::uint32_t bits = little_endian(bytes, at + 8 + 14, 2);
      if (tag != kPcmTag || (bits != 8 && bits != 16)) return std::nullopt;
      has_format = true;
    }
    at += 8 + std::size_t{size} + (size & 1);
  }
  if (!has_format) return std::nullopt;
  return fitted;
}

std::optional<WaveSamples> decode_wave(const std::string& bytes, int rate) {
  if (bytes.size() > base::kMaxReadBytes) return std::nullopt;
  std::optional<std::string> fitted = fitted_pcm_wave(bytes);
  if (!fitted) return std::nullopt;
  WavBuffer wav;
  SDL_RWops* source = SDL_RWFromConstMem(fitted->data(), static_cast<int>(fitted->size()));
  if (SDL_LoadWAV_RW(source, 1, &wav.spec, &wav.bytes, &wav.length) == nullptr) {
    return std::nullopt;
  }
  return convert(wav, rate);
}

}  // namespace audio
