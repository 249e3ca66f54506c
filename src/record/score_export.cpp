/*
 * Packs the submission file, the chain of runs since the last new game and the save that chain
 * began on into one score file. export_score first rules out a bad target, then takes the save
 * folder's lock, reads its sources and writes last, so each refusal before that leaves the target
 * as it was. Failures come back as text in an Export, which export_score_command turns into a
 * message and an exit status.
 */
#include "record/score_export.h"

#include <optional>
#include <system_error>

#include "base/file_io.h"
#include "base/folder_lock.h"
#include "base/sha256.h"
#include "record/run_folder.h"
#include "record/score_file.h"
#include "record/session_chain.h"

namespace record {
namespace {

namespace fs = std::filesystem;

// The path with every link it passes followed, as far as it exists.
fs::path resolved(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  if (error) return path.lexically_normal();
  // The target need not exist yet: links are followed in the part of the path that does, and the
  // rest is added as it stands.
  const fs::path full = fs::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : full;
}

// For the folder /g/save, /g/save/a.txt becomes "a.txt" and lies inside, while /g/out.txt becomes
// "../out.txt" and does not. The folder itself becomes "." and counts as inside. Paths with
// nothing in common, as on two drives, give an empty result.
bool lies_in(const fs::path& path, const fs::path& folder) {
  const fs::path inside = resolved(path).lexically_relative(resolved(folder));
  return !inside.empty() && *inside.begin() != "..";
}

// Why the file must not be written, or nothing.
std::optional<std::string> refusal(const ScoreSources& sources, const fs::path& file) {
  std::vector<fs::path> folders = sources.game_folders;
  folders.push_back(sources.save_folder);
  for (const fs::path& folder : folders) {
    if (lies_in(file, folder)) {
      return file.string() + " lies in the game's folder " + folder.string() +
             ": give a place outside it";
    }
  }
  // Both sides are resolved, so a link to the submission file is recognised as that file.
  if (resolved(file) == resolved(sources.submission_file)) {
    return file.string() + " is the game's submission file: give another name";
  }
  std::error_code error;
  // A dangling link counts as existing; it then fails to be read and is refused.
  if (!fs::exists(fs::symlink_status(file, error))) return std::nullopt;
  std::string bytes;
  // An earlier export begins with this word and may be replaced.
  if (!base::read_file(file, bytes).ok || !bytes.starts_with("zandoria-score ")) {
    return file.string() + " exists and is no score file: it is not replaced, give another name";
  }
  return std::nullopt;
}

// The save the chain's first session began on, when it was kept beside its run and is that
// save.
std::optional<std::string> start_of(const Chain& chain) {
  std::string bytes;
  if (!base::read_file(start_save_file(chain.files.front()), bytes).ok) return std::nullopt;
  const std::string began_on = read_run(chain.runs.front()).header.save_sha256;
  // A run that began without a save holds "none" here, which no hash equals, so a stray copy
  // beside it is not used.
  if (base::sha256_hex(bytes) != began_on) return std::nullopt;
  return bytes;
}

std::string sessions(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " session" : " sessions");
}

}  // namespace

Export export_score(const ScoreSources& sources, const fs::path& file) {
  if (std::optional<std::string> refused = refusal(sources, file)) return {false, *refused};
  // Declared at function level, so it lives until the score file is written.
  base::FolderLock lock;
  if (lock.lock(sources.save_folder) == base::FolderLock::Result::taken) {
    return {false, "a game is running on " + sources.save_folder.string() +
                       ": close it first, so that its session is recorded to its end"};
  }
  Score score;
  if (base::FileResult read = base::read_file(sources.submission_file, score.submission);
      !read.ok) {
    return {false, sources.submission_file.string() + ": " + read.reason};
  }
  const fs::path runs = runs_folder(sources.save_folder);
  Chain chain;
  try {
    chain = chain_of(run_files(runs));
  } catch (const RunFileError& e) {
    return {false, std::string(e.what()) + ": the chain of sessions cannot be read past it"};
  }
  // Must come before the calls of front() below, which need at least one file.
  if (chain.files.empty()) return {false, "no recorded session in " + runs.string()};
  if (!chain.from_new_game) {
    return {false, "the sessions recorded in " + runs.string() +
                       " do not go back to a NEW GAME that was saved (the game began before "
                       "recording, or more than " +
                       sessions(kMaxChainRuns) + " ago): a score is checked from a new game on"};
  }
  // Has to run before the next line: start_of reads the first of chain.runs, which are then moved
  // away.
  score.start = start_of(chain);
  score.runs = std::move(chain.runs);
  if (base::FileResult written = base::write_file_atomically(file, score_text(score));
      !written.ok) {
    return {false, file.string() + ": " + written.reason};
  }
  // Only the runs were moved out of the chain; its file names are still there to be reported.
  std::string names = chain.files.front().filename().string();
  if (chain.files.size() > 1) names += " to " + chain.files.back().filename().string();
  return {true, "wrote " + file.string() + ": 投稿.txt and the " + sessions(score.runs.size()) +
                    " from the last NEW GAME on (" + names +
                    "), for zandoria-replay --verify-score to check"};
}

// The text goes to `out` with status 0 when the file was written, else to `errors` with status 1.
int export_score_command(const ScoreSources& sources, const fs::path& file, std::ostream& out,
                         std::ostream& errors) {
  const Export done = export_score(sources, file);
  if (done.written) {
    out << "zandoria: " << done.text << "\n";
    return 0;
  }
  errors << "zandoria: no score file written: " << done.text << "\n";
  return 1;
}

}  // namespace record
