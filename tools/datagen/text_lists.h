#pragma once
// The sources of the three data files: the enemy and job names as numbered lists and the
// staff roll as plain lines.

#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

// A list of "number name" lines: `count` names by number, empty where no line names one.
// Blank lines and comments are skipped; a number given twice or out of range is a fault.
std::vector<std::string> read_numbered_list(const std::filesystem::path& file, int count);

// The staff roll: every line that is not a comment, blank lines included, then the line
// "end" that stops the roll. A source line reading "end" would stop it early and is a fault.
std::vector<std::string> read_staff_roll(const std::filesystem::path& file);

}  // namespace datagen
