#pragma once
// Plays a run file (record/run_format.h) on a copy of the folder it began on and checks it: the
// starting save's and the data files' hashes, the game's version, that every click and key
// recorded presses a button, that a question comes exactly where an answer was recorded, and
// at the end the draws and the saved game's hash.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "record/run_reader.h"

namespace replay {

class Game;

// Where the replay parted from the run.
struct RunParting {
  int line = 0;  // of the run file
  std::string expected;
  std::string came;
};

struct RunVerdict {
  bool verified = false;
  // Why the run could not be played at all (the game did not start, its catalogue cannot be
  // read, the folder cannot be saved in); the parting means nothing then.
  std::optional<std::string> not_played;
  RunParting parting;        // when not verified
  std::string saved_sha256;  // of the save the replay left
  // The submission file of the end as the player read it, in the language the session ended in
  // (UTF-8, a line feed after each line).
  std::string shown_submission;
};

struct CheckOptions {
  // What a check sees besides the transcript: called after each step played (its index in the
  // run's steps), with the game as it stands.
  std::function<void(std::size_t step, Game& game)> after_step;
  // The replay's saves wait for the disk, as the game's; a check on a scratch copy need not.
  bool saves_wait_for_disk = true;
};

// Plays the run on `folder` (it holds dat/ with the starting my.dat and the data files), writing
// the transcript to out. Stops at the first parting; the game is closed, and so saved, either way.
RunVerdict check_run(const record::Run& run, const std::filesystem::path& folder,
                     const std::function<void(const std::string& line)>& out,
                     const CheckOptions& check = {});

// The lines of a Shift-JIS text (a submission file) in UTF-8, each ended by a line feed.
std::string utf8_lines(const std::string& sjis);

// The verdict's line: "run verified", "run parted at line N: expected X, came Y", or "run not
// played: WHY".
std::string verdict_line(const RunVerdict& verdict);

}  // namespace replay
