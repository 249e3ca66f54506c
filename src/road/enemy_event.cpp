// The two events that start a fight: an enemy of the road and the visitor "Ｍｒ．ｕｆｏ".

#include <cstdint>
#include <string>

#include "base/sjis.h"
#include "base/translation.h"
#include "state/enemies.h"
#include "state/media_files.h"
#include "window/tform1.h"

namespace window {

namespace {

using text::tr;

constexpr std::int32_t kOwnedLandRoll = 3;

bool any_named_enemy(const state::GameState& game) {
  for (std::int32_t i = 0; i < state::kNamedEnemies; ++i) {
    if (!game.enemies.get(i).name.empty()) return true;
  }
  return false;
}

}  // namespace

// On owned land and temples one roll in three stays quiet. QUIRK(mended): With no named enemy
// among the entries the redraw looks at (a name file that names none of them) no enemy can come
// at all: the step stays quiet rather than starting a fight without an opponent or drawing for
// ever.
void TForm1::enemy_event() {
  if (my.land.get(my.dist) != state::lawless && platform_.random.below(kOwnedLandRoll) == 0) {
    return;
  }
  if (!any_named_enemy(game_)) return;
  enter_battle(tr("敵があらわれた!!"));
  std::int32_t enemy_no = platform_.random.below(my.dist / 10);
  while (game_.enemies.get(enemy_no).name.empty()) {
    enemy_no = platform_.random.below(state::kNamedEnemies);
  }
  face_enemy(enemy_no, "e" + std::to_string(enemy_no) + ".bmp", game_.enemies.get(enemy_no).name,
             my.lv / 3 + enemy_no + 1);
}

// Comes on any land; beating it brings a reincarnation stone.
void TForm1::visitor_event() {
  enter_battle(tr("Ｍｒ．ｕｆｏがアラワレタ!!"));
  face_enemy(state::kVisitor, state::pic::ufo, sjis::lit(state::kVisitorName), my.lv + 1);
}

}  // namespace window
