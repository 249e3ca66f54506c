/*
 * Checks the export of a score: the submission text and the chain of recorded sessions since the
 * last NEW GAME, gathered into one file. The fixture builds a game folder by recording sessions
 * with the real recorder, and a second folder outside it takes the score. Tests call either the
 * command, which reports through an exit code and two streams, or export_to(), which returns the
 * result and its text. What was written is checked by reading it back with read_score(). The
 * refusals cover targets that must not be replaced, a save in use, an unreadable run and a missing
 * NEW GAME.
 */
#include "record/score_export.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "base/folder_lock.h"
#include "fakes/temp_folder.h"
#include "record/recorder.h"
#include "record/run_folder.h"
#include "record/score_file.h"

namespace {

namespace fs = std::filesystem;

// The two must differ: a NEW GAME begins a chain only when its session ended on another save than
// it began on.
const std::string kStart(64, 'a'), kSaved(64, 'b');

// A player's portable copy: dat/ with the save and the runs of a new game and a session after
// it, 投稿.txt beside dat/.
class ScoreExport : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.write("dat/my.dat", "the save");
    game_.write("dat/name.dat", "data");
    game_.write("投稿.txt", "five lines");
    // The click followed by "answer yes" is a NEW GAME agreed to, and the saved hash differs from
    // the first one, so the chain begins at run-1. The next session begins on the hash this one
    // saved and becomes run-2.
    record_session({"click BitBtn3", "answer yes", "click go_b", "close"}, kStart, kSaved);
    record_session({"click BitBtn2", "close"}, kSaved, kStart);
  }
  void record_session(const std::vector<std::string>& lines, const std::string& began_on,
                      const std::string& saved) {
    std::ostringstream errors;
    record::Recorder session(game_.path() / "dat" / "runs", {"1.6.0", 1, "ja", began_on, kStart},
                             errors, "the start");
    for (const std::string& line : lines) session.line(line);
    session.finish(saved, 3);
  }
  // The folder with the save and its runs, the submission file, and the folders in which no score
  // may be written. The game's top folder is not among the last, so a file there is judged by what
  // it is: notes.txt is refused for its content, not its place.
  record::ScoreSources sources() const {
    return {game_.path() / "dat",
            game_.path() / "投稿.txt",
            {game_.path() / "dat", game_.path() / "en", game_.path() / "cg"}};
  }
  record::Export export_to(const fs::path& file) { return record::export_score(sources(), file); }

  fakes::TempFolder game_, place_;
};

TEST_F(ScoreExport, WritesTheChainAndSaysWhat) {
  std::ostringstream out, errors;
  // The command returns 0 when the score was written and 1 when it was refused. Success is told on
  // out and refusal on errors, and the other stream stays empty.
  EXPECT_EQ(record::export_score_command(sources(), place_.path() / "score.txt", out, errors), 0);
  EXPECT_EQ(out.str(), "zandoria: wrote " + (place_.path() / "score.txt").string() +
                           ": 投稿.txt and the 2 sessions from the last NEW GAME on (run-1.txt "
                           "to run-2.txt), for zandoria-replay --verify-score to check\n");
  EXPECT_EQ(errors.str(), "");
  const record::Score score = record::read_score(place_.read("score.txt"));
  EXPECT_EQ(score.submission, "five lines");
  EXPECT_EQ(score.runs.size(), 2u);
  // The copy of the save is not the one the header names: it is left out.
  EXPECT_FALSE(score.start);
  // Written again over the score file it wrote.
  EXPECT_TRUE(export_to(place_.path() / "score.txt").written);
}

// The game's own files, anything in its folders, and a file that is no score file are never
// replaced; the save stays as it was.
TEST_F(ScoreExport, NeverWritesOverTheGamesFilesOrAnyOtherFile) {
  game_.write("notes.txt", "my notes");
  // The link lies outside the game but leads to the save. Its refusal as a file in the game's
  // folder shows that the target is judged by where the link leads.
  fs::create_symlink(game_.path() / "dat" / "my.dat", place_.path() / "link.txt");
  const struct {
    fs::path file;
    const char* said;
  } cases[] = {
      {game_.path() / "dat" / "my.dat", "lies in the game's folder"},
      {game_.path() / "dat" / "runs" / "run-1.txt", "lies in the game's folder"},
      {game_.path() / "dat" / "score.txt", "lies in the game's folder"},
      {game_.path() / "cg" / "score.txt", "lies in the game's folder"},
      {game_.path() / "投稿.txt", "is the game's submission file"},
      {place_.path() / "link.txt", "lies in the game's folder"},
      {game_.path() / "notes.txt", "exists and is no score file"},
      {game_.path(), "exists and is no score file"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, errors;
    EXPECT_EQ(record::export_score_command(sources(), c.file, out, errors), 1) << c.file;
    EXPECT_TRUE(errors.str().starts_with("zandoria: no score file written: ")) << errors.str();
    EXPECT_NE(errors.str().find(c.said), std::string::npos) << errors.str();
    EXPECT_EQ(out.str(), "");
  }
  EXPECT_EQ(game_.read("dat/my.dat"), "the save");
  EXPECT_EQ(game_.read("投稿.txt"), "five lines");
  EXPECT_EQ(game_.read("notes.txt"), "my notes");
}

TEST_F(ScoreExport, NothingWhileAGameHoldsTheSave) {
  base::FolderLock running_game;
  // The test plays the running game by taking the lock on dat/ itself. The lock must still be held
  // when the export runs.
  ASSERT_EQ(running_game.lock(game_.path() / "dat"), base::FolderLock::Result::held);
  const record::Export done = export_to(place_.path() / "score.txt");
  EXPECT_FALSE(done.written);
  EXPECT_NE(done.text.find("a game is running on"), std::string::npos) << done.text;
  // A refused export leaves no file behind, not even an empty one.
  EXPECT_FALSE(fs::exists(place_.path() / "score.txt"));
}

// No session of the chain is left out: one that cannot be read stops the export, named.
TEST_F(ScoreExport, ARunOfTheChainThatCannotBeReadIsNamed) {
  game_.write("dat/runs/run-2.txt", "zandoria-run 1\n\xc3\x84\n");
  // A third session puts the broken run in the middle of the chain, between two that can be read.
  // An export that skipped it would hide a gap.
  record_session({"click BitBtn2", "close"}, kStart, kSaved);
  const record::Export done = export_to(place_.path() / "score.txt");
  EXPECT_FALSE(done.written);
  EXPECT_NE(done.text.find("run-2.txt: line 2: a byte that is no printable ASCII"),
            std::string::npos)
      << done.text;
}

TEST_F(ScoreExport, NothingWithoutANewGameOrAnyRun) {
  // Without run-1 only the session that continued the game is left, so the chain has no beginning.
  // Once run-2 is gone too, the folder holds no run at all and the message changes.
  fs::remove(game_.path() / "dat" / "runs" / "run-1.txt");
  const record::Export late = export_to(place_.path() / "score.txt");
  EXPECT_FALSE(late.written);
  EXPECT_NE(late.text.find("do not go back to a NEW GAME"), std::string::npos) << late.text;
  fs::remove(game_.path() / "dat" / "runs" / "run-2.txt");
  const record::Export none = export_to(place_.path() / "score.txt");
  EXPECT_NE(none.text.find("no recorded session"), std::string::npos) << none.text;
}

// The save the chain began on goes into the score when its copy is that save.
TEST_F(ScoreExport, TheStartSaveGoesWithTheChain) {
  // A game folder of its own, because the sessions of the fixture name a made-up hash that no copy
  // of a save can match.
  fakes::TempFolder game;
  game.write("投稿.txt", "five lines");
  const std::string save = "the old game";
  record::StartSave start{"", save};
  {
    game.write("dat/my.dat", save);
    start = record::read_start_save(game.path() / "dat" / "my.dat");
    std::ostringstream errors;
    // The hash in the header and the bytes of the copy come from the same read of my.dat, so they
    // agree and the copy is accepted. The block ends the recorder's life before the export reads
    // the run.
    record::Recorder session(game.path() / "dat" / "runs", {"1.6.0", 1, "ja", start.sha256, kStart},
                             errors, start.bytes);
    session.line("click BitBtn3");
    session.line("answer yes");
    session.finish(kSaved, 3);
  }
  const record::Export done = record::export_score(
      {game.path() / "dat", game.path() / "投稿.txt", {}}, place_.path() / "score.txt");
  ASSERT_TRUE(done.written) << done.text;
  EXPECT_EQ(record::read_score(place_.read("score.txt")).start, save);
}

}  // namespace
