#pragma once
// Everything of the game that the status panel shows. The panel is rebuilt 100 times a second;
// when none of this changed since the last rebuild, its texts still stand.

#include <cstdint>
#include <string>

#include "state/game_state.h"

namespace window {

struct StatusInputs {
  std::string name;
  std::string job_name;
  std::string enemy_name;
  std::int32_t job = 0;
  std::int32_t job_level = 0;
  std::int32_t lv = 0;
  std::int32_t exp = 0;
  std::int32_t hp = 0;
  std::int32_t max_hp = 0;
  std::int32_t mp = 0;
  std::int32_t max_mp = 0;
  std::int32_t dist = 0;
  std::int32_t land = 0;
  std::int32_t gold = 0;
  std::int32_t ten = 0;
  std::int32_t point = 0;
  std::int32_t enemy_lv = 0;
  std::uint8_t in_battle = 0;

  static StatusInputs of(const state::GameState& game);
  bool operator==(const StatusInputs&) const = default;
};

}  // namespace window
