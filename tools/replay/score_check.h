#pragma once
// zandoria-replay --verify-score FILE [FOLDER]: the chain of sessions of a score file
// (record/score_file.h) played from a new game's save and checked, session after session.

#include <filesystem>
#include <ostream>

namespace replay {

// Plays the chain on a copy of the data files and the new game's save of `folder` (dat/), each
// session on the save the one before left. Writes a line for each session, the five lines of the
// submission file the chain arrives at and "score verified", or where the chain breaks or parts
// ("score unverified: ..."); a file that is no score file is refused on err. Returns 0 when
// verified, else 1.
int verify_score_command(const std::filesystem::path& file, const std::filesystem::path& folder,
                         std::ostream& out, std::ostream& err);

}  // namespace replay
