// The start and the end of a fight: the battle flag, and the walking and land buttons, which a
// fight hides and gives back.

#include <cstdint>
#include <string>

#include "state/media_files.h"
#include "window/tform1.h"

namespace window {

void TForm1::enter_battle(const std::string& announcement) {
  game_.in_battle = 1;
  play_se(state::se::enemy);
  show_msg(announcement);
}

void TForm1::face_enemy(std::int32_t enemy_no, const std::string& picture, const std::string& name,
                        std::int32_t lv) {
  game_.enemy_no = enemy_no;
  show_pic(picture);
  game_.enemy.name = name;
  game_.enemy.lv = lv;
  game_.enemy.max_hp = 3 * game_.enemy.lv + 3;
  game_.enemy.hp = game_.enemy.max_hp;
  set_walking_buttons_visible(false);
}

void TForm1::leave_battle() {
  set_walking_buttons_visible(true);
  game_.in_battle = 0;
}

void TForm1::set_walking_buttons_visible(bool visible) {
  go_b.set_visible(visible);
  back_b.set_visible(visible);
  tochi_b.set_visible(visible);
}

}  // namespace window
