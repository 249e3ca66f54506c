#include "replay/score_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "fakes/temp_folder.h"
#include "record/game_hashes.h"
#include "record/recorder.h"
#include "record/run_folder.h"
#include "record/score_file.h"
#include "replay/replay.h"
#include "state/save_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path kStart = fs::path(REPLAY_TEST_DIR) / "title" / "folder";

std::string bytes_of(const fs::path& file) {
  std::string bytes;
  base::read_file(file, bytes);
  return bytes;
}

// Plays the script's clicks (each with the answers after it) on the folder as the game records
// a session: a click a player could not make is not recorded, nor an answer no question took.
std::string recorded_session(const fs::path& folder, std::uint64_t seed,
                             const std::string& script) {
  fakes::TempFolder runs;
  record::Recorder recorder(
      runs.path(),
      {ZANDORIA_VERSION, seed, "ja", record::file_sha256(folder / "dat" / "my.dat"),
       record::data_sha256(folder)},
      std::cerr);
  std::istringstream in(script);
  const std::vector<replay::Command> commands = replay::read_script(in);
  replay::Game game(folder, seed, [](const std::string&) {});
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const replay::Command& click = commands[i];
    std::vector<toolkit::Answer> answers;
    while (i + 1 < commands.size() && commands[i + 1].kind == replay::Command::Kind::answer) {
      answers.push_back(commands[++i].answer);
    }
    if (!game.can_click(click.name)) continue;
    recorder.line("click " + click.name);
    const std::size_t unused = game.play(click, answers).value();
    for (std::size_t a = 0; a + unused < answers.size(); ++a) {
      recorder.line(answers[a] == toolkit::Answer::yes ? "answer yes" : "answer no");
    }
  }
  recorder.line("close");
  const replay::RunSummary summary = game.finish(0);
  recorder.finish(record::file_sha256(folder / "dat" / "my.dat"), summary.draws);
  return bytes_of(recorder.file());
}

// Three sessions on one folder: a new game and two more, each from the save the last left.
class ScoreChain : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(kStart, game_.path(), fs::copy_options::recursive);
    runs_.push_back(
        recorded_session(game_.path(), 11, "click BitBtn3\nanswer yes\nclick go_b\nclick go_b\n"));
    runs_.push_back(recorded_session(game_.path(), 12, "click BitBtn2\nclick go_b\nclick go_b\n"));
  }
  void play_third() {
    runs_.push_back(
        recorded_session(game_.path(), 13, "click BitBtn2\nclick go_b\nclick go_b\nclick go_b\n"));
  }
  std::string submission() const { return bytes_of(game_.path() / "投稿.txt"); }

  struct Verified {
    int status;
    std::string out;
    std::string err;
  };
  Verified verify(const record::Score& score) {
    fakes::TempFolder place;
    std::ofstream(place.path() / "score.txt", std::ios::binary) << record::score_text(score);
    std::ostringstream out, err;
    const int status = replay::verify_score_command(place.path() / "score.txt", kStart, out, err);
    return {status, out.str(), err.str()};
  }

  fakes::TempFolder game_;
  std::vector<std::string> runs_;
};

TEST_F(ScoreChain, ThreeSessionsVerifyToTheirSubmissionFile) {
  play_third();
  Verified verified = verify({submission(), runs_});
  EXPECT_EQ(verified.status, 0) << verified.out << verified.err;
  EXPECT_TRUE(
      verified.out.starts_with("session 1: run verified\nsession 2: run verified\n"
                               "session 3: run verified\n"))
      << verified.out;
  EXPECT_TRUE(verified.out.ends_with("score verified\n")) << verified.out;
  EXPECT_NE(verified.out.find("\nLV:"), std::string::npos) << verified.out;
  EXPECT_NE(verified.out.find("\nPOINT:"), std::string::npos) << verified.out;
}

TEST_F(ScoreChain, AMissingSessionOrAnEditedSaveBreaksTheChainThere) {
  play_third();
  Verified missing = verify({submission(), {runs_[0], runs_[2]}});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(
      missing.out.starts_with("score unverified: session 2 does not begin on the save "
                              "session 1 ended on"))
      << missing.out;
  EXPECT_NE(missing.out.find("checked from session 2 on"), std::string::npos);

  Verified late = verify({submission(), {runs_[1], runs_[2]}});
  EXPECT_EQ(late.status, 1);
  EXPECT_TRUE(late.out.starts_with("score unverified: session 1 begins on a save")) << late.out;
}

TEST_F(ScoreChain, ASaveEditedBetweenSessionsBreaksTheChain) {
  const fs::path save = game_.path() / "dat" / "my.dat";
  state::tmy my;
  ASSERT_TRUE(state::read_save(bytes_of(save), my).whole);
  my.gold += 1000;
  std::ofstream(save, std::ios::binary | std::ios::trunc) << state::write_save(my);
  play_third();
  Verified edited = verify({submission(), runs_});
  EXPECT_EQ(edited.status, 1);
  EXPECT_TRUE(edited.out.starts_with("score unverified: session 3 does not begin")) << edited.out;
}

TEST_F(ScoreChain, AClaimedSubmissionOtherThanTheOneArrivedAtIsUnverified) {
  play_third();
  std::string claimed = submission();
  claimed.replace(claimed.find("POINT:"), 7, "POINT:9");
  Verified verified = verify({claimed, runs_});
  EXPECT_EQ(verified.status, 1);
  EXPECT_NE(verified.out.find("score unverified: the chain arrives at the submission file above"),
            std::string::npos)
      << verified.out;
}

TEST_F(ScoreChain, TheExportedChainBeginsAtTheNewestNewGame) {
  play_third();
  fakes::TempFolder runs;
  const std::vector<std::string> kept = {runs_[0], runs_[1], runs_[0], runs_[1], runs_[2]};
  for (const std::string& run : kept) {
    std::ofstream(record::next_run_file(runs.path()), std::ios::binary) << run;
  }
  const std::vector<fs::path> chain = record::score_chain(record::run_files(runs.path()));
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_EQ(chain.front().filename(), "run-3.txt");
  EXPECT_EQ(chain.back().filename(), "run-5.txt");
}

TEST(WholeGameScore, TheWholeGameRecordedAsOneSessionVerifiesToItsSubmissionFile) {
  const fs::path here = fs::path(REPLAY_TEST_DIR) / "whole_game";
  fakes::TempFolder game;
  fs::copy(here / "folder", game.path(), fs::copy_options::recursive);
  const std::string run = recorded_session(game.path(), 1, bytes_of(here / "script.txt"));
  const std::string submission = bytes_of(game.path() / "投稿.txt");
  ASSERT_EQ(submission, bytes_of(here / "expected_submission.txt"));
  fakes::TempFolder place;
  std::ofstream(place.path() / "score.txt", std::ios::binary)
      << record::score_text({submission, {run}});
  std::ostringstream out, err;
  EXPECT_EQ(replay::verify_score_command(place.path() / "score.txt", here / "folder", out, err), 0)
      << out.str() << err.str();
  EXPECT_TRUE(out.str().ends_with("POINT:1482点 Rank:ｴﾚﾒﾝﾄｼﾞｮｰｶｰ\nscore verified\n")) << out.str();
}

}  // namespace
