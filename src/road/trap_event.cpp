// The pit: seen by everyone, escaped on one draw in five (always by "野生児"), else a fall
// that throws the player back up to 19 metres.

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/translation.h"
#include "state/jobs.h"
#include "state/media_files.h"
#include "state/road.h"
#include "window/picture_area.h"
#include "window/tform1.h"

namespace window {

namespace {

using state::kFirstMetre;
using text::tr;

constexpr std::int32_t kEscapeRoll = 5;
constexpr std::int32_t kFallRoll = 20;
constexpr int kFallFrames = 13;
constexpr int kFramePause = 10;  // ms
constexpr int kFallPause = 400;  // ms
// The picture moved up by ten pixels; the ten rows below it keep what they showed.
constexpr toolkit::Rect kTenPixelsHigher = {0, -10, 100, 90};

// Never below the first metre. QUIRK(mended): no wrapping round at the lowest position.
std::int32_t thrown_back(std::int32_t dist, std::int32_t n) {
  return static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{dist} - n, kFirstMetre));
}

}  // namespace

void TForm1::trap_event() {
  show_pic(state::pic::otosi);
  show_msg(tr("落とし穴だ!!"));
  // QUIRK(kept): Drawn for every job, also for the one that always escapes.
  std::int32_t r = platform_.random.below(kEscapeRoll);
  if (r == 0 || my.job == state::job::kWildChild) {
    show_msg(tr("・・・すぐに避けたので落ちなかった。"));
    return;
  }
  fall_down();
  std::int32_t n = platform_.random.below(kFallRoll);
  show_msg(tr("%1m 戻されてしまった!", {std::to_string(n)}));
  my.dist = thrown_back(my.dist, n);
}

void TForm1::fall_down() {
  play_se(state::se::one);
  moji_l.set_text(tr("ヒューン！！"));
  toolkit::Canvas& c = cg.canvas();
  for (int i = 0; i < kFallFrames; ++i) {
    c.copy_rect(kTenPixelsHigher, c, kWholePicture);
    form.repaint();
    platform_.clock.pause(kFramePause);
  }
  platform_.clock.pause(kFallPause);
}

}  // namespace window
