#pragma once
// Whole-file reading and the safe replacement of a file.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_error.h"

namespace base {

// The largest file the game reads; every file it has is far smaller.
constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

// Whether a write waits until its bytes are on the disk. The player's files do; files that live
// only as long as a check (the replay tool's scratch copies) need not, and a check of many
// sessions would otherwise spend most of its time waiting for the disk.
enum class Durability { synced, unsynced };

// Reads the whole file into bytes. Only a regular file is read: a folder, a device or a pipe
// cannot be opened, and a file larger than kMaxReadBytes is refused before it is read.
FileResult read_file(const std::filesystem::path& file, std::string& bytes);

// QUIRK(mended): a write cut off leaves the old file, or in place one that never loads whole.
// Replaces the file with bytes so that it holds either its old or its new content, never a
// part: the bytes go to a new file in the same folder, which is flushed to the disk and then
// renamed over the old one. On failure the old file is untouched and the new one removed.
// A symbolic link stays: the file it points to is replaced. Only a regular file is replaced:
// a folder, a device or a pipe (or a link to one) is refused, and so is a file the player may
// not write. In a folder where no new file can be made, the file is emptied and written in
// place, its last line first, and flushed to the disk before this returns: a write cut off there
// leaves a file that lacks its last line or holds zero bytes before it, never one that ends
// early inside it. Unsynced, nothing waits for the disk.
FileResult write_file_atomically(const std::filesystem::path& file, const std::string& bytes,
                                 Durability durability = Durability::synced);

// True when write_file_atomically would write the file in place: its folder (that of the file a
// link points to) takes no new file.
bool is_written_in_place(const std::filesystem::path& file);

// Copies a regular file (or the one a link points to) to a new file `copy`, which must not
// exist yet. The bytes go to a temporary file beside the copy, which is flushed to the disk and
// only then given the copy's name: the copy is whole whenever it exists. A failed copy leaves
// nothing behind. Unsynced, nothing waits for the disk.
FileResult copy_to_new_file(const std::filesystem::path& file, const std::filesystem::path& copy,
                            Durability durability = Durability::synced);

// Removes what an interrupted write_file_atomically or copy_to_new_file of these files left in
// their folders: regular files named as their temporaries are, a dot, the file's name, a marker
// no player would choose and six letters or digits. Nothing else is touched.
void remove_leftover_temporaries(const std::vector<std::filesystem::path>& files);

}  // namespace base
