#pragma once
// The data files name.dat, staff.dat and job.dat: one Shift-JIS text per line.

#include <string>
#include <vector>

namespace state {

constexpr int kNameLines = 226;
constexpr int kStaffLines = 256;
constexpr int kJobLines = 226;

// The first `count` lines of the file's bytes; lines past the end of the file are empty.
std::vector<std::string> read_data_lines(const std::string& bytes, int count);

}  // namespace state
