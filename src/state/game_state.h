#pragma once
// The whole state of one game: the player, the current enemy, the battle values and the three
// text tables, with their English forms. One object per run, zero-filled when created, handed to
// whoever needs it.

#include <array>
#include <cstdint>
#include <string>

#include "state/road.h"
#include "state/table.h"

namespace state {

// Land kinds of the plots of the road.
enum LandKind : std::int32_t { lawless = 0, owned = 1, temple = 2 };

// The player record, `my`. Texts are Shift-JIS. The names are the game's own, kept on purpose.
struct tmy {
  std::string name;         // the player's name, first in the status text
  std::int32_t job = 0;     // job number: 0 the starting job, 1 to 13 by reincarnation
  std::int32_t misc_n = 0;  // QUIRK(kept): unused, only carried through the save file
  std::int32_t lv = 0;      // level
  std::int32_t max_hp = 0;  // maximum HP
  std::int32_t max_mp = 0;  // maximum MP; 3 shows the magic button, 5 the Extra button
  std::int32_t hp = 0;      // HP; may pass max_hp until the next status refresh
  std::int32_t mp = 0;      // MP; may pass max_mp until the next status refresh
  std::int32_t exp = 0;     // experience towards the next level, out of 99
  std::int32_t gold = 0;    // money, in 円
  std::int32_t dist = 0;    // position on the road, in metres
  std::int32_t story = 0;   // the last story chapter shown (up to 6)
  std::int32_t ten = 0;     // reincarnation stones (転生石) held
  std::int32_t magic = 0;   // 1 once the heal magic was announced; lv_up announces it once
  std::int32_t extra = 0;   // 1 once the Extra was announced; lv_up announces it once
  std::array<std::uint8_t, 513> misc_b{};  // QUIRK(kept): unused, carried through the save
  Table<std::int32_t, kPlots> land;        // land kind of each metre (LandKind)
  Table<std::int32_t, 101> job_lv;         // job level per job number, 5 is mastered
  std::int32_t point = 0;                  // score points, for the rank title
  std::int32_t wins = 0;                   // fights won since the last story chapter

  bool operator==(const tmy&) const = default;
};

// The enemy of a fight.
struct tenemy {
  std::string name;
  std::int32_t lv = 0;
  std::int32_t max_hp = 0;  // HP at the start of the fight
  std::int32_t hp = 0;      // the fight is won at 0 or below

  bool operator==(const tenemy&) const = default;
};

// The text tables as the English edition shows them; an empty entry shows the Japanese one.
struct EnglishTables {
  Table<std::string, 256> enemy_names;
  Table<std::string, 256> staff;
  Table<std::string, 256> jobs;
};

struct GameState {
  tmy my;
  tenemy enemy;                   // the enemy of the current fight
  std::uint8_t in_battle = 0;     // 1 while an enemy is present; not saved
  std::int32_t enemy_no = 0;      // index of the enemy in enemies, or kVisitor
  Table<tenemy, 256> enemies;     // the enemy table: only the names are used
  Table<std::string, 256> staff;  // the lines of the staff roll
  Table<std::string, 256> jobs;   // job names by job number
  EnglishTables english;          // only shown: every rule and file reads the tables above
};

// Puts the player record into the state of a fresh game. The name is left empty for the
// caller; misc_n, misc_b, wins, the last plot (kLastPlot) and the job levels from
// job::kSavedLevels on keep their values.
void new_game(tmy& my);

}  // namespace state
