#pragma once
// The hashes a run file holds of the files a session starts from and ends with.

#include <filesystem>
#include <string>

namespace record {

// SHA-256 of the file's bytes; kNoSave when there is no such file; "unreadable" when it
// cannot be read.
std::string file_sha256(const std::filesystem::path& file);

// SHA-256 of the data files: the files right inside `data_folder`/dat but the player's own
// (those whose names begin with my.dat) and hidden ones, by name in byte order, each as the
// line "NAME HASH\n" with its name's bytes and its file_sha256.
std::string data_sha256(const std::filesystem::path& data_folder);

}  // namespace record
