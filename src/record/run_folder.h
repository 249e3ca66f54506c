#pragma once
// The folder runs/ beside the save, which keeps the last sessions' run files: run-N.txt, N
// counting up from 1 across sessions, each with the save its session began on beside it as
// run-N-start.dat.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "record/session_chain.h"

namespace record {

inline constexpr std::size_t kKeptRuns = 100;
inline constexpr std::uintmax_t kKeptRunBytes = std::uintmax_t{10} << 20;
// The highest number a run file of the game has: a file named with a higher one is none of its
// runs (no game plays that many sessions), and when the numbers reach it, recording stops.
inline constexpr std::uint64_t kLastRunNumber = 999'999'999'999'999;

// runs/ in the folder of the save.
std::filesystem::path runs_folder(const std::filesystem::path& save_folder);

// The run files of the folder, oldest first; other files are not run files.
std::vector<std::filesystem::path> run_files(const std::filesystem::path& folder);

// The name for the next run file: one past the newest there, passing over names that something
// else (a folder, a link) has taken; none once the numbers have reached kLastRunNumber.
std::optional<std::filesystem::path> next_run_file(const std::filesystem::path& folder);

// The copy of the save the run's session began on, run-N-start.dat beside run-N.txt.
std::filesystem::path start_save_file(const std::filesystem::path& run_file);

// Removes the oldest run files, with their start saves, beyond the newest `count` that hold at
// most `bytes` together (the newest always kept), but keeps the chain of the game played since
// its last NEW GAME (record/session_chain.h) while it has at most `chain_count` runs of at most
// `chain_bytes`: a score can be exported for it.
void prune_runs(const std::filesystem::path& folder, std::size_t count = kKeptRuns,
                std::uintmax_t bytes = kKeptRunBytes, std::size_t chain_count = kMaxChainRuns,
                std::uintmax_t chain_bytes = kMaxChainBytes);

}  // namespace record
