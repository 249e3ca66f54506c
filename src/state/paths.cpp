#include "state/paths.h"

#include "base/sjis.h"

namespace state {

std::filesystem::path executable_folder() {
  return folder_of_link_target("/proc/self/exe");
}

std::filesystem::path folder_of_link_target(const std::filesystem::path& link) {
  std::error_code error;
  std::filesystem::path target = std::filesystem::read_symlink(link, error);
  if (error) return {};
  return target.parent_path();
}

std::filesystem::path dat_file(const std::filesystem::path& base, const std::string& sjis_name) {
  return base / "dat" / sjis::to_utf8(sjis_name);
}

std::filesystem::path cg_file(const std::filesystem::path& base, const std::string& sjis_name) {
  return base / "cg" / sjis::to_utf8(sjis_name);
}

bool is_plain_file_name(const std::string& sjis_name) {
  // Checked on characters, not bytes: the second byte of a two-byte character may be 0x5C.
  std::string name = sjis::to_utf8(sjis_name);
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find_first_of("/\\") != std::string::npos) return false;
  return !std::filesystem::path(name).has_root_path();
}

std::filesystem::path save_file(const std::filesystem::path& base) {
  return base / "dat" / "my.dat";
}

std::filesystem::path save_backup_file(const std::filesystem::path& base) {
  return base / "dat" / "my.dat.bak";
}

std::filesystem::path submission_file(const std::filesystem::path& base) {
  return base / "投稿.txt";
}

}  // namespace state
