#pragma once
// Runs the game on the in-memory toolkit from a script and writes what happens.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "replay/script.h"

namespace replay {

// How the run drives the 10 ms timer. The defaults are the game's; the others let a test
// compare runs.
struct RunOptions {
  bool sleep_when_idle = true;  // the timer stops until the next wake once nothing changes
  int ticks_per_wait = 1;       // ticks after the start, after each click and in each box
};

// What the run leaves besides its transcript and files.
struct RunSummary {
  std::size_t held_waves;         // effects the game still held before the last close
  std::vector<std::string> tape;  // every change the game made to the toolkit, in order
  int ticks;                      // timer ticks that ran
  std::uint64_t draws;            // random numbers the game drew
};

// Plays the commands on the game folder (which holds dat/ and perhaps cg/), with the random
// stream of the seed, writing each transcript line to out. The main window is closed, and so
// the game saved, at the end. Throws ScriptError when the script cannot go on.
RunSummary run(const std::filesystem::path& folder, std::uint64_t seed,
               const std::vector<Command>& commands,
               const std::function<void(const std::string& line)>& out,
               const RunOptions& options = {});

}  // namespace replay
