#pragma once
// Loading the game at start-up and saving it at the close, with the error box on failure.

#include <filesystem>

#include "state/game_state.h"
#include "toolkit/error_box.h"

namespace state {

// Removes the temporary files an interrupted save left, reads my.dat into the player record,
// then name.dat, staff.dat and job.dat into the tables.
// Each file that fails shows its own error box; what was read before the failure stays, and
// the next file is read all the same.
void load_data(GameState& game, const std::filesystem::path& base, toolkit::ErrorBox& errors);

// Keeps my.dat as my.dat.bak, then replaces my.dat, then 投稿.txt. At the first failure the error
// box shows and false comes back; a file that failed keeps its previous content, and 投稿.txt is
// not written when my.dat failed.
bool save_data(const GameState& game, const std::filesystem::path& base, toolkit::ErrorBox& errors);

}  // namespace state
