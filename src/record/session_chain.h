#pragma once
// The chain of a game: the recorded session that began it with NEW GAME and saved it, and every
// session after it, each on the save the one before left. A session cut off before its end
// (killed), or whose save failed, left the save as it found it, and the chain goes on from
// there.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "record/run_reader.h"

namespace record {

// The most sessions, and bytes of run files, that a chain is kept and checked with.
inline constexpr std::size_t kMaxChainRuns = 1000;
inline constexpr std::uintmax_t kMaxChainBytes = std::uintmax_t{32} << 20;

// The index of the step that pressed "NEW GAME" and whose question was agreed to; none when the
// session began no new game.
std::optional<std::size_t> new_game_step(const Run& run);

// The session ended on the save it began on, or has no end (it was cut off).
bool left_save_as_found(const Run& run);

// The save the session left for the next: the one it ended on, or for a session cut off, the one
// it began on.
const std::string& save_left(const Run& run);

// The session can begin a chain: it began a new game and saved another save than it began on.
bool begins_chain(const Run& run);

struct Chain {
  std::vector<std::filesystem::path> files;  // oldest first
  std::vector<std::string> runs;             // their bytes
  bool from_new_game = false;                // the first of them begins the chain
};

// Of the run files, oldest first: the newest one that begins a chain and those after it, read.
// When none within `max_count` runs of at most `max_bytes` does, the newest of them that fit,
// not from_new_game. Throws RunFileError, naming the file, for one that cannot be read or is no
// run file.
Chain chain_of(const std::vector<std::filesystem::path>& files,
               std::size_t max_count = kMaxChainRuns, std::uintmax_t max_bytes = kMaxChainBytes);

}  // namespace record
