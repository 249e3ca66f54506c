// The enemy's blow: its strength comes from the enemy's level alone.

#include <string>

#include "base/sjis.h"
#include "window/colors.h"
#include "window/tform1.h"

namespace window {
namespace {

using sjis::lit;

}  // namespace

void TForm1::enemy_attack() {
  show_msg(game_.enemy.name + lit("の攻撃"));
  int d = game_.enemy.lv + platform_.random.below(3);
  int r = platform_.random.below(31);
  if (r == 0) {
    show_msg(lit("クリティカル!!"));
    d = 2 * d + 1;
  } else if (r <= 3) {
    // A miss leaves the status panel to the next timer tick.
    show_msg("Miss!");
    return;
  }
  blink_message_line(colors::kRed);
  show_msg(std::to_string(d) + lit("ダメージくらった"));
  my.hp -= d;
  refresh_status();
}

}  // namespace window
