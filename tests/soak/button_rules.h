#pragma once
// What a player may press in each state of the game, and the checks the soak makes after every
// click: which buttons a player can reach, the battle flag and the walking buttons.

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "replay/session.h"
#include "state/game_state.h"

namespace soak {

// What the soak remembers of a session between its clicks.
struct Memory {
  // The final chapter was opened in this session: the walk and the fights are over.
  bool final_chapter = false;
  // The sum of the job levels 1 to 12 when the reincarnation box last opened.
  std::int32_t job_levels_at_opening = 0;
  // The land kind of the plot where the reincarnation box last opened.
  std::int32_t land_at_opening = state::temple;
};

// The states a player can find the game in.
enum class State { title, walking, fight, job_box, story, staff_roll, closed };
const char* name_of(State state);

State state_of(replay::Session& session);

// The buttons a player may press in a state, and those that must be there to press.
struct Rule {
  std::set<std::string> allowed;
  std::set<std::string> required;
};
Rule rule_for(State state, replay::Session& session, const Memory& memory);

// The sum the reincarnation box asks of the special job, wrapping as the game's sum does.
std::int32_t job_levels_1_to_12(const state::tmy& my);

// What is wrong after a click, or nothing: every reachable button allowed and every required
// one reachable, in_battle 0 or 1, the walking buttons hidden exactly while it is 1, one of the
// two windows shown, and the reincarnation box opened on a temple alone.
std::optional<std::string> check(replay::Session& session, const Memory& memory);

}  // namespace soak
