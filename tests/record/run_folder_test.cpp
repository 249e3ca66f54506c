#include "record/run_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "fakes/temp_folder.h"
#include "record/recorder.h"

namespace {

void write_run(const std::filesystem::path& folder, std::size_t bytes) {
  std::ofstream(record::next_run_file(folder), std::ios::binary) << std::string(bytes, '#');
}

std::vector<std::string> names(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const auto& file : record::run_files(folder)) found.push_back(file.filename().string());
  return found;
}

TEST(RunFolder, ANewRunTakesTheNumberAfterTheNewestAndOthersAreNoRuns) {
  fakes::TempFolder folder;
  EXPECT_EQ(record::next_run_file(folder.path()).filename(), "run-1.txt");
  std::ofstream(folder.path() / "run-9.txt") << "";
  std::ofstream(folder.path() / "run-10.txt") << "";
  std::ofstream(folder.path() / "run-x.txt") << "";
  std::ofstream(folder.path() / "notes.txt") << "";
  std::filesystem::create_directory(folder.path() / "run-50.txt");
  EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"run-9.txt", "run-10.txt"}));
  EXPECT_EQ(record::next_run_file(folder.path()).filename(), "run-11.txt");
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

}  // namespace
