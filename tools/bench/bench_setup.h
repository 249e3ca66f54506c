#pragma once
// What the benchmark runs: the game started as its executable starts it, on the real Qt back
// end with a clock whose pauses really wait (never hurried: Shift is not heeded), from a folder
// of its own files; and a bare Qt window with the same 10 ms timer.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "audio/opening_sound.h"
#include "game/application.h"
#include "qt/qt_ui.h"
#include "toolkit/clock.h"
#include "toolkit/platform.h"
#include "toolkit/random.h"
#include "toolkit/splitmix_random.h"

namespace bench {

// Writes the file, making its folders; std::runtime_error when it cannot.
void write_file(const std::filesystem::path& file, const std::string& bytes);

// Writes a new game's save and small data files below base, so that the start shows no box.
void write_game_files(const std::filesystem::path& base);

// Lets the event loop run for ms milliseconds.
void idle_for(int ms);

// The clock of the game, which also adds up the pauses asked of it and tells whether one runs
// and when the last one ended.
class CountingClock final : public toolkit::Clock {
 public:
  explicit CountingClock(toolkit::TimeSource time) : sleep_(std::move(time)) {}
  void pause(int ms) override {
    paused_ms += ms;
    pausing = true;
    sleep_.pause(ms);
    pausing = false;
    last_end = std::chrono::steady_clock::now();
  }
  long long paused_ms = 0;
  bool pausing = false;
  std::chrono::steady_clock::time_point last_end;

 private:
  toolkit::SleepClock sleep_;
};

// The game as the executable starts it, from its application object on, with its sound.
class StartedGame {
 public:
  // Draws from `random` when given, else from the clock-seeded source the executable uses.
  StartedGame(int& argc, char** argv, const std::filesystem::path& base,
              toolkit::Random* random = nullptr);
  window::TForm1& form1() { return app_.form1(); }
  state::GameState& game() { return app_.game(); }
  // The pauses the game has asked for so far, in ms.
  long long paused_ms() const { return clock_.paused_ms; }
  const CountingClock& clock() const { return clock_; }
  game::Application& app() { return app_; }
  qt::QtUi& ui() { return ui_; }
  QWidget& main_window();
  // The SDL audio driver the sound plays on; empty when there is no sound device.
  const std::string& audio_driver() { return sound_.system().driver(); }

 private:
  std::unique_ptr<QApplication> qapp_;
  qt::QtUi ui_;
  audio::OpeningSound sound_;
  CountingClock clock_;
  toolkit::SplitMixRandom random_;
  toolkit::Platform platform_;
  game::Application app_;
};

// A Qt window of the main window's size, with an empty 10 ms timer or without a timer.
class BareWindow {
 public:
  explicit BareWindow(bool with_timer = true);
  QWidget& widget() { return widget_; }

 private:
  QWidget widget_;
  QTimer timer_;
};

}  // namespace bench
