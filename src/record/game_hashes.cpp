/*
 * Hashes one file by its bytes, and a set of data files by a listing of their names and hashes.
 * data_sha256 gathers pairs of name and path, sorts them and feeds one line per file, made with
 * file_sha256, to a running SHA-256. A folder is listed in no set order, so the sort is what gives
 * equal files equal hashes.
 */
#include "record/game_hashes.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/file_io.h"
#include "base/sha256.h"
#include "record/run_format.h"

namespace record {

bool is_players_file(const std::string& name) {
  return name.starts_with("my.dat") || name.starts_with(".");
}

std::string file_sha256(const std::filesystem::path& file) {
  std::error_code error;
  // An error leaves it unknown whether the file exists, so the read below decides.
  if (!std::filesystem::exists(file, error) && !error) return kNoSave;
  std::string bytes;
  if (!base::read_file(file, bytes).ok) return "unreadable";
  return base::sha256_hex(bytes);
}

std::string data_sha256(const std::filesystem::path& data_folder, std::string_view language) {
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  auto add_folder = [&](const std::string& prefix, const std::filesystem::path& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      const std::string name = it->path().filename().string();
      if (it->is_regular_file(error) && !is_players_file(name)) {
        files.emplace_back(prefix + name, it->path());
      }
    }
  };
  add_folder("", data_folder / "dat");
  if (language == "en") {
    add_folder("en/dat/", data_folder / "en" / "dat");
    // The folder en/dat is an entry here too, but no regular file, so nothing is listed twice.
    add_folder("en/", data_folder / "en");
  }
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  base::Sha256 sha;
  for (const auto& [name, file] : files) sha.add(name + " " + file_sha256(file) + "\n");
  return sha.hex();
}

}  // namespace record
