#pragma once
// The wave mixer and the media player in memory: they play nothing and write what they were
// asked to the tape.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "headless/tape.h"
#include "toolkit/media_player.h"
#include "toolkit/wave_mix.h"

namespace headless {

class WaveMix final : public toolkit::WaveMix {
 public:
  explicit WaveMix(Tape& tape) : tape_(tape) {}
  bool open_channels(unsigned mask) override;
  Wave open(const std::filesystem::path& file) override;
  bool play(int channel, Wave wave) override;
  void release(Wave wave) override;
  void close() override;

  // Files that fail to open, by file name.
  std::set<std::string> broken;
  unsigned channels() const { return channels_; }
  std::size_t held() const { return waves_.size(); }
  // Every file name asked to open, in order, those that failed too.
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  Tape& tape_;
  unsigned channels_ = 0;
  Wave next_ = 1;
  std::map<Wave, std::string> waves_;
  std::vector<std::string> opened_;
};

class MediaPlayer final : public toolkit::MediaPlayer {
 public:
  explicit MediaPlayer(Tape& tape) : tape_(tape) {}
  bool open(const std::filesystem::path& file) override;
  bool play() override;
  bool stop() override;
  void close() override;
  void set_on_notify(std::function<void(toolkit::NotifyOutcome)> handler) override {
    on_notify_ = std::move(handler);
  }

  // Reports the end of the current play with the outcome, as the player's event would.
  void notify(toolkit::NotifyOutcome outcome);
  // Files that fail to open, by file name.
  std::set<std::string> broken;
  const std::string& current() const { return file_; }
  bool playing() const { return playing_; }

 private:
  Tape& tape_;
  std::string file_;
  bool playing_ = false;
  std::function<void(toolkit::NotifyOutcome)> on_notify_;
};

}  // namespace headless
