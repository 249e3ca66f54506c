#pragma once
// The saves the soak starts from: the shipped new game's, and edited ones holding values a game
// never reaches, as a player's editor or a damaged disk might leave them.

#include <functional>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace soak {

struct OddSave {
  std::string name;
  // Turns the shipped record into this save's record.
  std::function<void(state::tmy&)> edit;
};

const std::vector<OddSave>& odd_saves();

}  // namespace soak
