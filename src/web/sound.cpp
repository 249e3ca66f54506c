/*
 * Opens and plays a wave or tune on the page only after the in-memory model accepts it; sounds_
 * links each model wave to the page's number until release.
 */
#include "web/sound.h"

#include "web/page_calls.h"

namespace web {

toolkit::WaveMix::Wave WaveMix::open(const std::filesystem::path& file) {
  Wave wave = model_.open(file);
  if (wave != 0) sounds_[wave] = web_wave_open(file.c_str());
  return wave;
}

bool WaveMix::play(int channel, Wave wave) {
  if (!model_.play(channel, wave)) return false;
  web_wave_play(sounds_[wave]);
  return true;
}

void WaveMix::release(Wave wave) {
  model_.release(wave);
  auto found = sounds_.find(wave);
  if (found == sounds_.end()) return;
  web_wave_release(found->second);
  sounds_.erase(found);
}

bool MediaPlayer::open(const std::filesystem::path& file) {
  // The former tune is closed first, even if the new file then fails to open.
  web_music_close();
  if (!model_.open(file)) return false;
  web_music_open(file.c_str());
  return true;
}

bool MediaPlayer::play() {
  if (!model_.play()) return false;
  web_music_play();
  return true;
}

bool MediaPlayer::stop() {
  web_music_stop();
  return model_.stop();
}

void MediaPlayer::close() {
  web_music_close();
  model_.close();
}

}  // namespace web
