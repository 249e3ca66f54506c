#pragma once
// The score file: the submission file and the chain of run files from the last NEW GAME to the
// latest save (record/session_chain.h), for anyone to check with zandoria-replay
// --verify-score. ASCII lines:
//   zandoria-score 2
//   submission HEX     the bytes of 投稿.txt, two lower-case hexadecimal digits each
//   start HEX          the save the first session began on, the same way (left out when it was
//                      not kept: then the checker's folder must hold it)
// then for each session, oldest first,
//   run N              followed by the N lines of its run file (record/run_format.h)
// A file of version 1, written before the start was kept, has no start line.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace record {

inline constexpr int kScoreFormatVersion = 2;
inline constexpr std::size_t kMaxScoreBytes = std::size_t{64} << 20;
// The most steps (presses, answers, the close) the sessions of a score hold together: the check
// plays every one, and a whole game takes about a thousand.
inline constexpr std::size_t kMaxScoreSteps = 500'000;

struct Score {
  std::string submission;            // the bytes of 投稿.txt
  std::optional<std::string> start;  // the bytes of the save the first session began on
  std::vector<std::string> runs;     // the bytes of each run file, oldest first
};

struct ScoreFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string score_text(const Score& score);
// Throws ScoreFileError ("line N: what is wrong") for anything but a score file; the runs are
// not read here.
Score read_score(std::string_view bytes);

}  // namespace record
