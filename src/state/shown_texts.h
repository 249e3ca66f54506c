#pragma once
// The texts of the game's state as the player reads them in the current language: the English
// tables' entry where the game speaks English and the entry is there, else the Japanese. The
// rules and the files always use the Japanese ones.

#include <cstdint>
#include <string>

#include "base/translation.h"
#include "state/game_state.h"

namespace state {

// The name a new game gives the player (UTF-8); the save keeps it in Japanese.
inline constexpr const char* kNewGameName = text::mark("ゾエル");

// The player's name: the new game's name in the current language, any other as it is.
const std::string& shown_player_name(const std::string& sjis_name);
// The name of a job by its number.
const std::string& shown_job(const GameState& game, std::int64_t job);
// The name of the enemy of the current fight.
const std::string& shown_enemy_name(const GameState& game);
// A line of the staff roll.
const std::string& shown_staff_line(const GameState& game, std::int64_t line);

}  // namespace state
