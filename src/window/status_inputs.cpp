/*
 * Takes the snapshot that refresh_status compares with the last one shown. The values are matched
 * by position, so their order must stay that of the fields in StatusInputs.
 */
#include "window/status_inputs.h"

namespace window {

StatusInputs StatusInputs::of(const state::GameState& game) {
  const state::tmy& my = game.my;
  return {my.name,
          game.jobs.get(my.job),
          game.enemy.name,
          my.job,
          my.job_lv.get(my.job),
          my.lv,
          my.exp,
          my.hp,
          my.max_hp,
          my.mp,
          my.max_mp,
          my.dist,
          my.land.get(my.dist),
          my.gold,
          my.ten,
          my.point,
          game.enemy.lv,
          game.in_battle};
}

}  // namespace window
