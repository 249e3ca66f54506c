#pragma once
// Files that are no regular files, made in a test's own folder: the tests run as root, so they
// never link to a device of the system, which a failing test could replace.

#include <filesystem>

namespace fakes {

// Makes a named pipe; false when it cannot be made.
bool make_fifo(const std::filesystem::path& file);
// Makes a character device that reads as endless zero bytes, as the system's /dev/zero; false
// when it cannot be made (only root may make a device).
bool make_zero_device(const std::filesystem::path& file);

}  // namespace fakes
