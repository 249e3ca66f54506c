#include "record/game_hashes.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "base/sha256.h"
#include "record/run_format.h"

namespace record {
namespace {

bool is_players_file(const std::string& name) {
  return name.starts_with("my.dat") || name.starts_with(".");
}

}  // namespace

std::string file_sha256(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error) && !error) return kNoSave;
  std::string bytes;
  if (!base::read_file(file, bytes).ok) return "unreadable";
  return base::sha256_hex(bytes);
}

std::string data_sha256(const std::filesystem::path& data_folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(data_folder / "dat", error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file(error) && !is_players_file(it->path().filename().string())) {
      files.push_back(it->path());
    }
  }
  std::ranges::sort(files, [](const auto& a, const auto& b) {
    return a.filename().string() < b.filename().string();
  });
  base::Sha256 sha;
  for (const auto& file : files) sha.add(file.filename().string() + " " + file_sha256(file) + "\n");
  return sha.hex();
}

}  // namespace record
