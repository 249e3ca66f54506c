// The level: 100 experience make one, and the first levels teach the magic and the Extra.

#include <string>

#include "base/translation.h"
#include "state/media_files.h"
#include "window/tform1.h"

namespace window {
namespace {

using text::tr;

constexpr int kExpPerLevel = 100;
constexpr int kMagicMp = 3;
constexpr int kExtraMp = 10;

}  // namespace

// QUIRK(kept): One level at most per call; experience past 100 is dropped.
void TForm1::lv_up() {
  refresh_status();
  if (my.exp >= kExpPerLevel) {
    play_se(state::se::lvup);
    my.lv += 1;
    my.exp = 0;
    std::int32_t a = 1 + platform_.random.below(3);
    my.max_hp += a;
    std::int32_t b = platform_.random.below(2);
    my.max_mp += b;
    // QUIRK(kept): The MP line shows also when it grew by 0.
    show_msg(tr("LVup!!\rHPが%1増えた\rMPが%2増えた", {std::to_string(a), std::to_string(b)}));
    my.point += 2;
  }
  if (my.max_mp >= kMagicMp && my.magic == 0) {
    play_se(state::se::lvup);
    show_msg(tr("なんと魔法を覚えた!!"));
    my.magic = 1;
    my.point += 20;
  }
  if (my.max_mp >= kExtraMp && my.extra == 0) {
    play_se(state::se::lvup);
    show_msg(tr("なんとエクストラを覚えた!!"));
    my.extra = 1;
    my.point += 50;
  }
}

}  // namespace window
