/*
 * Simulates sound by bookkeeping: waves are handles mapped to file names, and the player holds one
 * file name and a playing flag. Requests that succeed go to the tape, some also as typed events.
 */
#include "headless/sound.h"

namespace headless {

bool WaveMix::open_channels(unsigned mask) {
  channels_ = mask;
  return true;
}

toolkit::WaveMix::Wave WaveMix::open(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  opened_.push_back(name);
  // 0 means failure; real handles count up from 1. The name is already in opened_ by now.
  if (broken.count(name) > 0) return 0;
  waves_[next_] = name;
  return next_++;
}

bool WaveMix::play(int channel, Wave wave) {
  auto found = waves_.find(wave);
  // A channel plays only if its bit is set: mask 5 opens channels 0 and 2.
  if (found == waves_.end() || (channels_ & (1u << channel)) == 0) return false;
  tape_.add("se " + found->second);
  tape_.happened(EffectPlayed{found->second});
  return true;
}

void WaveMix::release(Wave wave) {
  waves_.erase(wave);
}

void WaveMix::close() {
  channels_ = 0;
}

bool MediaPlayer::open(const std::filesystem::path& file) {
  if (!file_.empty()) close();
  std::string name = file.filename().string();
  if (broken.count(name) > 0) return false;
  file_ = name;
  tape_.add("bgm.open " + name);
  tape_.happened(MusicOpened{name});
  return true;
}

bool MediaPlayer::play() {
  if (file_.empty()) return false;
  playing_ = true;
  tape_.add("bgm.play " + file_);
  return true;
}

bool MediaPlayer::stop() {
  tape_.add("bgm.stop");
  tape_.happened(MusicStopped{});
  playing_ = false;
  return !file_.empty();
}

void MediaPlayer::close() {
  if (file_.empty()) return;
  // Remembered first, because the state is cleared before the handler runs: a handler that opens
  // another file then finds the player closed.
  bool was_playing = playing_;
  playing_ = false;
  file_.clear();
  tape_.add("bgm.close");
  if (was_playing) notify(toolkit::NotifyOutcome::aborted);
}

void MediaPlayer::notify(toolkit::NotifyOutcome outcome) {
  // The file stays open after a successful end, so play() can start it again.
  if (outcome == toolkit::NotifyOutcome::successful) playing_ = false;
  if (on_notify_) on_notify_(outcome);
}

}  // namespace headless
