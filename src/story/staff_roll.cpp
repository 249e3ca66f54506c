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

// The roll stops at the line "end". QUIRK(mended): When none reads "end", it stops after the
// last line of the table.
void TForm2::Timer1Timer() {
  ++roll_tick;
  if (roll_tick % kTicksPerLine == 1) {
    int i = roll_tick / kTicksPerLine;
    if (!game_.staff.holds(i) || game_.staff.get(i) == "end") {
      Timer1.set_enabled(false);
      return;
    }
    draw_staff_line(state::shown_staff_line(game_, i));
  }
  scroll_roll();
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
