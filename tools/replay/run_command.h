#pragma once
// zandoria-replay --run FILE FOLDER: the run file read, played on FOLDER and checked.

#include <filesystem>
#include <ostream>

namespace replay {

// Writes the transcript and the verdict line to out, a run file refused to err; returns the
// program's status: 0 verified, 1 parted or refused.
int run_command(const std::filesystem::path& file, const std::filesystem::path& folder,
                std::ostream& out, std::ostream& err);

}  // namespace replay
