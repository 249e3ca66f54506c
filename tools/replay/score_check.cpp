#include "replay/score_check.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "base/sjis.h"
#include "record/score_file.h"
#include "replay/run_check.h"
#include "state/paths.h"

namespace replay {
namespace {

namespace fs = std::filesystem;

// A new folder of the system's temporary ones, removed with the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "zandoria-score-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    if (!path_.empty()) fs::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The files right inside from/dat (the data files and the new game's my.dat) copied to to/dat,
// and the English edition's en/ with them when there is one, for the sessions played in English.
bool copy_start(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_directories(to / "dat", error);
  for (fs::directory_iterator it(from / "dat", error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    fs::copy_file(it->path(), to / "dat" / it->path().filename(), error);
    if (error) return false;
  }
  if (error) return false;
  std::error_code missing;
  if (fs::is_directory(from / "en", missing)) {
    fs::copy(from / "en", to / "en", fs::copy_options::recursive, error);
  }
  return !error;
}

// The runs read; throws ScoreFileError naming the session at fault.
std::vector<record::Run> read_runs(const record::Score& score) {
  std::vector<record::Run> runs;
  for (std::size_t i = 0; i < score.runs.size(); ++i) {
    try {
      runs.push_back(record::read_run(score.runs[i]));
    } catch (const record::RunFileError& e) {
      throw record::ScoreFileError("session " + std::to_string(i + 1) + ": " + e.what());
    }
  }
  return runs;
}

// Where the chain cannot be followed, before anything is played.
std::optional<std::string> chain_break(const std::vector<record::Run>& runs) {
  if (runs.empty()) return "score unverified: the file holds no session";
  if (!record::begins_new_game(runs[0])) {
    return std::string(
        "score unverified: session 1 begins on a save, not with NEW GAME (the game began before "
        "recording, or its first sessions are gone); it could be checked from session 1 on only "
        "with the save it began on");
  }
  for (std::size_t i = 1; i < runs.size(); ++i) {
    if (!runs[i - 1].end || runs[i].header.save_sha256 != runs[i - 1].end->saved_sha256) {
      return "score unverified: session " + std::to_string(i + 1) +
             " does not begin on the save session " + std::to_string(i) +
             " ended on (a session missing, or the save changed between them); it could be "
             "checked from session " +
             std::to_string(i + 1) + " on";
    }
  }
  return std::nullopt;
}

// The submission file's lines in UTF-8, each ended by a line feed.
std::string submission_lines(const std::string& sjis) {
  std::string text;
  std::istringstream lines(sjis);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text += sjis::to_utf8(line) + "\n";
  }
  return text;
}

}  // namespace

int verify_score_command(const fs::path& file, const fs::path& folder, std::ostream& out,
                         std::ostream& err) {
  std::string bytes;
  if (base::FileResult read = base::read_file(file, bytes); !read.ok) {
    err << file.string() << ": cannot read the score file: " << read.reason << "\n";
    return 1;
  }
  record::Score score;
  std::vector<record::Run> runs;
  try {
    score = record::read_score(bytes);
    runs = read_runs(score);
  } catch (const record::ScoreFileError& e) {
    err << file.string() << ": refused: " << e.what() << "\n";
    return 1;
  }
  if (std::optional<std::string> broken = chain_break(runs)) {
    out << *broken << "\n";
    return 1;
  }
  ScratchFolder scratch;
  if (scratch.path().empty() || !copy_start(folder, scratch.path())) {
    err << "cannot copy the data files and the new game's save of " << folder.string()
        << " to a temporary folder\n";
    return 1;
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    RunVerdict verdict = check_run(
        runs[i], scratch.path(), [](const std::string&) {}, i > 0);
    out << "session " << i + 1 << ": " << verdict_line(verdict) << "\n";
    if (!verdict.verified) {
      out << "score unverified: session " << i + 1 << " parted from its run\n";
      return 1;
    }
  }
  std::string arrived;
  base::read_file(state::submission_file(scratch.path()), arrived);
  out << submission_lines(arrived);
  if (arrived != score.submission) {
    out << "score unverified: the chain arrives at the submission file above, the score file "
           "claims another:\n"
        << submission_lines(score.submission);
    return 1;
  }
  out << "score verified\n";
  return 0;
}

}  // namespace replay
