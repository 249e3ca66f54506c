#pragma once
// Whole-file reading and the safe replacement of a file.

#include <filesystem>
#include <string>

#include "state/file_error.h"

namespace state {

// Reads the whole file into bytes.
FileResult read_file(const std::filesystem::path& file, std::string& bytes);

// Replaces the file with bytes so that it holds either its old or its new content, never a
// part: the bytes go to a new file in the same folder, which is flushed to the disk and then
// renamed over the old one. On failure the old file is untouched and the new one removed.
FileResult write_file_atomically(const std::filesystem::path& file, const std::string& bytes);

}  // namespace state
