#pragma once
// A session of the game played on a folder and recorded into its runs/ as the real game records
// one (src/main.cpp): the save it began on kept beside its run, every press, answer and switch
// of the language as it reached the game, and the end as the session had it.

#include <cstdint>
#include <filesystem>
#include <string>

namespace replay_test {

enum class Ending {
  closed,       // the window closed and the game saved
  killed,       // killed before it saved: no close, no end
  save_failed,  // closed, but its save failed: my.dat and 投稿.txt stay as they were
};

// Plays the script's lines on the folder (it holds dat/ and perhaps en/), in Japanese, with the
// random numbers of the seed: "click NAME" (recorded only when a player could press it), the
// "answer yes|no" lines after it (recorded as far as a question took them), "language ja|en",
// and "# ..." written to the run as it is, as the game writes the names of keys. Returns the
// run file.
std::filesystem::path play_recorded(const std::filesystem::path& folder, std::uint64_t seed,
                                    const std::string& script, Ending ending = Ending::closed);

// The bytes of a file; empty when it cannot be read.
std::string bytes_of(const std::filesystem::path& file);

}  // namespace replay_test
