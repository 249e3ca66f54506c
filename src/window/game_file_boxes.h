#pragma once
// The boxes and questions of the game's files: the start's load and each close's save, run
// step by step on state::GameFiles, with each step's outcome told to the player.

#include "state/game_files.h"
#include "state/game_state.h"
#include "toolkit/ui.h"

namespace window {

// Reads the game's files. Each file that fails shows its own error box, in the order the files
// are read; a save given way to the backup says so, and a save that did not load whole with no
// backup standing in says that the game goes on with what it gave.
void load_game_files(state::GameFiles& files, state::GameState& game, toolkit::Ui& ui);

// Writes the save and the submission file. A damaged my.dat kept aside is named; where it cannot
// be kept, or my.dat would be written in place with no backup beside it, the player is asked,
// and nothing is saved unless yes; where every damaged copy's name is taken, the copy is given
// up and a box says so. At the first failure an error box says what failed and the rest is not
// written.
state::Saved save_game_files(state::GameFiles& files, const state::GameState& game,
                             toolkit::Ui& ui);

}  // namespace window
