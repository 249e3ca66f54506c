#include "replay/score_check.h"

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "base/sha256.h"
#include "base/sjis.h"
#include "record/game_hashes.h"
#include "record/run_format.h"
#include "record/score_file.h"
#include "record/session_chain.h"
#include "replay/replay.h"
#include "replay/run_check.h"
#include "state/game_state.h"
#include "state/paths.h"
#include "state/road.h"
#include "state/shown_texts.h"

namespace replay {
namespace {

namespace fs = std::filesystem;

// What a score that verifies proves, and what it cannot.
constexpr const char* kWhatVerifiedMeans =
    "note: verified means every session followed the rules from a new game on, each on the save "
    "the one before left; it cannot show that the luck of a session was not chosen by playing it "
    "over and over offline, nor that a backup was not put back and its session left out";

// A new folder of the system's temporary ones, removed with the object; why there is none when
// it cannot be made.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) {
      failure_ = "no folder for temporary files (TMPDIR): " + error.message();
      return;
    }
    std::string pattern = (temporary / "zandoria-score-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      failure_ = "cannot make a temporary folder in " + temporary.string() + ": " +
                 std::generic_category().message(errno);
      return;
    }
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    if (!path_.empty()) fs::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }
  const std::string& failure() const { return failure_; }

 private:
  fs::path path_;
  std::string failure_;
};

// The data files of from/dat copied to to/dat (not the player's files: the save, its backups,
// the lock), and the English edition's en/ with them when there is one, for the sessions played
// in English. Why not, or nothing.
std::optional<std::string> copy_data(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::create_directories(to / "dat", error);
  for (fs::directory_iterator it(from / "dat", error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!it->is_regular_file(error) || record::is_players_file(name)) continue;
    fs::copy_file(it->path(), to / "dat" / name, error);
    if (error) return "cannot copy " + it->path().string() + ": " + error.message();
  }
  if (error)
    return "cannot copy the data files of " + (from / "dat").string() + ": " + error.message();
  std::error_code missing;
  if (fs::is_directory(from / "en", missing)) {
    fs::copy(from / "en", to / "en", fs::copy_options::recursive, error);
    if (error) return "cannot copy " + (from / "en").string() + ": " + error.message();
  }
  return std::nullopt;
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

// Why the score is more than a check plays, or nothing.
std::optional<std::string> too_much(const std::vector<record::Run>& runs) {
  if (runs.size() > record::kMaxChainRuns) {
    return "it holds " + std::to_string(runs.size()) + " sessions, more than the " +
           std::to_string(record::kMaxChainRuns) + " a score may hold";
  }
  std::size_t steps = 0;
  for (const record::Run& run : runs) steps += run.steps.size();
  if (steps > record::kMaxScoreSteps) {
    return "its sessions hold " + std::to_string(steps) + " steps, more than the " +
           std::to_string(record::kMaxScoreSteps) + " a score may hold";
  }
  return std::nullopt;
}

// Where the chain cannot be followed, before anything is played.
std::optional<std::string> chain_break(const std::vector<record::Run>& runs) {
  if (runs.empty()) return "score unverified: the file holds no session";
  if (!record::new_game_step(runs[0])) {
    return std::string(
        "score unverified: session 1 begins on a save, not with NEW GAME (the game began before "
        "recording, or its first sessions are gone); it could be checked from session 1 on only "
        "with the save it began on");
  }
  for (std::size_t i = 1; i < runs.size(); ++i) {
    const record::Run& before = runs[i - 1];
    if (runs[i].header.save_sha256 == record::save_left(before)) continue;
    const std::string n = std::to_string(i + 1), previous = std::to_string(i);
    const std::string left =
        before.end ? " ended on" : " began on (it was cut off before its end, and so left it)";
    return "score unverified: session " + n + " does not begin on the save session " + previous +
           left + " (a session missing, or the save changed between them); it could be checked " +
           "from session " + n + " on";
  }
  return std::nullopt;
}

// The save session 1 began on: the score's copy, FOLDER's dat/my.dat for a score without one,
// or none for a session that began without a save. Why it cannot be had, or nothing.
std::optional<std::string> first_save(const record::Score& score, const record::Run& first,
                                      const fs::path& folder, std::optional<std::string>& save) {
  const std::string& began_on = first.header.save_sha256;
  if (began_on == record::kNoSave) {
    save.reset();
    return std::nullopt;
  }
  if (score.start) {
    if (base::sha256_hex(*score.start) != began_on) {
      return "score unverified: the start save the score holds is not the save session 1 began "
             "on";
    }
    save = score.start;
    return std::nullopt;
  }
  const fs::path folder_save = state::save_file(folder / "dat");
  std::string bytes;
  if (!base::read_file(folder_save, bytes).ok || base::sha256_hex(bytes) != began_on) {
    return "score unverified: the score holds no copy of the save its first session began on, "
           "and that session began on a save other than " +
           folder_save.string() + " (save " + began_on +
           "): check it with the folder whose dat/my.dat it began on";
  }
  save = std::move(bytes);
  return std::nullopt;
}

// What the new game took over from the save before NEW GAME, in words; empty when nothing. The
// rules' new_game leaves these as they were (the job levels it leaves are never saved).
std::string kept_from_before(const state::tmy& my) {
  state::tmy fresh;
  state::new_game(fresh);
  std::vector<std::string> kept;
  if (my.wins != fresh.wins)
    kept.push_back(std::to_string(my.wins) + (my.wins == 1 ? " win" : " wins"));
  if (my.misc_n != fresh.misc_n) kept.push_back("misc_n " + std::to_string(my.misc_n));
  std::size_t misc_b = 0;
  for (std::size_t i = 0; i < my.misc_b.size(); ++i) misc_b += my.misc_b[i] != fresh.misc_b[i];
  if (misc_b > 0) kept.push_back(std::to_string(misc_b) + " bytes of misc_b");
  const std::int32_t last_plot = my.land.get(state::kLastPlot);
  if (last_plot != fresh.land.get(state::kLastPlot)) {
    kept.push_back("the last plot (" + std::to_string(state::kLastPlot) + " m) " +
                   (last_plot == state::owned    ? std::string("owned")
                    : last_plot == state::temple ? std::string("a temple")
                                                 : "of the kind " + std::to_string(last_plot)));
  }
  std::string text;
  for (const std::string& part : kept) text += (text.empty() ? "" : ", ") + part;
  return text;
}

// The record right after NEW GAME is a new game as the rules make one: the save before it alone
// may have left what the rules keep. Why not, or nothing.
std::optional<std::string> not_a_new_game(const state::GameState& game) {
  state::tmy expected = game.my;
  state::new_game(expected);
  expected.name = sjis::lit(state::kNewGameName);
  if (expected == game.my) return std::nullopt;
  return std::string("NEW GAME did not make a new game of the record");
}

// Writes the save to the scratch folder's dat/my.dat, or removes it for a session that began
// without one; the files an earlier session's close left beside it go.
std::optional<std::string> put_save(const fs::path& scratch,
                                    const std::optional<std::string>& save) {
  const fs::path dat = scratch / "dat";
  std::error_code error;
  for (fs::directory_iterator it(dat, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with("my.dat")) fs::remove(it->path(), error);
  }
  if (error) return "cannot clear " + dat.string() + ": " + error.message();
  if (!save) return std::nullopt;
  base::FileResult written =
      base::write_file_atomically(state::save_file(dat), *save, base::Durability::unsynced);
  if (!written.ok) return "cannot write " + dat.string() + ": " + sjis::to_utf8(written.message);
  return std::nullopt;
}

// Why a session that did not verify left the save as it found it.
std::string left_as_found(const record::Run& run) {
  if (!run.end) return "cut off before its end (killed, or its disk full)";
  return "its save failed, or it ended without saving";
}

struct Chained {
  int status = 1;
  std::string shown_submission;  // at the end of the last session verified
  std::string arrived;           // the submission file it saved (Shift-JIS)
  std::string kept;              // what NEW GAME took over
};

// Plays the sessions on the scratch folder, one after the other, each on the save the one before
// left: a session that left the save as it found it is passed over when it does not verify.
Chained play_chain(const std::vector<record::Run>& runs, std::optional<std::string> save,
                   const fs::path& scratch, std::ostream& out) {
  Chained chained;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    if (std::optional<std::string> failure = put_save(scratch, save)) {
      out << "score not checked: " << *failure << "\n";
      return chained;
    }
    CheckOptions check{.saves_wait_for_disk = false};
    std::optional<std::string> no_new_game;
    if (i == 0) {
      const std::size_t new_game = *record::new_game_step(runs[0]);
      check.after_step = [new_game, &no_new_game, &chained](std::size_t step, Game& game) {
        if (step != new_game) return;
        no_new_game = not_a_new_game(game.game_state());
        chained.kept = kept_from_before(game.game_state().my);
      };
    }
    RunVerdict verdict = check_run(
        runs[i], scratch, [](const std::string&) {}, check);
    if (verdict.verified && no_new_game) {
      out << "session 1: " << *no_new_game << "\nscore unverified: session 1 began no new game\n";
      return chained;
    }
    if (verdict.verified) {
      out << "session " << n << ": run verified\n";
      std::string saved;
      base::read_file(state::save_file(scratch / "dat"), saved);
      save = std::move(saved);
      base::read_file(state::submission_file(scratch), chained.arrived);
      chained.shown_submission = verdict.shown_submission;
      continue;
    }
    if (i > 0 && record::left_save_as_found(runs[i])) {
      out << "session " << n << ": passed over: " << left_as_found(runs[i])
          << "; it left the save as it found it\n";
      continue;
    }
    out << "session " << n << ": " << verdict_line(verdict) << "\n";
    if (verdict.not_played) {
      out << "score not checked: session " << n << " could not be played\n";
    } else {
      out << "score unverified: session " << n << " parted from its run\n";
    }
    return chained;
  }
  chained.status = 0;
  return chained;
}

int verify(const fs::path& file, const fs::path& folder, std::ostream& out, std::ostream& err) {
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
  if (std::optional<std::string> excess = too_much(runs)) {
    err << file.string() << ": refused: " << *excess << "\n";
    return 1;
  }
  if (std::optional<std::string> broken = chain_break(runs)) {
    out << *broken << "\n";
    return 1;
  }
  std::optional<std::string> save;
  if (std::optional<std::string> missing = first_save(score, runs[0], folder, save)) {
    out << *missing << "\n";
    return 1;
  }
  ScratchFolder scratch;
  if (scratch.path().empty()) {
    err << "zandoria-replay: " << scratch.failure() << "\n";
    return 1;
  }
  if (std::optional<std::string> failure = copy_data(folder, scratch.path())) {
    err << "zandoria-replay: " << *failure << "\n";
    return 1;
  }
  Chained chained = play_chain(runs, std::move(save), scratch.path(), out);
  if (chained.status != 0) return 1;
  if (chained.arrived != score.submission) {
    out << "score unverified: the chain arrives at the submission file\n"
        << utf8_lines(chained.arrived) << "the score file claims another:\n"
        << utf8_lines(score.submission);
    return 1;
  }
  out << chained.shown_submission << "score verified";
  if (!chained.kept.empty()) out << ", kept from before NEW GAME: " << chained.kept;
  out << "\n" << kWhatVerifiedMeans << "\n";
  return 0;
}

}  // namespace

int verify_score_command(const fs::path& file, const fs::path& folder, std::ostream& out,
                         std::ostream& err) {
  try {
    return verify(file, folder, out, err);
  } catch (const std::exception& e) {
    err << "zandoria-replay: the score could not be checked: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace replay
