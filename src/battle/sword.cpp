// The sword "剣": a slash over the picture at any time; in a fight the player's blow, which the
// job may strengthen or follow with a second blow, and then the rest of the turn.

#include <iterator>
#include <string>

#include "base/translation.h"
#include "state/jobs.h"
#include "state/media_files.h"
#include "window/colors.h"
#include "window/tform1.h"

namespace window {
namespace {

using text::tr;

constexpr int kSlashPenWidth = 3;
// Paints the whole picture black; the pen's border falls outside the visible 100 x 100.
constexpr toolkit::Rect kBeyondPicture = {-3, -3, 103, 103};
constexpr int kSlashStart = 10;
constexpr int kSlashBases[] = {10, 30, 60, 80};
constexpr int kSlashSpread = 20;
constexpr int kSlashPause = 20;       // ms after each stroke but the last
constexpr int kLastStrokePause = 10;  // ms

}  // namespace

void TForm1::ken_bClick() {
  play_se(state::se::sword);
  toolkit::Canvas& c = cg.canvas();
  c.set_brush_color(colors::kBlack);
  c.set_pen_color(colors::kYellow);
  c.set_pen_width(kSlashPenWidth);
  if (game_.in_battle == 0) c.rectangle(kBeyondPicture);
  slash();
  if (game_.in_battle == 0) {
    c.rectangle(kBeyondPicture);
    moji_l.set_text(tr("剣をふってみた"));
    return;
  }
  draw_bak();
  sword_blow();
  if (my.job == state::job::kMaster) second_blow();
  end_of_turn();
}

void TForm1::slash() {
  toolkit::Canvas& c = cg.canvas();
  c.move_to(kSlashStart, kSlashStart);
  for (int base : kSlashBases) {
    int y = base + platform_.random.below(kSlashSpread);
    int x = base + platform_.random.below(kSlashSpread);
    c.line_to(x, y);
    form.repaint();
    bool last = base == kSlashBases[std::size(kSlashBases) - 1];
    platform_.clock.pause(last ? kLastStrokePause : kSlashPause);
  }
}

// One blow in ten misses and one is a critical hit; the rest are ordinary hits.
void TForm1::sword_blow() {
  int r = platform_.random.below(10);
  if (r == 8) {
    show_msg("Miss!");
    return;
  }
  flash_cg();
  int d = 0;
  if (r == 9) {
    d = 3 * my.lv + 1 + platform_.random.below(3);
    show_msg(tr("クリティカル!!"));
  } else {
    d = my.lv + platform_.random.below(3);
    if (my.job == state::job::kKnight) d += d / 4 + 1 + my.job_lv.get(state::job::kKnight);
    if (my.job == state::job::kArthur) d += d / 3 + 2 + my.job_lv.get(state::job::kArthur);
    if (my.job == state::job::kFistFighter && platform_.random.below(5) == 0) {
      show_msg(tr("クリティカル!!"));
      d = 3 * my.lv + 1 + platform_.random.below(3);
    }
  }
  hit_enemy(d);
}

// QUIRK(kept): Follows every swing, a miss too, and also a blow that has already beaten the
// enemy.
void TForm1::second_blow() {
  flash_cg();
  hit_enemy((my.lv + platform_.random.below(3)) / 2 + my.job_lv.get(state::job::kMaster));
}

// QUIRK(kept): The enemy's HP is not clamped: it may go below 0.
void TForm1::hit_enemy(int damage) {
  show_msg(tr("%1ダメージHit!", {std::to_string(damage)}));
  game_.enemy.hp -= damage;
}

void TForm1::end_of_turn() {
  judge();
  if (game_.in_battle == 1) {
    enemy_attack();
    judge();
  }
}

}  // namespace window
