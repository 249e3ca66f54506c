#pragma once
// The game's sound on the page, through the browser's WebAudio: the effects decoded once each
// and played one after another on the one channel, the music from tunes rendered when the page
// was built. The models of the in-memory toolkit keep the state and tell what played.

#include <filesystem>
#include <functional>
#include <map>

#include "headless/sound.h"
#include "headless/tape.h"
#include "toolkit/media_player.h"
#include "toolkit/wave_mix.h"

namespace web {

class WaveMix final : public toolkit::WaveMix {
 public:
  explicit WaveMix(headless::Tape& tape) : model_(tape) {}
  bool open_channels(unsigned mask) override { return model_.open_channels(mask); }
  Wave open(const std::filesystem::path& file) override;
  bool play(int channel, Wave wave) override;
  void release(Wave wave) override;
  void close() override { model_.close(); }

 private:
  headless::WaveMix model_;
  std::map<Wave, int> sounds_;  // the page's wave of each
};

class MediaPlayer final : public toolkit::MediaPlayer {
 public:
  explicit MediaPlayer(headless::Tape& tape) : model_(tape) {}
  bool open(const std::filesystem::path& file) override;
  bool play() override;
  bool stop() override;
  void close() override;
  void set_on_notify(std::function<void(toolkit::NotifyOutcome)> handler) override {
    model_.set_on_notify(std::move(handler));
  }
  // The page's tune played to its end.
  void ended() { model_.notify(toolkit::NotifyOutcome::successful); }

 private:
  headless::MediaPlayer model_;
};

}  // namespace web
