#include "state/paths.h"

#include "base/sjis.h"

namespace state {

std::filesystem::path dat_file(const std::filesystem::path& base, const std::string& sjis_name) {
  return base / "dat" / sjis::to_utf8(sjis_name);
}

std::filesystem::path cg_file(const std::filesystem::path& base, const std::string& sjis_name) {
  return base / "cg" / sjis::to_utf8(sjis_name);
}

std::filesystem::path save_file(const std::filesystem::path& base) {
  return base / "dat" / "my.dat";
}

std::filesystem::path submission_file(const std::filesystem::path& base) {
  return base / "投稿.txt";
}

}  // namespace state
