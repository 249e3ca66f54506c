// The Extra "エクストラ(MP-5)": in a fight the power of jobs 5, 9 and 12; outside a fight the
// warp to the furthest owned plot, open to every job.

#include <string>
#include <utility>

#include "base/sjis.h"
#include "state/jobs.h"
#include "state/media_files.h"
#include "state/road.h"
#include "window/tform1.h"

namespace window {
namespace {

using sjis::lit;

constexpr int kExtraCost = 5;

}  // namespace

void TForm1::hatena_bClick() {
  if (refuse_without_mp(kExtraCost)) return;
  if (game_.in_battle == 0) {
    warp();
    return;
  }
  if (my.job == state::job::kWizard) {
    my.mp -= kExtraCost;
    play_se(state::se::sword2);
    show_msg(lit("＞イリューガ"));
    flash_cg();
    hit_enemy(2 * my.lv + my.job_lv.get(state::job::kWizard) + platform_.random.below(2));
  } else if (my.job == state::job::kShadow) {
    my.mp -= kExtraCost;
    play_se(state::se::sword2);
    show_msg(lit("＞竜言語魔法"));
    flash_cg();
    // The HP the player has lost.
    std::int32_t damage = my.max_hp - my.hp;
    show_msg(my.name + lit("のダメージ分、") + std::to_string(damage) + lit("ダメージHit!"));
    game_.enemy.hp -= damage;
  } else if (my.job == state::job::kTrickster) {
    my.mp -= kExtraCost;
    play_se(state::se::sword2);
    show_msg(lit("＞いたずら"));
    flash_black();
    // Never ends a fight by itself: the enemy receives the living player's HP.
    std::swap(my.hp, game_.enemy.hp);
    show_msg(lit("敵のＨＰと自分のＨＰを入れ替えてしまった!!"));
    if (platform_.random.below(2) == 0) my.point += my.job_lv.get(state::job::kTrickster) / 2;
  } else {
    // Nothing is spent and the enemy does not answer.
    moji_l.set_text(lit("使えません。"));
    play_se(state::se::but);
    return;
  }
  end_of_turn();
}

// Temples do not count as owned. QUIRK(kept): with no owned plot the target is metre 0, behind
// the first; the warp rolls no step event, and the target may lie behind the player or be where
// the player stands.
void TForm1::warp() {
  std::int32_t target = 0;
  for (int k = 0; k <= state::kLastClearedPlot; ++k) {
    if (my.land.get(k) == state::owned) target = k;
  }
  toolkit::Answer answer = platform_.ui.confirm(lit("一番先の所有地は、") + std::to_string(target) +
                                                lit("ｍ地点ですが、そこまでワープしますか？"));
  if (answer == toolkit::Answer::no) {
    play_se(state::se::but);
    return;
  }
  play_se(state::se::sword2);
  flash_black();
  my.mp -= kExtraCost;
  my.dist = target;
  show_msg(std::to_string(target) + lit("ｍ地点へとワープした!!"));
  refresh_status();
}

}  // namespace window
