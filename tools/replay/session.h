#pragma once
// The game on the in-memory toolkit with everything it talks to, driven one command at a time:
// what a replay runs, and what a program that chooses its clicks as it goes can drive too.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/application.h"
#include "headless/platform.h"
#include "replay/replay.h"
#include "replay/script.h"
#include "replay/transcript.h"
#include "toolkit/splitmix_random.h"

namespace replay {

class Session {
 public:
  Session(const std::filesystem::path& folder, std::uint64_t seed,
          const std::function<void(const std::string&)>& out, const RunOptions& options);

  // Starts the game: its lock, its load and its windows. Throws ScriptError with the error box's
  // text when the game does not start (another copy holds the folder, or it cannot be locked).
  void start();
  // Presses the button when a player could, with the answers for the confirmations the press
  // opens; a button a player could not press is noted as ignored.
  // Returns how many of the answers no question took, or none when nothing was pressed.
  std::optional<std::size_t> click(const Command& command,
                                   const std::vector<toolkit::Answer>& answers);
  // Presses the key as the real game's windows do: in the window that has the keyboard (the
  // story window while it is shown, else the main window), the first button of the key that a
  // player could press, with the answers for the confirmations it opens; a key that presses no
  // button there is noted as ignored.
  std::optional<std::size_t> key(const Command& command,
                                 const std::vector<toolkit::Answer>& answers);
  // Closes the main window, with the answers for what the close asks; returns how many of them
  // no question took.
  std::size_t close(int line, const std::vector<toolkit::Answer>& answers);
  // Why the main window is still open after a close: the text of the last error box (its save
  // failed); nothing once it is closed.
  std::optional<std::string> why_still_open() const;
  // Notes "language NAME" and switches the game to that language, as the language's key does,
  // unless it speaks it already; throws ScriptError when its catalogue cannot be read.
  void language(const Command& command);

  // A player can press the button: it and its window are shown, it lies in the window's
  // visible area, and no box made after it (so drawn over it) covers it.
  bool reachable(const headless::Button& button);
  // The same for the button the command names; throws ScriptError when none has that name.
  bool can_click(const Command& command) { return reachable(*find_button(command)); }
  // Every button of either window, in the order the windows and their controls were made.
  std::vector<headless::Button*> buttons();

  game::Application& app() { return app_; }
  headless::Platform& platform() { return fake_; }
  std::size_t held_waves() const { return fake_.wave_mix.held(); }
  const std::vector<std::string>& tape() const { return fake_.tape.events(); }
  std::uint64_t draws() const { return random_.draws(); }
  int ticks() const;

 private:
  // Returns how many of the answers no question took.
  std::size_t answered(int line, const std::vector<toolkit::Answer>& answers,
                       const std::function<void()>& action);
  void tick();
  headless::Button* find_button(const Command& command);
  // The button the key presses now, or none.
  headless::Button* key_button(const std::string& key);

  RunOptions options_;
  headless::Platform fake_;
  headless::Ui& ui_;
  toolkit::SplitMixRandom random_;
  toolkit::Platform platform_;
  Transcript transcript_;
  game::Application app_;
};

}  // namespace replay
