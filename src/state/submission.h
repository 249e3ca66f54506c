#pragma once
// The submission file 投稿.txt: five lines that sum up the score, for sending it in.

#include <string>

#include "state/game_state.h"

namespace state {

// The file's Shift-JIS bytes for the game as it stands.
std::string submission_text(const GameState& game);

// The same five lines as the player reads them in the current language (Shift-JIS, each ended
// by CR LF): in Japanese the file's own, in English with the names and the rank as the English
// edition shows them. The file itself is always the Japanese one.
std::string shown_submission_text(const GameState& game);

}  // namespace state
