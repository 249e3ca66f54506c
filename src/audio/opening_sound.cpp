/*
 * Puts two front objects before an AudioSystem that std::async builds, so that early settings are
 * kept and other calls wait. Control runs from open_soon() through the future to take_output(),
 * which fills system_ and replays what the fronts noted. A valid opening_ means under way or
 * finished but not yet taken.
 */
#include "audio/opening_sound.h"

#include <chrono>
#include <utility>

namespace audio {

OpeningSound::OpeningSound(PostToUi post_to_ui) : post_to_ui_(std::move(post_to_ui)) {}

OpeningSound::~OpeningSound() {
  if (opening_.valid()) opening_.wait();
}

void OpeningSound::open_soon() {
  // get() empties the future, so system_ is checked too; otherwise a call after the opening would
  // build a second output.
  if (system_ || opening_.valid()) return;
  opening_ = std::async(std::launch::async,
                        [post = post_to_ui_] { return std::make_unique<AudioSystem>(post); });
}

AudioSystem& OpeningSound::system() {
  if (!system_) {
    open_soon();
    take_output();
  }
  return *system_;
}

AudioSystem* OpeningSound::opened() {
  if (!system_ && opening_.valid() &&
      opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    take_output();
  }
  return system_.get();
}

void OpeningSound::take_output() {
  // An exception from the AudioSystem constructor comes out here and leaves system_ null and the
  // future empty, so a later open_soon() tries again.
  system_ = opening_.get();
  if (wave_mix_.noted_channels_ != 0) {
    system_->wave_mix().open_channels(std::exchange(wave_mix_.noted_channels_, 0));
  }
  if (media_player_.noted_handler_) {
    system_->media_player().set_on_notify(std::exchange(media_player_.noted_handler_, nullptr));
  }
}

bool OpeningSound::WaveMixWhenOpen::open_channels(unsigned mask) {
  if (AudioSystem* system = sound_.opened()) return system->wave_mix().open_channels(mask);
  // The latest mask replaces the earlier one: 1 and then 2 leaves 2, not 3.
  noted_channels_ = mask;
  return true;
}

toolkit::WaveMix::Wave OpeningSound::WaveMixWhenOpen::open(const std::filesystem::path& file) {
  return sound_.system().wave_mix().open(file);
}

bool OpeningSound::WaveMixWhenOpen::play(int channel, Wave wave) {
  return sound_.system().wave_mix().play(channel, wave);
}

void OpeningSound::WaveMixWhenOpen::release(Wave wave) {
  sound_.system().wave_mix().release(wave);
}

void OpeningSound::WaveMixWhenOpen::close() {
  if (AudioSystem* system = sound_.opened()) {
    system->wave_mix().close();
  } else {
    // Forgets the noted mask, so take_output() opens no channels.
    noted_channels_ = 0;
  }
}

bool OpeningSound::MediaPlayerWhenOpen::open(const std::filesystem::path& file) {
  return sound_.system().media_player().open(file);
}

bool OpeningSound::MediaPlayerWhenOpen::play() {
  return sound_.system().media_player().play();
}

bool OpeningSound::MediaPlayerWhenOpen::stop() {
  return sound_.system().media_player().stop();
}

void OpeningSound::MediaPlayerWhenOpen::close() {
  if (AudioSystem* system = sound_.opened()) system->media_player().close();
}

void OpeningSound::MediaPlayerWhenOpen::set_on_notify(
    std::function<void(toolkit::NotifyOutcome)> handler) {
  if (AudioSystem* system = sound_.opened()) {
    system->media_player().set_on_notify(std::move(handler));
  } else {
    noted_handler_ = std::move(handler);
  }
}

}  // namespace audio
