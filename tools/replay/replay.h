#pragma once
// Runs the game on the in-memory toolkit from a script and writes what happens.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/translation.h"
#include "replay/script.h"
#include "state/game_state.h"

namespace replay {

// How the run drives the 10 ms timer. The defaults are the game's; the others let a test
// compare runs.
struct RunOptions {
  bool sleep_when_idle = true;  // the timer stops until the next wake once nothing changes
  int ticks_per_wait = 1;       // ticks after the start, after each click and in each box
  // The language the game speaks; English takes its catalogue from the folder's en/.
  text::Language language = text::Language::kJapanese;
  // The game's files wait for the disk when written, as the game's own do; a check that throws
  // its copies away need not wait.
  bool saves_wait_for_disk = true;
};

// What the run leaves besides its transcript and files.
struct RunSummary {
  std::size_t held_waves;         // effects the game still held before the last close
  std::vector<std::string> tape;  // every change the game made to the toolkit, in order
  int ticks;                      // timer ticks that ran
  std::uint64_t draws;            // random numbers the game drew
  // Why the last close did not close the main window (its save failed: the error box's text),
  // or nothing.
  std::optional<std::string> unclosed;
};

class Session;

// The game played one command at a time, for a program that chooses each click from what it
// sees; run below plays a whole script through it.
class Game {
 public:
  // Starts the game in the folder (which holds dat/ and perhaps cg/) with the random stream of
  // the seed, writing each transcript line to out.
  Game(const std::filesystem::path& folder, std::uint64_t seed,
       const std::function<void(const std::string& line)>& out, const RunOptions& options = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // One click, key or close of a script, with the answers of the lines after it. Returns how many
  // of the answers no question took, or none when the click or key pressed nothing.
  std::optional<std::size_t> play(const Command& command,
                                  const std::vector<toolkit::Answer>& answers);
  // Whether a player could press the button of that name now; throws ScriptError when no
  // button has that name.
  bool can_click(const std::string& name);
  const state::GameState& game_state();
  // Closes the main window, and so saves, as the end of a script does.
  RunSummary finish(int line);
  // Why the main window is still open after a close (its save failed), or nothing.
  std::optional<std::string> why_still_open() const;

 private:
  std::unique_ptr<Session> session_;
};

// Plays the commands on the game folder (which holds dat/ and perhaps cg/), with the random
// stream of the seed, writing each transcript line to out. The main window is closed, and so
// the game saved, at the end. Throws ScriptError when the script cannot go on.
RunSummary run(const std::filesystem::path& folder, std::uint64_t seed,
               const std::vector<Command>& commands,
               const std::function<void(const std::string& line)>& out,
               const RunOptions& options = {});

}  // namespace replay
