#pragma once
// The score file: the submission file and the chain of run files from the last NEW GAME to the
// latest save, for anyone to check with zandoria-replay --verify-score. ASCII lines:
//   zandoria-score 1
//   submission HEX     the bytes of 投稿.txt, two lower-case hexadecimal digits each
// then for each session, oldest first,
//   run N              followed by the N lines of its run file (record/run_format.h)

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "record/run_reader.h"

namespace record {

inline constexpr int kScoreFormatVersion = 1;
inline constexpr std::size_t kMaxScoreBytes = std::size_t{64} << 20;

struct Score {
  std::string submission;         // the bytes of 投稿.txt
  std::vector<std::string> runs;  // the bytes of each run file, oldest first
};

struct ScoreFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string score_text(const Score& score);
// Throws ScoreFileError ("line N: what is wrong") for anything but a score file; the runs are
// not read here.
Score read_score(std::string_view bytes);

// Whether the session began a new game: "NEW GAME" pressed and agreed to.
bool begins_new_game(const Run& run);

// Of the run files, oldest first, those from the newest one that began a new game on; all of
// them when none did. Files that are no run files are left out.
std::vector<std::filesystem::path> score_chain(const std::vector<std::filesystem::path>& files);

}  // namespace record
