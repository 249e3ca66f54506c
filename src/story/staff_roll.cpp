// The staff roll after the last chapter: a line of staff.dat every 25 ticks of the 100 ms
// timer, written at the bottom of the background, and the whole picture one pixel higher at
// every tick, so that the lines climb 25 pixels apart.

#include "state/shown_texts.h"
#include "story/colors.h"
#include "story/tform2.h"

namespace story {
namespace {

using namespace colors;

constexpr int kTicksPerLine = 25;
constexpr int kFontPoints = 12;
constexpr int kLineLeft = 0;
constexpr int kLineTop = 180;
// The picture below its top row, copied one pixel up; the bottom row stays as it was.
constexpr toolkit::Rect kBelowTopRow = {0, 1, 300, 200};
constexpr toolkit::Rect kAboveBottomRow = {0, 0, 300, 199};

}  // namespace

void TForm2::Timer1Timer() {
  ++roll_tick;
  if (!roll_step(roll_tick)) Timer1.set_enabled(false);
}

// The roll stops at the line "end". QUIRK(mended): When none reads "end", it stops after the
// last line of the table.
bool TForm2::roll_step(int tick) {
  if (tick % kTicksPerLine == 1) {
    int i = tick / kTicksPerLine;
    if (!game_.staff.holds(i) || game_.staff.get(i) == "end") return false;
    draw_staff_line(state::shown_staff_line(game_, i));
  }
  scroll_roll();
  return true;
}

// The roll's ticks so far played again over the background they began on, each line in the
// language of the moment: the picture is the one a roll in that language alone would show.
void TForm2::redraw_roll() {
  show_last_bg();
  int tick = 1;
  while (tick <= roll_tick && roll_step(tick)) ++tick;
}

void TForm2::draw_staff_line(const std::string& line) {
  toolkit::Canvas& c = hai.canvas();
  c.set_brush_color(kBlack);
  c.set_font_color(kWhite);
  c.set_font_size(kFontPoints);
  c.set_font_style(toolkit::bold);
  c.text_out(kLineLeft, kLineTop, line);
}

void TForm2::scroll_roll() {
  toolkit::Canvas& c = hai.canvas();
  c.copy_rect(kAboveBottomRow, c, kBelowTopRow);
}

}  // namespace story
