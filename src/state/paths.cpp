/*
 * Builds the paths of the game's files and decides between a portable and an installed layout.
 * find_game_folders picks the folders from the executable's place and the user's environment; the
 * small path functions then append a fixed or converted Shift-JIS name to the folder they are
 * given. File system queries take an error code, so a failed one counts as an absent file or
 * folder instead of throwing.
 */
#include "state/paths.h"

#include "base/sjis.h"
#include "base/translation.h"

namespace state {

std::filesystem::path executable_folder() {
  return folder_of_link_target("/proc/self/exe");
}

std::filesystem::path folder_of_link_target(const std::filesystem::path& link) {
  std::error_code error;
  // Follows one link only and gives the target as stored, so a relative link yields a relative
  // folder, which find_game_folders refuses.
  std::filesystem::path target = std::filesystem::read_symlink(link, error);
  if (error) return {};
  return target.parent_path();
}

std::filesystem::path dat_file(const std::filesystem::path& base, const std::string& sjis_name) {
  return base / "dat" / sjis::to_utf8(sjis_name);
}

std::filesystem::path english_dat_file(const std::filesystem::path& base,
                                       const std::string& sjis_name) {
  return base / "en" / "dat" / sjis::to_utf8(sjis_name);
}

namespace {

// The English file where the game speaks English and that file is a regular one, else the
// Japanese.
std::filesystem::path in_language(const std::filesystem::path& japanese,
                                  const std::filesystem::path& english) {
  std::error_code error;
  // A failed check is false too and falls back to the Japanese path, whose existence is not tested
  // here.
  if (text::language() == text::Language::kEnglish &&
      std::filesystem::is_regular_file(english, error)) {
    return english;
  }
  return japanese;
}

}  // namespace

std::filesystem::path text_dat_file(const std::filesystem::path& base,
                                    const std::string& sjis_name) {
  return in_language(dat_file(base, sjis_name), english_dat_file(base, sjis_name));
}

std::filesystem::path english_catalogue_file(const std::filesystem::path& base) {
  return base / "en" / "messages.mo";
}

std::filesystem::path cg_file(const std::filesystem::path& base, const std::string& sjis_name) {
  return base / "cg" / sjis::to_utf8(sjis_name);
}

bool is_plain_file_name(const std::string& sjis_name) {
  // Checked on characters, not bytes: the second byte of a two-byte character may be 0x5C.
  std::string name = sjis::to_utf8(sjis_name);
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find_first_of("/\\") != std::string::npos) return false;
  // On Windows a name such as C:x has a root without any separator, and operator/ could then
  // discard the folder before it.
  return !std::filesystem::path(name).has_root_path();
}

// GameFiles compares its save folder with this result to tell a portable game from an installed
// one. Path equality compares the text, not the place on disk, so both must be built the same way.
std::filesystem::path portable_save_folder(const std::filesystem::path& base) {
  return base / "dat";
}

std::filesystem::path portable_submission_folder(const std::filesystem::path& base) {
  return base;
}

std::optional<GameFolders> find_game_folders(const std::filesystem::path& executable_folder,
                                             const std::filesystem::path& installed_data,
                                             const UserFolders& user) {
  if (!executable_folder.is_absolute()) return std::nullopt;
  std::error_code error;
  if (std::filesystem::is_directory(executable_folder / "dat", error)) {
    return GameFolders{true, executable_folder, portable_save_folder(executable_folder),
                       portable_submission_folder(executable_folder)};
  }
  std::filesystem::path data_home = user.xdg_data_home;
  // With xdg_data_home empty, home "games" and account_home "/home/p", the relative home is passed
  // over and the player's folder becomes /home/p/.local/share/zandoria.
  if (!data_home.is_absolute()) {
    std::filesystem::path home = user.home;
    if (!home.is_absolute()) home = user.account_home;
    if (!home.is_absolute()) return std::nullopt;
    data_home = home / ".local" / "share";
  }
  std::filesystem::path player = data_home / "zandoria";
  return GameFolders{false, game_data_folder(executable_folder, installed_data), player, player};
}

std::filesystem::path game_data_folder(const std::filesystem::path& executable_folder,
                                       const std::filesystem::path& installed_data) {
  std::error_code error;
  if (std::filesystem::is_directory(executable_folder / "dat", error)) return executable_folder;
  // An absolute installed_data replaces the executable's folder in operator/. A relative
  // ../share/x under /usr/bin becomes /usr/share/x, the dots removed by text alone without
  // following links.
  return (executable_folder / installed_data).lexically_normal();
}

void make_player_folder(const GameFolders& folders) {
  if (folders.portable) return;
  std::error_code error;
  std::filesystem::create_directories(folders.save, error);
}

std::filesystem::path save_file(const std::filesystem::path& save_folder) {
  return save_folder / "my.dat";
}

std::filesystem::path save_backup_file(const std::filesystem::path& save_folder) {
  return save_folder / "my.dat.bak";
}

std::filesystem::path damaged_save_file(const std::filesystem::path& save_folder, int n) {
  std::string name = "my.dat.damaged";
  if (n > 1) name += "." + std::to_string(n);
  return save_folder / name;
}

std::filesystem::path submission_file(const std::filesystem::path& submission_folder) {
  return submission_folder / "投稿.txt";
}

}  // namespace state
