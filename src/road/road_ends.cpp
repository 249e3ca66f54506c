// The two ends of the road: the free inn behind the first metre and the end at metre 100.

#include <cstdint>

#include "base/translation.h"
#include "state/media_files.h"
#include "state/road.h"
#include "state/story.h"
#include "window/tform1.h"

namespace window {

namespace {

using state::kFirstMetre;
using text::tr;

constexpr std::int32_t kThrownBackTo = 50;

}  // namespace

// Costs nothing and brings no event; HP and MP are set to their maxima even when full.
void TForm1::arrive_at_inn() {
  my.dist = kFirstMetre;
  back_b.set_visible(false);
  show_msg(tr("宿屋に到着した。"));
  show_msg(tr("zzZZZ...."));
  flash_blue();
  my.hp = my.max_hp;
  my.mp = my.max_mp;
  refresh_status();
  show_msg(tr("回復した!"));
  play_se(state::se::sleep);
}

// The final chapter once the story has come far enough; otherwise back to metre 50.
// QUIRK(kept): After the final chapter nothing shows the walking and fighting buttons again in
// this run; a final chapter that cannot be read leaves them, so that the walk goes on.
void TForm1::reach_road_end() {
  if (my.story >= state::kLastWinChapter) {
    play_se(state::se::two);
    if (!open_story(state::kFinalChapter)) return;
    go_b.set_visible(false);
    ken_b.set_visible(false);
    back_b.set_visible(false);
    tochi_b.set_visible(false);
    return;
  }
  show_msg(tr("ここに辿りつくにはまだ早すぎたようだ・・・・"));
  play_se(state::se::one);
  show_msg(tr("50ｍまで戻されてしまった!!"));
  my.dist = kThrownBackTo;
}

}  // namespace window
