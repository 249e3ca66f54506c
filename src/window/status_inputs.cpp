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

bool StatusInputs::match(const state::GameState& game) const {
  const state::tmy& my = game.my;
  return job == my.job && job_level == my.job_lv.get(my.job) && lv == my.lv && exp == my.exp &&
         hp == my.hp && max_hp == my.max_hp && mp == my.mp && max_mp == my.max_mp &&
         dist == my.dist && land == my.land.get(my.dist) && gold == my.gold && ten == my.ten &&
         point == my.point && in_battle == game.in_battle && enemy_lv == game.enemy.lv &&
         name == my.name && enemy_name == game.enemy.name && job_name == game.jobs.get(my.job);
}

}  // namespace window
