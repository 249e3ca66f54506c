#pragma once
// The time from the start of a process to the first frame of its window.

#include <filesystem>
#include <string>

namespace bench {

// In a started copy (arguments: --first-frame MODE BASE): starts as the game executable does
// and shows the game with its files below BASE (MODE "game"), or shows the bare window (MODE
// "bare"); reports the end of the first paint with a line and ends at once.
int show_first_frame(int argc, char** argv);

// In the benchmark: the time from starting such a copy to its report, in ms.
double first_frame_ms(const std::string& mode, const std::filesystem::path& base);

}  // namespace bench
