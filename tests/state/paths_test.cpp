#include "state/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "base/sjis.h"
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
  EXPECT_EQ(state::save_file(state::portable_save_folder(found)).native(),
            (odd / "dat" / "my.dat").native());
  EXPECT_EQ(state::submission_file(state::portable_submission_folder(found)).parent_path().native(),
            odd.native());
}

TEST(Paths, TheRunningExecutableIsFoundInItsFolder) {
  fs::path folder = state::executable_folder();
  ASSERT_FALSE(folder.empty());
  EXPECT_TRUE(fs::exists(folder / "state_tests"));
}

TEST(Paths, PlainFileNamesStayInTheirFolder) {
  const std::pair<const char*, bool> cases[] = {
      {"face.bmp", true},
      {"表.bmp", true},  // its second byte is 0x5C, a backslash when read alone
      {"..bmp", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../my.dat", false},
      {"sub/face.bmp", false},
      {"..\\face.bmp", false},
      {"/etc/passwd", false},
  };
  for (auto [name, plain] : cases) {
    EXPECT_EQ(state::is_plain_file_name(sjis::from_utf8(name)), plain) << name;
  }
}

TEST(GameFolders, BesideTheExecutableWhenItHoldsDatElseInstalledWithThePlayerFilesInTheHome) {
  fakes::TempFolder folder;
  const fs::path build = folder.path() / "build";
  const fs::path bin = folder.path() / "usr" / "bin";
  fs::create_directories(build / "dat");
  fs::create_directories(bin);
  const fs::path installed_data = "../share/zandoria";

  state::GameFolders portable =
      *state::find_game_folders(build, installed_data, {"/xdg", "/home/player", ""});
  EXPECT_TRUE(portable.portable);
  EXPECT_EQ(portable.data, build);
  EXPECT_EQ(portable.save, build / "dat");
  EXPECT_EQ(portable.submission, build);

  // A relative XDG_DATA_HOME or HOME would put the player's files under the folder the game was
  // started from: it is not used, and the account's home stands in for HOME.
  struct Case {
    state::UserFolders user;
    fs::path player_files;
  };
  const Case cases[] = {
      {{"/xdg", "/home/player", "/account"}, "/xdg/zandoria"},
      {{"", "/home/player", "/account"}, "/home/player/.local/share/zandoria"},
      {{"relative/share", "/home/player", ""}, "/home/player/.local/share/zandoria"},
      {{"", "relhome", "/account"}, "/account/.local/share/zandoria"},
      {{"", "", "/account"}, "/account/.local/share/zandoria"},
      {{"/xdg", "relhome", ""}, "/xdg/zandoria"},
  };
  for (const Case& c : cases) {
    std::optional<state::GameFolders> installed =
        state::find_game_folders(bin, installed_data, c.user);
    ASSERT_TRUE(installed) << c.player_files;
    EXPECT_FALSE(installed->portable);
    EXPECT_EQ(installed->data, folder.path() / "usr" / "share" / "zandoria");
    EXPECT_EQ(installed->save, c.player_files);
    EXPECT_EQ(installed->submission, c.player_files);
  }
}

// Without the executable's folder the game would look for dat in the folder it was started from;
// without an absolute home an installed game would put the player's files there. It knows no
// folders then, and does not start.
TEST(GameFolders, NoneWithoutTheExecutablesFolderOrAnAbsoluteHome) {
  fakes::TempFolder folder;
  fs::create_directories(folder.path() / "bin");
  const fs::path installed_data = "../share/zandoria";
  EXPECT_FALSE(state::find_game_folders("", installed_data, {"/xdg", "/home/player", ""}));
  EXPECT_FALSE(state::find_game_folders(folder.path() / "bin", installed_data,
                                        {"", "relhome", "relative/account"}));
  EXPECT_FALSE(state::find_game_folders(folder.path() / "bin", installed_data, {"", "", ""}));
  // The tools that read the game's data alone find it all the same.
  EXPECT_EQ(state::game_data_folder(folder.path() / "bin", installed_data),
            folder.path() / "share" / "zandoria");
  fs::create_directories(folder.path() / "bin" / "dat");
  EXPECT_EQ(state::game_data_folder(folder.path() / "bin", installed_data), folder.path() / "bin");
}

// The folder is there before the game starts, so that its lock keeps a second copy out from
// the first start on; a portable game's folders are its own and are left as they are.
TEST(GameFolders, AnInstalledGamesPlayerFolderIsMadeBeforeTheGameStarts) {
  fakes::TempFolder folder;
  const fs::path player = folder.path() / "share" / "zandoria";
  state::make_player_folder({false, folder.path() / "data", player, player});
  EXPECT_TRUE(fs::is_directory(player));
  state::make_player_folder({false, folder.path() / "data", player, player});  // there already
  EXPECT_TRUE(fs::is_directory(player));

  const fs::path missing = folder.path() / "copy" / "dat";
  state::make_player_folder({true, folder.path() / "copy", missing, folder.path() / "copy"});
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
