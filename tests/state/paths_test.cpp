#include "state/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fakes/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(Paths, TheExecutableFolderKeepsBytesThatAreNoText) {
  fakes::TempFolder folder;
  fs::path odd = folder.path() / std::string(
                                     "bad\xff"
                                     "name");
  fs::create_directory(odd);
  fs::create_symlink(odd / "zandoria", folder.path() / "exe");

  fs::path found = state::folder_of_link_target(folder.path() / "exe");

  EXPECT_EQ(found.native(), odd.native());
  EXPECT_EQ(state::save_file(found).native(), (odd / "dat" / "my.dat").native());
  EXPECT_EQ(state::submission_file(found).parent_path().native(), odd.native());
}

TEST(Paths, TheRunningExecutableIsFoundInItsFolder) {
  fs::path folder = state::executable_folder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(fs::exists(folder / "state_tests"));
}

}  // namespace
