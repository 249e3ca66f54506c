// A temple opens the reincarnation box over the window. The upper jobs are offered from
// metre 70 on, the special job once the twelve jobs are all mastered.

#include <cstdint>

#include "base/translation.h"
#include "state/media_files.h"
#include "state/shown_texts.h"
#include "window/tform1.h"

namespace window {
namespace {

using text::tr;

constexpr std::int32_t kUpperJobsFrom = 70;  // metre
constexpr std::int32_t kSpecialJobLevels = 60;

// QUIRK(kept): Wraps as the game's 32-bit integers do when a saved game holds huge levels.
std::int32_t sum_of_job_levels_1_to_12(const state::tmy& my) {
  std::int32_t sum = 0;
  for (int job = 1; job <= 12; ++job) sum += my.job_lv.get(job);
  return sum;
}

}  // namespace

// Only a temple opens the box. QUIRK(mended): on a plot of a kind the game does not know, which
// keeps the caption of the metre before, the click is refused.
void TForm1::open_temple() {
  if (my.land.get(my.dist) != state::temple) {
    play_se(state::se::but);
    return;
  }
  job_box.move(0, 0);
  play_se(state::se::key);
  // QUIRK(kept): "貴方なた" spelled as the game spells it.
  moji_l.set_text(
      tr("どの人生を送りますか？\r貴方なたは今【%1】です。", {state::shown_job(game_, my.job)}));
  job_box.set_visible(true);
  job_b.set_visible(my.dist >= kUpperJobsFrom);
  job_ex_b.set_visible(sum_of_job_levels_1_to_12(my) >= kSpecialJobLevels);
}

}  // namespace window
