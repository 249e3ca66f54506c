#pragma once
// A game folder for the Qt tests: the pictures stored with the program as plain patterns, and a
// new game's save and data files, so that the game starts without an error box.

#include <filesystem>

#include "fakes/temp_folder.h"

namespace qt_test {

// The pictures stored with the program, drawn here as plain patterns: the tests are about how
// they are placed and stretched, not about the artwork.
void write_stored_pictures(const std::filesystem::path& base);

// A new game's save and small data files, so that the start shows no error box.
void write_game_files(const fakes::TempFolder& folder);

}  // namespace qt_test
