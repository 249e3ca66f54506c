#pragma once
// The wave mixer and the media player when there is no sound device: every call is taken and
// nothing plays. The game swallows the failures they report, so it runs on silently.

#include "toolkit/media_player.h"
#include "toolkit/wave_mix.h"

namespace audio {

class SilentWaveMix final : public toolkit::WaveMix {
 public:
  bool open_channels(unsigned) override { return false; }
  Wave open(const std::filesystem::path&) override { return 0; }
  bool play(int, Wave) override { return false; }
  void release(Wave) override {}
  void close() override {}
};

class SilentMediaPlayer final : public toolkit::MediaPlayer {
 public:
  bool open(const std::filesystem::path&) override { return false; }
  bool play() override { return false; }
  bool stop() override { return false; }
  void close() override {}
  void set_on_notify(std::function<void(toolkit::NotifyOutcome)>) override {}
};

}  // namespace audio
