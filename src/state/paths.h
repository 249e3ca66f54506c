#pragma once
// Where the game's files lie: everything in the folder of the executable, the texts, scripts
// and sounds in its subfolder dat, the pictures in cg, the submission file in the folder itself.

#include <filesystem>
#include <string>

namespace state {

// A file of dat named by a Shift-JIS name.
std::filesystem::path dat_file(const std::filesystem::path& base, const std::string& sjis_name);
// A picture of cg named by a Shift-JIS name.
std::filesystem::path cg_file(const std::filesystem::path& base, const std::string& sjis_name);
// True when the Shift-JIS name names a file right inside its folder: not empty, not "." or
// "..", without a path separator of any platform and without a root or drive. The game's data
// name files too, and must not make it read elsewhere.
bool is_plain_file_name(const std::string& sjis_name);
std::filesystem::path save_file(const std::filesystem::path& base);
std::filesystem::path submission_file(const std::filesystem::path& base);

}  // namespace state
