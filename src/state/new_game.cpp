/*
 * Resets the player record field by field, so whatever is not assigned here survives.
 */
#include "state/game_state.h"
#include "state/jobs.h"
#include "state/road.h"

namespace state {

void new_game(tmy& my) {
  for (int i = 0; i <= kLastClearedPlot; ++i) my.land.set(i, lawless);
  for (int i = 0; i < job::kSavedLevels; ++i) my.job_lv.set(i, 1);
  my.name.clear();
  my.lv = 1;
  my.max_hp = 10;
  my.max_mp = 2;
  my.hp = my.max_hp;
  my.mp = my.max_mp;
  my.exp = 0;
  my.gold = 0;
  my.dist = kFirstMetre;
  my.story = 0;
  my.job = 0;
  my.ten = 0;
  // Comes after the loop that makes plots lawless, so the starting plot stays owned.
  my.land.set(kFirstMetre, owned);
  my.magic = 0;
  my.extra = 0;
  my.point = 0;
}

}  // namespace state
