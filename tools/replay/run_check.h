#pragma once
// Plays a run file (record/run_format.h) on a copy of the folder it began on and checks it: the
// starting save's and the data files' hashes, the game's version, that every click and key
// recorded presses a button, that a question comes exactly where an answer was recorded, and
// at the end the draws and the saved game's hash.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "record/run_reader.h"

namespace replay {

// Where the replay parted from the run.
struct RunParting {
  int line = 0;  // of the run file
  std::string expected;
  std::string came;
};

struct RunVerdict {
  bool verified = false;
  RunParting parting;        // when not verified
  std::string saved_sha256;  // of the save the replay left
};

// Plays the run on `folder` (it holds dat/ with the starting my.dat and the data files), writing
// the transcript to out. Stops at the first parting; the game is closed, and so saved, either way.
// Without check_start_save the folder's save may be another than the one the run began on (a
// session that begins with NEW GAME, played from a new game's save).
RunVerdict check_run(const record::Run& run, const std::filesystem::path& folder,
                     const std::function<void(const std::string& line)>& out,
                     bool check_start_save = true);

// The verdict's line: "run verified", or "run parted at line N: expected X, came Y".
std::string verdict_line(const RunVerdict& verdict);

}  // namespace replay
