#pragma once
// The whole state of one game: the player, the current enemy, the battle values and the three
// text tables. One object per run, zero-filled when created, handed to whoever needs it.

#include <array>
#include <cstdint>
#include <string>

#include "state/table.h"

namespace state {

// Land kinds of the plots of the road.
enum LandKind : std::int32_t { lawless = 0, owned = 1, temple = 2 };

// The player record. Texts are Shift-JIS.
struct tmy {
  std::string name;
  std::int32_t job = 0;
  std::int32_t misc_n = 0;
  std::int32_t lv = 0;
  std::int32_t max_hp = 0;
  std::int32_t max_mp = 0;
  std::int32_t hp = 0;
  std::int32_t mp = 0;
  std::int32_t exp = 0;
  std::int32_t gold = 0;
  std::int32_t dist = 0;
  std::int32_t story = 0;
  std::int32_t ten = 0;
  std::int32_t magic = 0;
  std::int32_t extra = 0;
  std::array<std::uint8_t, 513> misc_b{};
  Table<std::int32_t, 513> land;
  Table<std::int32_t, 101> job_lv;
  std::int32_t point = 0;
  std::int32_t wins = 0;
};

struct tenemy {
  std::string name;
  std::int32_t lv = 0;
  std::int32_t max_hp = 0;
  std::int32_t hp = 0;
};

struct GameState {
  tmy my;
  tenemy enemy;
  std::uint8_t in_battle = 0;
  std::int32_t enemy_no = 0;
  Table<tenemy, 256> enemies;
  Table<std::string, 256> staff;
  Table<std::string, 256> jobs;
};

// Puts the player record into the state of a fresh game. The name is left empty for the
// caller; misc_n, misc_b, wins, land[512] and job_lv[51..100] keep their values.
void new_game(tmy& my);

}  // namespace state
