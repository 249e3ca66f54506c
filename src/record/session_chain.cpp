/*
 * Judges single sessions by their steps and the save they ended on, and gathers a chain with those
 * answers. chain_of goes back from the newest file, stops at the first session that begins a chain
 * or at a limit, then reverses both lists to put the oldest first.
 */
#include "record/session_chain.h"

#include <algorithm>

#include "base/file_io.h"
#include "base/sjis.h"

namespace record {

std::optional<std::size_t> new_game_step(const Run& run) {
  // No answer can follow the last step; adding to i rather than subtracting from size() keeps an
  // empty list from wrapping round.
  for (std::size_t i = 0; i + 1 < run.steps.size(); ++i) {
    const RunStep& step = run.steps[i];
    const RunStep& next = run.steps[i + 1];
    if (step.kind == RunStep::Kind::click && step.name == "BitBtn3" &&
        next.kind == RunStep::Kind::answer && next.yes) {
      return i;
    }
  }
  return std::nullopt;
}

bool left_save_as_found(const Run& run) {
  return !run.end || run.end->saved_sha256 == run.header.save_sha256;
}

const std::string& save_left(const Run& run) {
  return run.end ? run.end->saved_sha256 : run.header.save_sha256;
}

// A new game that was never saved leaves the old save, so it begins nothing.
bool begins_chain(const Run& run) {
  return new_game_step(run) && !left_save_as_found(run);
}

Chain chain_of(const std::vector<std::filesystem::path>& files, std::size_t max_count,
               std::uintmax_t max_bytes) {
  Chain chain;
  std::uintmax_t bytes_in_chain = 0;
  for (auto file = files.rbegin(); file != files.rend() && chain.files.size() < max_count; ++file) {
    std::string bytes;
    if (base::FileResult read = base::read_file(*file, bytes); !read.ok) {
      throw RunFileError(file->string() + ": " + sjis::to_utf8(read.message));
    }
    // The file that would pass the limit is left out unparsed; the newer ones stay, with
    // from_new_game false.
    if (bytes_in_chain + bytes.size() > max_bytes) break;
    bool begins = false;
    try {
      begins = begins_chain(read_run(bytes));
    } catch (const RunFileError& e) {
      throw RunFileError(file->string() + ": " + e.what());
    }
    bytes_in_chain += bytes.size();
    chain.files.push_back(*file);
    chain.runs.push_back(std::move(bytes));
    if (begins) {
      chain.from_new_game = true;
      break;
    }
  }
  std::reverse(chain.files.begin(), chain.files.end());
  std::reverse(chain.runs.begin(), chain.runs.end());
  return chain;
}

}  // namespace record
