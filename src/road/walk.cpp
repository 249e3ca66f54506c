// Walking the road one metre at a time: "すすむ" and "もどる" with their footprints.

#include <cstdint>
#include <limits>

#include "base/translation.h"
#include "state/media_files.h"
#include "state/road.h"
#include "window/colors.h"
#include "window/picture_area.h"
#include "window/tform1.h"

namespace window {

namespace {

using state::kFirstMetre;
using state::kRoadEnd;
using text::tr;

constexpr int kFootprintPoints = 12;
constexpr int kBackStepEventOdds = 5;

std::int32_t one_metre_forward(std::int32_t dist) {
  return dist < state::kLastPlot ? dist + 1 : dist;
}

// QUIRK(mended): The lowest position an edited save can hold stays where it is rather than
// wrapping round to the highest; the inn then brings it back to the first metre.
std::int32_t one_metre_back(std::int32_t dist) {
  return dist > std::numeric_limits<std::int32_t>::min() ? dist - 1 : dist;
}

}  // namespace

void TForm1::go_bClick() {
  refresh_status();
  form.repaint();
  play_se(state::se::key);
  my.dist = one_metre_forward(my.dist);
  back_b.set_visible(true);
  clear_cg();
  footprint(tr("トコ"), 0, 50, 60);
  footprint(tr("トコ"), 50, 25, 20);
  moji_l.set_text("");
  if (my.dist < kRoadEnd) {
    step_event();
  } else {
    reach_road_end();
  }
}

void TForm1::back_bClick() {
  play_se(state::se::but);
  clear_cg();
  for (int i = 0; i < 3; ++i) footprint(tr("ザッ"), 0, 50, 20);
  footprint(tr("ザッ"), 50, 25, 10);
  my.dist = one_metre_back(my.dist);
  if (my.dist < kFirstMetre) {
    arrive_at_inn();
    return;
  }
  // QUIRK(kept): Drawn on every step, also on the first metre, which is always quiet.
  std::int32_t r = platform_.random.below(kBackStepEventOdds);
  if (r != 0 && my.dist != kFirstMetre) step_event();
}

// Black picture area; white footprints in 12 points of the canvas's own face.
void TForm1::clear_cg() {
  toolkit::Canvas& c = cg.canvas();
  c.set_brush_color(colors::kBlack);
  c.set_pen_color(colors::kBlack);
  c.rectangle(kWholePicture);
  c.set_font_color(colors::kWhite);
  c.set_font_size(kFootprintPoints);
}

// One footprint somewhere in the square from (from, from) with sides of `spread` pixels; the
// row is drawn before the column.
void TForm1::footprint(const std::string& text, int from, int spread, int pause_ms) {
  int y = from + platform_.random.below(spread);
  int x = from + platform_.random.below(spread);
  cg.canvas().text_out(x, y, text);
  form.repaint();
  platform_.clock.pause(pause_ms);
}

}  // namespace window
