#pragma once
// zandoria --export-score FILE: the score file (record/score_file.h) of the player's runs and
// submission file.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace record {

// Where the game keeps what a score is made of, and the files an export must never replace.
struct ScoreSources {
  std::filesystem::path save_folder;      // my.dat and runs/; a running game holds it
  std::filesystem::path submission_file;  // 投稿.txt
  // Folders of the game's own files (its data, the player's), where no score file goes.
  std::vector<std::filesystem::path> game_folders;
};

struct Export {
  bool written = false;
  std::string text;  // what was written, or why nothing was (UTF-8, one line)
};

// Writes the score file of the chain of runs since the last NEW GAME and the submission file.
// Nothing is written while a game holds the save folder, into a folder of the game, over a file
// that is no score file (the game's own files, or any other), when a run of the chain cannot be
// read or when the runs do not go back to a NEW GAME.
Export export_score(const ScoreSources& sources, const std::filesystem::path& file);

// The export, told in one line: what was written to `out`, or why nothing was to `errors`.
// Returns the program's status: 0 written, 1 not.
int export_score_command(const ScoreSources& sources, const std::filesystem::path& file,
                         std::ostream& out, std::ostream& errors);

}  // namespace record
