// A night at the inn on owned land: one 円 per level, a third of the HP and a quarter of the
// MP back.

#include "base/translation.h"
#include "state/media_files.h"
#include "window/tform1.h"

namespace window {

using text::tr;

// Only owned land has an inn. QUIRK(mended): A saved game may put the player on a plot of a
// kind the game does not know, which keeps the caption of the metre before: there the click is
// refused.
void TForm1::stay_at_inn() {
  if (my.land.get(my.dist) != state::owned) {
    play_se(state::se::but);
    return;
  }
  if (my.gold < my.lv) {
    play_se(state::se::but);
    moji_l.set_text(tr("お金が足りません"));
    return;
  }
  play_se(state::se::sleep);
  my.gold -= my.lv;
  moji_l.set_text(tr("zzZZZZ..\r少し回復した"));
  // QUIRK(kept): HP and MP may pass their maxima here; the next refresh lowers them.
  my.hp += my.max_hp / 3;
  my.mp += my.max_mp / 4 + 1;
}

}  // namespace window
