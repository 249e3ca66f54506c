#pragma once
// Where the game's files lie: everything in the folder of the executable, the texts, scripts
// and sounds in its subfolder dat, the pictures in cg, the submission file in the folder itself.

#include <filesystem>
#include <optional>
#include <string>

namespace state {

// The folder of the running executable, as the bytes the system names it by.
std::filesystem::path executable_folder();
// The folder of the file a symbolic link to an executable points to (the system's link to
// the running one is /proc/self/exe); empty when it is no readable link.
std::filesystem::path folder_of_link_target(const std::filesystem::path& link);

// A file of dat named by a Shift-JIS name.
std::filesystem::path dat_file(const std::filesystem::path& base, const std::string& sjis_name);
// A file of the English edition's en/dat.
std::filesystem::path english_dat_file(const std::filesystem::path& base,
                                       const std::string& sjis_name);
// A file of dat that the English edition has in its own words (a story chapter): its English
// file where the game speaks English and the file is there, else the Japanese.
std::filesystem::path text_dat_file(const std::filesystem::path& base,
                                    const std::string& sjis_name);
// The English catalogue of the game's texts, en/messages.mo in the data folder.
std::filesystem::path english_catalogue_file(const std::filesystem::path& base);
// A picture of cg named by a Shift-JIS name.
std::filesystem::path cg_file(const std::filesystem::path& base, const std::string& sjis_name);
// QUIRK(mended): a name from the game's data never makes it read outside its folder.
// True when the Shift-JIS name names a file right inside its folder: not empty, not "." or
// "..", without a path separator of any platform and without a root or drive. The game's data
// name files too, and must not make it read elsewhere.
bool is_plain_file_name(const std::string& sjis_name);

// The folders of the player's own files when they lie beside the executable: my.dat and its
// backup in dat, the submission file in the folder itself.
std::filesystem::path portable_save_folder(const std::filesystem::path& base);
std::filesystem::path portable_submission_folder(const std::filesystem::path& base);

// Where one run of the game finds its files.
struct GameFolders {
  bool portable = true;              // everything beside the executable
  std::filesystem::path data;        // holds dat and cg
  std::filesystem::path save;        // my.dat and my.dat.bak
  std::filesystem::path submission;  // 投稿.txt
};

// The environment that places an installed game's player files.
// Each is used only when it is an absolute path: a relative one would put the player's files
// under whatever folder the game was started from.
struct UserFolders {
  std::string xdg_data_home;  // $XDG_DATA_HOME
  std::string home;           // $HOME
  std::string account_home;   // the home of the user's account, for when $HOME is no use
};

// Portable when the folder of the executable holds a folder dat (the build folder, an unpacked
// copy): everything lies there. Otherwise installed: the game's data lies in installed_data
// (taken from the executable's folder when relative), and the player's files in the folder
// zandoria of $XDG_DATA_HOME, or of ~/.local/share without it. Nothing when the executable's
// folder is unknown (empty), or when an installed game finds no absolute folder for the player's
// files.
std::optional<GameFolders> find_game_folders(const std::filesystem::path& executable_folder,
                                             const std::filesystem::path& installed_data,
                                             const UserFolders& user);

// The folder of the game's data alone: the executable's own when it holds a folder dat, else
// installed_data (taken from the executable's folder when relative). For the tools installed
// beside the game, which read its data and none of the player's files.
std::filesystem::path game_data_folder(const std::filesystem::path& executable_folder,
                                       const std::filesystem::path& installed_data);

// Makes the folder of an installed game's player files, with the folders above it, so that a
// running game can hold it from its very first start on (a second copy started meanwhile must
// find it held). A portable game's folder is there already. A folder that cannot be made is
// left to the start, which cannot lock it and says so.
void make_player_folder(const GameFolders& folders);

// my.dat, in the folder of the player's save.
std::filesystem::path save_file(const std::filesystem::path& save_folder);
// The save as it was when the game last started: my.dat.bak beside my.dat.
std::filesystem::path save_backup_file(const std::filesystem::path& save_folder);
// Where a save that could not be read whole is kept: my.dat.damaged beside my.dat, or, when
// that is taken, my.dat.damaged.2, .3 and on (n counts from 1).
std::filesystem::path damaged_save_file(const std::filesystem::path& save_folder, int n);
// 投稿.txt, in its folder.
std::filesystem::path submission_file(const std::filesystem::path& submission_folder);

}  // namespace state
