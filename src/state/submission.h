#pragma once
// The submission file 投稿.txt: five lines that sum up the score, for sending it in.

#include <string>

#include "state/game_state.h"

namespace state {

// The file's Shift-JIS bytes for the game as it stands.
std::string submission_text(const GameState& game);

}  // namespace state
