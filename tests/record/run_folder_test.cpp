#include "record/run_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "fakes/temp_folder.h"
#include "record/recorder.h"

namespace {

const std::string kHash(64, 'a'), kOtherHash(64, 'b');

void write_run(const std::filesystem::path& folder, std::size_t bytes) {
  std::ofstream(record::next_run_file(folder).value(), std::ios::binary) << std::string(bytes, '#');
}

std::vector<std::string> names(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const auto& file : record::run_files(folder)) found.push_back(file.filename().string());
  return found;
}

// A session recorded in the folder: NEW GAME agreed to or not, ended on another save than it
// began on, on the same, or cut off.
enum class Ended { on_another_save, on_its_save, cut_off };
void record_session(const std::filesystem::path& folder, bool new_game, Ended ended) {
  std::ostringstream errors;
  record::Recorder session(folder, {"1.6.0", 1, "ja", kHash, kHash}, errors, "start");
  session.line(new_game ? "click BitBtn3" : "click BitBtn2");
  if (new_game) session.line("answer yes");
  session.line("close");
  if (ended != Ended::cut_off) session.finish(ended == Ended::on_its_save ? kHash : kOtherHash, 0);
  EXPECT_EQ(errors.str(), "");
}

TEST(RunFolder, ANewRunTakesTheNumberAfterTheNewestAndOthersAreNoRuns) {
  fakes::TempFolder folder;
  EXPECT_EQ(record::next_run_file(folder.path())->filename(), "run-1.txt");
  std::ofstream(folder.path() / "run-9.txt") << "";
  std::ofstream(folder.path() / "run-10.txt") << "";
  std::ofstream(folder.path() / "run-x.txt") << "";
  std::ofstream(folder.path() / "run-010.txt") << "";
  std::ofstream(folder.path() / "notes.txt") << "";
  // Numbers no game reaches, and the highest a name can hold: none of the game's runs.
  std::ofstream(folder.path() / "run-1000000000000000.txt") << "";
  std::ofstream(folder.path() / "run-18446744073709551615.txt") << "";
  std::filesystem::create_directory(folder.path() / "run-50.txt");
  EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"run-9.txt", "run-10.txt"}));
  EXPECT_EQ(record::next_run_file(folder.path())->filename(), "run-11.txt");
  // A name something else took is passed over, not failed on at every session.
  std::filesystem::create_directory(folder.path() / "run-11.txt");
  std::filesystem::create_symlink("nowhere", folder.path() / "run-12.txt");
  EXPECT_EQ(record::next_run_file(folder.path())->filename(), "run-13.txt");
}

TEST(RunFolder, AtTheLastNumberRecordingStopsAndSaysSo) {
  fakes::TempFolder folder;
  std::ofstream(folder.path() / ("run-" + std::to_string(record::kLastRunNumber) + ".txt")) << "";
  EXPECT_FALSE(record::next_run_file(folder.path()));
  std::ostringstream errors;
  record::Recorder session(folder.path(), {"1.6.0", 1, "ja", kHash, kHash}, errors);
  session.line("close");
  session.finish(kHash, 0);
  EXPECT_TRUE(session.file().empty());
  EXPECT_NE(errors.str().find("not recorded"), std::string::npos) << errors.str();
  EXPECT_EQ(names(folder.path()).size(), 1u);
}

TEST(RunFolder, A150SessionsLeaveTheNewest100) {
  fakes::TempFolder folder;
  std::ostringstream errors;
  for (int i = 0; i < 150; ++i) {
    record::Recorder session(folder.path(), {"1.6.0", 1, "ja", "none", std::string(64, 'a')},
                             errors);
    session.line("click BitBtn2");
    session.finish("none", 0);
  }
  EXPECT_EQ(errors.str(), "");
  std::vector<std::string> left = names(folder.path());
  ASSERT_EQ(left.size(), 100u);
  EXPECT_EQ(left.front(), "run-51.txt");
  EXPECT_EQ(left.back(), "run-150.txt");
}

TEST(RunFolder, TheBytesCapRemovesTheOldestButNeverTheNewest) {
  fakes::TempFolder folder;
  for (int i = 0; i < 5; ++i) write_run(folder.path(), 400);
  record::prune_runs(folder.path(), 100, 1000);
  EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"run-4.txt", "run-5.txt"}));
  write_run(folder.path(), 5000);
  record::prune_runs(folder.path(), 100, 1000);
  EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"run-6.txt"}));
}

// The runs since the last NEW GAME that was saved stay beyond the newest that the folder keeps,
// up to the chain's cap, so that the game's score can still be exported.
TEST(RunFolder, TheChainSinceTheLastNewGameIsKeptWithinItsCap) {
  struct Case {
    const char* what;
    Ended new_game_ended;
    std::size_t chain_cap;
    const char* first_left;
  };
  const Case cases[] = {
      {"the chain kept whole", Ended::on_another_save, 1000, "run-2.txt"},
      {"a chain longer than its cap is not kept", Ended::on_another_save, 20, "run-14.txt"},
      {"a NEW GAME killed before its save began no chain", Ended::cut_off, 1000, "run-14.txt"},
      {"a NEW GAME whose save failed began no chain", Ended::on_its_save, 1000, "run-14.txt"},
  };
  for (const Case& c : cases) {
    fakes::TempFolder folder;
    record_session(folder.path(), false, Ended::on_another_save);
    record_session(folder.path(), true, c.new_game_ended);
    for (int i = 0; i < 22; ++i) record_session(folder.path(), false, Ended::on_another_save);
    record::prune_runs(folder.path(), 11, record::kKeptRunBytes, c.chain_cap);
    const std::vector<std::string> left = names(folder.path());
    ASSERT_FALSE(left.empty()) << c.what;
    EXPECT_EQ(left.front(), c.first_left) << c.what;
    EXPECT_EQ(left.back(), "run-24.txt") << c.what;
    // Each run kept keeps its start save; those of the runs removed go with them.
    std::size_t start_saves = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      start_saves += entry.path().filename().string().ends_with("-start.dat");
    }
    EXPECT_EQ(start_saves, left.size()) << c.what;
  }
}

TEST(RunFolder, TheStartSaveLiesBesideItsRun) {
  EXPECT_EQ(record::start_save_file("/a/runs/run-12.txt"), "/a/runs/run-12-start.dat");
}

}  // namespace
