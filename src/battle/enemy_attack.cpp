// The enemy's blow: its strength comes from the enemy's level alone.

#include <string>

#include "base/translation.h"
#include "state/shown_texts.h"
#include "window/colors.h"
#include "window/tform1.h"

namespace window {
namespace {

using text::tr;

}  // namespace

void TForm1::enemy_attack() {
  show_msg(tr("%1の攻撃", {state::shown_enemy_name(game_)}));
  int d = game_.enemy.lv + platform_.random.below(3);
  int r = platform_.random.below(31);
  if (r == 0) {
    show_msg(tr("クリティカル!!"));
    d = 2 * d + 1;
  } else if (r <= 3) {
    // A miss leaves the status panel to the next timer tick.
    show_msg("Miss!");
    return;
  }
  blink_message_line(colors::kRed);
  show_msg(tr("%1ダメージくらった", {std::to_string(d)}));
  my.hp -= d;
  refresh_status();
}

}  // namespace window
