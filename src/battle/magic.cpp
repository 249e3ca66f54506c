// The heal "魔法(MP-2)", in and out of fights.

#include <string>

#include "base/translation.h"
#include "state/jobs.h"
#include "state/media_files.h"
#include "window/tform1.h"

namespace window {
namespace {

using text::tr;

constexpr int kHealCost = 2;

}  // namespace

void TForm1::magic_bClick() {
  if (refuse_without_mp(kHealCost)) return;
  play_se(state::se::magic);
  flash_blue();
  if (game_.in_battle == 0) {
    my.mp -= kHealCost;
    heal();
  } else if (my.job == state::job::kSister || my.job == state::job::kAngel) {
    // These two pay only after the enemy has answered: the panel shows the MP meanwhile.
    heal();
    end_of_turn();
    my.mp -= kHealCost;
  } else {
    my.mp -= kHealCost;
    heal();
    end_of_turn();
  }
}

bool TForm1::refuse_without_mp(int cost) {
  if (my.mp >= cost) return false;
  play_se(state::se::but);
  moji_l.set_text(tr("MPが足りません"));
  return true;
}

// QUIRK(kept): May raise HP past its maximum: the status refresh lowers it.
void TForm1::heal() {
  std::int32_t amount = 10;
  if (my.job == state::job::kSister)
    amount = 10 + my.job_lv.get(state::job::kSister) + platform_.random.below(2);
  if (my.job == state::job::kAngel)
    amount = 15 + my.job_lv.get(state::job::kAngel) + platform_.random.below(2);
  show_msg(tr("体力を%1回復した", {std::to_string(amount)}));
  my.hp += amount;
  refresh_status();
}

}  // namespace window
