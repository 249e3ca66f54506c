#pragma once
// The sources of the three data files: the enemy and job names as numbered lists and the
// staff roll as plain lines.

#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

// A list of "number name" lines: `count` names by number, empty where no line names one.
// Blank lines and comments are skipped; a number given twice or out of range, or a name that
// Shift-JIS cannot hold, is a fault.
std::vector<std::string> read_numbered_list(const std::filesystem::path& file, int count);

// The staff roll: every line that is not a comment, blank lines included, then the line
// "end" that stops the roll, `count` lines at most. A source line reading "end" would stop it
// early and is a fault, as are a line that Shift-JIS cannot hold and a line past the count.
std::vector<std::string> read_staff_roll(const std::filesystem::path& file, int count);

}  // namespace datagen
