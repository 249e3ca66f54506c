#pragma once
// Whole-file reading and the safe replacement of a file.

#include <cstddef>
#include <filesystem>
#include <string>

#include "base/file_error.h"

namespace base {

// The largest file the game reads; every file it has is far smaller.
constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

// Reads the whole file into bytes. Only a regular file is read: a folder, a device or a pipe
// cannot be opened, and a file larger than kMaxReadBytes is refused before it is read.
FileResult read_file(const std::filesystem::path& file, std::string& bytes);

// Replaces the file with bytes so that it holds either its old or its new content, never a
// part: the bytes go to a new file in the same folder, which is flushed to the disk and then
// renamed over the old one. On failure the old file is untouched and the new one removed.
// A symbolic link stays: the file it points to is replaced. A file the player may not write
// is refused. In a folder where no new file can be made, the file is written in place.
FileResult write_file_atomically(const std::filesystem::path& file, const std::string& bytes);

// Removes what an interrupted write_file_atomically of this file left in its folder.
void remove_leftover_temporaries(const std::filesystem::path& file);

}  // namespace base
