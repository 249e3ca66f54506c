#pragma once
// The hashes a run file holds of the files a session starts from and ends with.

#include <filesystem>
#include <string>
#include <string_view>

namespace record {

// Whether a file of dat/ is the player's (my.dat and its kin: backups, damaged copies) or the
// game's own (the lock, temporaries: hidden ones), and so no data file.
bool is_players_file(const std::string& name);

// SHA-256 of the file's bytes; kNoSave when there is no such file; "unreadable" when it
// cannot be read.
std::string file_sha256(const std::filesystem::path& file);

// SHA-256 of the data files: the files right inside `data_folder`/dat but the player's own
// (those whose names begin with my.dat) and hidden ones, by name in byte order, each as the
// line "NAME HASH\n" with its name's bytes and its file_sha256. In English ("en") the English
// edition's files count too: those of `data_folder`/en/dat named "en/dat/NAME" and those right
// inside `data_folder`/en (its catalogue) named "en/NAME".
std::string data_sha256(const std::filesystem::path& data_folder, std::string_view language = "ja");

}  // namespace record
