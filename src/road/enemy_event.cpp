// The two events that start a fight: an enemy of the road and the visitor "Ｍｒ．ｕｆｏ".

#include <cstdint>
#include <string>

#include "base/sjis.h"
#include "state/media_files.h"
#include "window/tform1.h"

namespace window {

namespace {

using sjis::lit;

constexpr std::int32_t kOwnedLandRoll = 3;
constexpr std::int32_t kNamedEnemies = 100;  // the redraw looks among entries 0 to 99
constexpr std::int32_t kVisitor = 99;

bool any_named_enemy(const state::GameState& game) {
  for (std::int32_t i = 0; i < kNamedEnemies; ++i) {
    if (!game.enemies.get(i).name.empty()) return true;
  }
  return false;
}

void set_enemy(state::tenemy& enemy, const std::string& name, std::int32_t lv) {
  enemy.name = name;
  enemy.lv = lv;
  enemy.max_hp = 3 * enemy.lv + 3;
  enemy.hp = enemy.max_hp;
}

}  // namespace

// On owned land and temples one roll in three stays quiet. With no named enemy among the
// entries 0 to 99 (a name file that names none of them) no enemy can come at all: the step
// stays quiet rather than starting a fight without an opponent or drawing for ever.
void TForm1::enemy_event() {
  if (my.land.get(my.dist) != state::lawless && platform_.random.below(kOwnedLandRoll) == 0) {
    return;
  }
  if (!any_named_enemy(game_)) return;
  game_.in_battle = 1;
  play_se(state::se::enemy);
  show_msg(lit("敵があらわれた!!"));
  game_.enemy_no = platform_.random.below(my.dist / 10);
  while (game_.enemies.get(game_.enemy_no).name.empty()) {
    game_.enemy_no = platform_.random.below(kNamedEnemies);
  }
  show_pic("e" + std::to_string(game_.enemy_no) + ".bmp");
  set_enemy(game_.enemy, game_.enemies.get(game_.enemy_no).name, my.lv / 3 + game_.enemy_no + 1);
  go_b.set_visible(false);
  back_b.set_visible(false);
  tochi_b.set_visible(false);
}

// Comes on any land; beating it brings a reincarnation stone.
void TForm1::visitor_event() {
  game_.in_battle = 1;
  play_se(state::se::enemy);
  show_msg(lit("Ｍｒ．ｕｆｏがアラワレタ!!"));
  game_.enemy_no = kVisitor;
  show_pic(state::pic::ufo);
  set_enemy(game_.enemy, lit("Ｍｒ．ｕｆｏ"), my.lv + 1);
  go_b.set_visible(false);
  back_b.set_visible(false);
  tochi_b.set_visible(false);
}

}  // namespace window
