#include "replay/score_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fakes/file_size_limit.h"
#include "fakes/temp_folder.h"
#include "record/run_folder.h"
#include "record/score_export.h"
#include "record/score_file.h"
#include "recorded_session.h"
#include "replay/run_command.h"
#include "state/save_file.h"

namespace {

namespace fs = std::filesystem;
using replay_test::bytes_of;
using replay_test::Ending;
using replay_test::play_recorded;

// The data files and a new game's save: what an installed checker has.
const fs::path kData = fs::path(REPLAY_TEST_DIR) / "whole_game" / "folder";

// NEW GAME, the first enemy and the sword until the fight is won (with seed 1).
constexpr const char* kNewGameAndAWin =
    "click BitBtn3\nanswer yes\nclick go_b\nclick go_b\nclick ken_b\nclick ken_b\nclick ken_b\n"
    "click ken_b\n";
constexpr const char* kContinueAndWalk = "click BitBtn2\nclick go_b\nclick go_b\n";

struct Verified {
  int status;
  std::string out;
  std::string err;
};

Verified verify_file(const fs::path& score, const fs::path& data = kData) {
  std::ostringstream out, err;
  const int status = replay::verify_score_command(score, data, out, err);
  return {status, out.str(), err.str()};
}

Verified verify(const record::Score& score, const fs::path& data = kData) {
  fakes::TempFolder place;
  std::ofstream(place.path() / "score.txt", std::ios::binary) << record::score_text(score);
  return verify_file(place.path() / "score.txt", data);
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A player's portable copy of the game, on a save of an earlier game with 12 wins since its
// last chapter, some of its unused values set and the last plot owned: the sessions are played
// and recorded there, and its score exported as the game does.
class ScoreChain : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(kData, game_.path(), fs::copy_options::recursive);
    state::tmy my;
    ASSERT_TRUE(state::read_save(bytes_of(save()), my).whole);
    my.wins = 12;
    my.misc_n = 7;
    my.misc_b[3] = 1;
    my.land.set(512, 1);
    my.gold = 900;
    std::ofstream(save(), std::ios::binary | std::ios::trunc) << state::write_save(my);
  }
  fs::path save() const { return game_.path() / "dat" / "my.dat"; }
  fs::path play(std::uint64_t seed, const std::string& script, Ending ending = Ending::closed) {
    return play_recorded(game_.path(), seed, script, ending);
  }
  record::ScoreSources sources() const {
    return {game_.path() / "dat",
            game_.path() / "投稿.txt",
            {game_.path() / "dat", game_.path() / "en", game_.path() / "cg"}};
  }
  // The score file as zandoria --export-score writes it.
  fs::path exported() {
    const fs::path file = place_.path() / "score.txt";
    const record::Export done = record::export_score(sources(), file);
    EXPECT_TRUE(done.written) << done.text;
    return file;
  }
  record::Score exported_score() { return record::read_score(bytes_of(exported())); }
  std::string submission() const { return bytes_of(game_.path() / "投稿.txt"); }

  fakes::TempFolder game_, place_;
};

// The new game took over what NEW GAME keeps of the save before it: its 12 wins bring chapter 1
// with the first fight won, as they did in the player's game, and the verdict names them. The
// checker's folder holds another save (a new game's): the score's own copy of the save before
// NEW GAME is played.
TEST_F(ScoreChain, AnHonestGameVerifiesFromTheSaveItsNewGameBeganOn) {
  play(1, kNewGameAndAWin);
  play(12, kContinueAndWalk);
  play(13, "click BitBtn2\nclick go_b\nclick go_b\nclick go_b\n");
  Verified verified = verify_file(exported());
  EXPECT_EQ(verified.status, 0) << verified.out << verified.err;
  EXPECT_TRUE(
      verified.out.starts_with("session 1: run verified\nsession 2: run verified\n"
                               "session 3: run verified\n★ヴェルダ・データ\n名前:ゾエル\nLV:"))
      << verified.out;
  EXPECT_TRUE(has(verified.out,
                  "\nscore verified, kept from before NEW GAME: 12 wins, misc_n 7, 1 bytes of "
                  "misc_b, the last plot (512 m) owned\nnote: verified means every session "
                  "followed the rules from a new game on"))
      << verified.out;
  // The first session brought chapter 1, as the player's game did: with the 12 wins kept.
  fakes::TempFolder start;
  fs::copy(kData, start.path(), fs::copy_options::recursive);
  fs::copy_file(game_.path() / "dat" / "runs" / "run-1-start.dat", start.path() / "dat" / "my.dat",
                fs::copy_options::overwrite_existing);
  std::ostringstream transcript, err;
  EXPECT_EQ(replay::run_command(game_.path() / "dat" / "runs" / "run-1.txt", start.path(),
                                transcript, err),
            0);
  EXPECT_TRUE(has(transcript.str(), "\nstory 1\n")) << transcript.str();
}

TEST_F(ScoreChain, AMissingSessionOrAnEditedSaveBreaksTheChainThere) {
  play(1, kNewGameAndAWin);
  play(12, kContinueAndWalk);
  play(13, kContinueAndWalk);
  const record::Score score = exported_score();
  ASSERT_EQ(score.runs.size(), 3u);
  Verified missing = verify({score.submission, score.start, {score.runs[0], score.runs[2]}});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.out.starts_with(
      "score unverified: session 2 does not begin on the save session 1 ended on"))
      << missing.out;
  EXPECT_TRUE(has(missing.out, "checked from session 2 on"));

  Verified late = verify({score.submission, score.start, {score.runs[1], score.runs[2]}});
  EXPECT_EQ(late.status, 1);
  EXPECT_TRUE(late.out.starts_with("score unverified: session 1 begins on a save")) << late.out;

  std::string other_start = *score.start;
  other_start[other_start.size() - 3] = '9';
  Verified start = verify({score.submission, other_start, score.runs});
  EXPECT_TRUE(start.out.starts_with("score unverified: the start save the score holds is not"))
      << start.out;
}

TEST_F(ScoreChain, ASaveEditedBetweenSessionsBreaksTheChain) {
  play(1, kNewGameAndAWin);
  play(12, kContinueAndWalk);
  state::tmy my;
  ASSERT_TRUE(state::read_save(bytes_of(save()), my).whole);
  my.gold += 1000;
  std::ofstream(save(), std::ios::binary | std::ios::trunc) << state::write_save(my);
  play(13, kContinueAndWalk);
  Verified edited = verify_file(exported());
  EXPECT_EQ(edited.status, 1);
  EXPECT_TRUE(edited.out.starts_with("score unverified: session 3 does not begin")) << edited.out;
}

TEST_F(ScoreChain, AClaimedSubmissionOtherThanTheOneArrivedAtIsUnverified) {
  play(1, kNewGameAndAWin);
  play(12, kContinueAndWalk);
  record::Score score = exported_score();
  score.submission.replace(score.submission.find("POINT:"), 7, "POINT:9");
  Verified verified = verify(score);
  EXPECT_EQ(verified.status, 1);
  EXPECT_TRUE(has(verified.out, "score unverified: the chain arrives at the submission file\n"))
      << verified.out;
  EXPECT_TRUE(has(verified.out, "the score file claims another:\n")) << verified.out;
}

// A session that left the save as it found it (killed before it saved, or its save failed) is
// passed over: the next begins on the save it began on, and the chain goes on.
TEST_F(ScoreChain, ASessionThatLeftTheSaveAsItFoundItDoesNotBreakTheChain) {
  struct Case {
    const char* what;
    Ending ending;
    bool last;
    const char* said;
  };
  const Case cases[] = {
      {"killed", Ending::killed, false,
       "session 2: passed over: cut off before its end (killed, or its disk full); it left the "
       "save as it found it\nsession 3: run verified\n"},
      {"its save failed", Ending::save_failed, false,
       "session 2: passed over: its save failed, or it ended without saving; it left the save as "
       "it found it\nsession 3: run verified\n"},
      {"killed, the last session", Ending::killed, true,
       "session 2: passed over: cut off before its end"},
  };
  for (const Case& c : cases) {
    fakes::TempFolder game;
    fs::copy(game_.path(), game.path(), fs::copy_options::recursive);
    play_recorded(game.path(), 1, kNewGameAndAWin);
    play_recorded(game.path(), 12, kContinueAndWalk, c.ending);
    if (!c.last) play_recorded(game.path(), 13, kContinueAndWalk);
    fakes::TempFolder place;
    const record::Export done = record::export_score(
        {game.path() / "dat", game.path() / "投稿.txt", {}}, place.path() / "score.txt");
    ASSERT_TRUE(done.written) << c.what << ": " << done.text;
    Verified verified = verify_file(place.path() / "score.txt");
    EXPECT_EQ(verified.status, 0) << c.what << ": " << verified.out << verified.err;
    EXPECT_TRUE(has(verified.out, c.said)) << c.what << ": " << verified.out;
  }
}

// More sessions than the folder keeps: the runs since the last NEW GAME stay, and the score
// holds them all.
TEST_F(ScoreChain, AGameOfMoreSessionsThanTheFolderKeepsStillVerifies) {
  play(1, kNewGameAndAWin);
  for (std::uint64_t seed = 2; seed <= record::kKeptRuns + 2; ++seed) {
    play(seed, "click BitBtn2\nclick go_b\n");
  }
  EXPECT_EQ(record::run_files(game_.path() / "dat" / "runs").size(), record::kKeptRuns + 2);
  Verified verified = verify_file(exported());
  EXPECT_EQ(verified.status, 0) << verified.out.substr(verified.out.size() - 400) << verified.err;
  EXPECT_TRUE(has(verified.out, "session 102: run verified\n")) << verified.err;
}

// The name of a key bound in the player's settings, in any script, and the switches of the
// language are recorded; the chain verifies, and its submission file is shown in the language
// the last session ended in.
TEST_F(ScoreChain, KeysOfAnyNameAndTheLanguageSwitchesAreRecordedAndVerify) {
  fakes::TempFolder english;
  fs::copy(fs::path(REPLAY_TEST_DIR) / "whole_game_en" / "folder" / "en", english.path() / "en",
           fs::copy_options::recursive);
  fs::copy_file(ZANDORIA_ENGLISH_CATALOGUE, english.path() / "en" / "messages.mo",
                fs::copy_options::overwrite_existing);
  fs::copy(english.path() / "en", game_.path() / "en", fs::copy_options::recursive);
  fs::copy(kData / "dat", english.path() / "dat", fs::copy_options::recursive);
  play(1, std::string(kNewGameAndAWin) + "# key \xc3\x84\nclick go_b\n");
  const fs::path run =
      play(12, "language en\nclick BitBtn2\nclick go_b\nlanguage ja\nlanguage en\n");
  EXPECT_TRUE(has(bytes_of(run), "\nlanguage en\nclick BitBtn2\nclick go_b\nlanguage ja\n"));
  EXPECT_TRUE(has(bytes_of(game_.path() / "dat" / "runs" / "run-1.txt"), "\n# key U+00C4\n"));
  Verified verified = verify_file(exported(), english.path());
  EXPECT_EQ(verified.status, 0) << verified.out << verified.err;
  EXPECT_TRUE(has(verified.out, "session 2: run verified\n★Verda Data\nName:Zoel\nLV:"))
      << verified.out;
  EXPECT_TRUE(has(verified.out, " pts Rank:")) << verified.out;
}

// A score exported before the start was kept beside the runs (or whose copy is gone) is played
// from the checker's folder: on another save, it says so plainly.
TEST_F(ScoreChain, WithoutItsStartTheFirstSessionMustBeginOnTheFoldersSave) {
  play(1, kNewGameAndAWin);
  record::Score score = exported_score();
  score.start.reset();
  Verified other = verify(score);
  EXPECT_EQ(other.status, 1);
  EXPECT_TRUE(other.out.starts_with(
      "score unverified: the score holds no copy of the save its first session began on, and "
      "that session began on a save other than " +
      (kData / "dat" / "my.dat").string()))
      << other.out;
  fakes::TempFolder folder;
  fs::copy(kData, folder.path(), fs::copy_options::recursive);
  fs::copy_file(game_.path() / "dat" / "runs" / "run-1-start.dat", folder.path() / "dat" / "my.dat",
                fs::copy_options::overwrite_existing);
  Verified same = verify(score, folder.path());
  EXPECT_EQ(same.status, 0) << same.out << same.err;
}

TEST(ScoreCheck, AScoreLargerThanACheckPlaysIsRefusedBeforeAnythingIsPlayed) {
  const std::string header = "zandoria-run 1\ngame " ZANDORIA_VERSION
                             "\nseed 1\nlanguage ja\nsave none\ndata " +
                             std::string(64, 'a') + "\n";
  record::Score many{"", std::nullopt, {}};
  for (std::size_t i = 0; i <= record::kMaxChainRuns; ++i) many.runs.push_back(header);
  Verified sessions = verify(many);
  EXPECT_EQ(sessions.status, 1);
  EXPECT_TRUE(has(sessions.err, "refused: it holds 1001 sessions, more than the 1000"))
      << sessions.err;

  std::string steps = header;
  for (std::size_t i = 0; i <= record::kMaxScoreSteps; ++i) steps += "close\n";
  Verified long_run = verify({"", std::nullopt, {steps}});
  EXPECT_EQ(long_run.status, 1);
  EXPECT_TRUE(has(long_run.err, "steps, more than the 500000")) << long_run.err;
}

// A checker without a temporary folder, or with a full disk, says so and leaves nothing behind.
TEST(ScoreCheck, NoTemporaryFolderOrAFullDiskEndsWithAMessage) {
  fakes::TempFolder game, place;
  fs::copy(kData, game.path(), fs::copy_options::recursive);
  play_recorded(game.path(), 1, kNewGameAndAWin);
  const record::Export done = record::export_score(
      {game.path() / "dat", game.path() / "投稿.txt", {}}, place.path() / "score.txt");
  ASSERT_TRUE(done.written) << done.text;
  const char* before = std::getenv("TMPDIR");
  const std::string kept = before != nullptr ? before : "";
  for (const fs::path& tmpdir : {place.path() / "missing", place.path() / "score.txt"}) {
    ::setenv("TMPDIR", tmpdir.c_str(), 1);
    Verified verified = verify_file(place.path() / "score.txt");
    EXPECT_EQ(verified.status, 1) << tmpdir;
    EXPECT_TRUE(has(verified.err, "no folder for temporary files (TMPDIR)")) << verified.err;
  }
  fs::create_directory(place.path() / "tmp");
  ::setenv("TMPDIR", (place.path() / "tmp").c_str(), 1);
  for (const rlim_t room : {rlim_t{0}, rlim_t{2000}}) {
    fakes::FileSizeLimit full_disk(room);
    Verified verified = verify_file(place.path() / "score.txt");
    EXPECT_EQ(verified.status, 1) << room;
    EXPECT_FALSE((verified.out + verified.err).empty()) << room;
    EXPECT_TRUE(fs::is_empty(place.path() / "tmp")) << room;
  }
  if (before != nullptr) {
    ::setenv("TMPDIR", kept.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

TEST(WholeGameScore, TheWholeGameRecordedAsOneSessionVerifiesToItsSubmissionFile) {
  const fs::path here = fs::path(REPLAY_TEST_DIR) / "whole_game";
  fakes::TempFolder game, place;
  fs::copy(here / "folder", game.path(), fs::copy_options::recursive);
  std::string script;
  std::istringstream lines(bytes_of(here / "script.txt"));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && !line.starts_with("#")) script += line + "\n";
  }
  play_recorded(game.path(), 1, script);
  const std::string submission = bytes_of(game.path() / "投稿.txt");
  ASSERT_EQ(submission, bytes_of(here / "expected_submission.txt"));
  const record::Export done = record::export_score(
      {game.path() / "dat", game.path() / "投稿.txt", {}}, place.path() / "score.txt");
  ASSERT_TRUE(done.written) << done.text;
  Verified verified = verify_file(place.path() / "score.txt", here / "folder");
  EXPECT_EQ(verified.status, 0) << verified.out << verified.err;
  EXPECT_TRUE(has(verified.out, "POINT:1482点 Rank:ｴﾚﾒﾝﾄｼﾞｮｰｶｰ\nscore verified\nnote: "))
      << verified.out;
}

}  // namespace
