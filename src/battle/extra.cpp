// The Extra "エクストラ(MP-5)": in a fight the power of jobs 5, 9 and 12; outside a fight the
// warp to the furthest owned plot, open to every job.

#include <string>
#include <utility>

#include "base/translation.h"
#include "state/jobs.h"
#include "state/media_files.h"
#include "state/road.h"
#include "state/shown_texts.h"
#include "window/tform1.h"

namespace window {
namespace {

using text::tr;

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
    show_msg(tr("＞イリューガ"));
    flash_cg();
    hit_enemy(2 * my.lv + my.job_lv.get(state::job::kWizard) + platform_.random.below(2));
  } else if (my.job == state::job::kShadow) {
    my.mp -= kExtraCost;
    play_se(state::se::sword2);
    show_msg(tr("＞竜言語魔法"));
    flash_cg();
    // The HP the player has lost.
    std::int32_t damage = my.max_hp - my.hp;
    show_msg(tr("%1のダメージ分、%2ダメージHit!",
                {state::shown_player_name(my.name), std::to_string(damage)}));
    game_.enemy.hp -= damage;
  } else if (my.job == state::job::kTrickster) {
    my.mp -= kExtraCost;
    play_se(state::se::sword2);
    show_msg(tr("＞いたずら"));
    flash_black();
    // Never ends a fight by itself: the enemy receives the living player's HP.
    std::swap(my.hp, game_.enemy.hp);
    show_msg(tr("敵のＨＰと自分のＨＰを入れ替えてしまった!!"));
    if (platform_.random.below(2) == 0) my.point += my.job_lv.get(state::job::kTrickster) / 2;
  } else {
    // Nothing is spent and the enemy does not answer.
    moji_l.set_text(tr("使えません。"));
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
  toolkit::Answer answer = platform_.ui.confirm(
      tr("一番先の所有地は、%1ｍ地点ですが、そこまでワープしますか？", {std::to_string(target)}));
  if (answer == toolkit::Answer::no) {
    play_se(state::se::but);
    return;
  }
  play_se(state::se::sword2);
  flash_black();
  my.mp -= kExtraCost;
  my.dist = target;
  show_msg(tr("%1ｍ地点へとワープした!!", {std::to_string(target)}));
  refresh_status();
}

}  // namespace window
