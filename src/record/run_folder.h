#pragma once
// The folder runs/ beside the save, which keeps the last sessions' run files: run-N.txt, N
// counting up from 1 across sessions.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace record {

inline constexpr std::size_t kKeptRuns = 100;
inline constexpr std::uintmax_t kKeptRunBytes = std::uintmax_t{10} << 20;

// runs/ in the folder of the save.
std::filesystem::path runs_folder(const std::filesystem::path& save_folder);

// The run files of the folder, oldest first; other files are not run files.
std::vector<std::filesystem::path> run_files(const std::filesystem::path& folder);

// The name for the next run file: one past the newest there.
std::filesystem::path next_run_file(const std::filesystem::path& folder);

// Removes the oldest run files until at most `count` are left and they hold at most `bytes`
// together; the newest is always kept.
void prune_runs(const std::filesystem::path& folder, std::size_t count = kKeptRuns,
                std::uintmax_t bytes = kKeptRunBytes);

}  // namespace record
