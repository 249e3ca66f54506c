#pragma once
// The game's sound: effects from wave files queued on channel 0 of the mixer, and background
// music from MIDI files that repeats while the main window is shown. Sound never stops the
// game: every failure is swallowed without a word. Each effect is read and converted once, at
// its first play, and kept: the game has few, and a repeated one then costs no file reading.

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "toolkit/media_player.h"
#include "toolkit/wave_mix.h"

namespace sound {

class GameSound {
 public:
  // Sets up the mixer with channels 0 and 1 and listens to the end of the music.
  GameSound(toolkit::WaveMix& wave_mix, toolkit::MediaPlayer& media_player,
            std::filesystem::path base_dir, std::function<bool()> main_window_visible);
  // The main window is going away: stops listening to the music, releases every wave kept,
  // then closes the mixer and the music.
  ~GameSound();
  GameSound(const GameSound&) = delete;
  GameSound& operator=(const GameSound&) = delete;

  // Plays the effect dat/<file> once, after the effects already queued. Returns at once. A file
  // that does not open as a wave is tried again at its next play.
  void play_se(const std::string& sjis_file);
  // "not" stops the music, the empty name does nothing, any other name plays dat/<name>; a
  // name that is no plain file name of dat plays nothing and ends the music that was open.
  void play_bgm(const std::string& sjis_name);
  // The end of a play of the music: a piece that played to its end starts again while the
  // main window is shown. QUIRK(kept): one that ends while the story is up stays silent.
  void mid_pNotify(toolkit::NotifyOutcome outcome);
  // Releases every wave kept (the main window is going away).
  void release_waves();

 private:
  toolkit::WaveMix& wave_mix_;
  toolkit::MediaPlayer& media_player_;
  std::filesystem::path base_dir_;
  std::function<bool()> main_window_visible_;
  std::map<std::string, toolkit::WaveMix::Wave> waves_;  // by file name
};

}  // namespace sound
