#pragma once
// Builds the game's data from the sources in assets/: texts, story scripts and sounds in
// dat/, the English edition's texts and story scripts (from assets/en/) in en/dat/, pictures in
// cg/, the window's own pictures in ui/ and their English drawings in en/ui/, the game's icon in
// icons/ (as an icon theme lays it out) and a new game's save in new_game/my.dat (for an
// installation to ship). Everything is made anew on every run and written where the file is
// missing or holds other bytes, except dat/my.dat, the player's save, which is written only when
// it is missing.

#include <filesystem>
#include <string>

namespace datagen {

struct GenerateSummary {
  int files_written = 0;  // missing or changed files written
  bool save_written = false;
};

// Throws SourceError naming the source and line of the first fault, and std::runtime_error
// when a file cannot be written.
GenerateSummary generate(const std::filesystem::path& assets, const std::filesystem::path& out);

}  // namespace datagen
