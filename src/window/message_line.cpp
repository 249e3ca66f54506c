// The message line and the colour flashes. Each step is drawn at once and then held with a
// plain pause: nothing else runs until the effect is over.

#include <functional>

#include "toolkit/typing.h"
#include "window/colors.h"
#include "window/tform1.h"

namespace window {
namespace {

using namespace colors;

constexpr int kMessageHold = 500;  // ms after the whole text
constexpr int kBlinks = 11;
constexpr int kBlinkPause = 10;  // ms per half blink

}  // namespace

void TForm1::show_msg(const std::string& text) {
  toolkit::type_text(moji_l, form, platform_.clock, text);
  form.repaint();
  platform_.clock.pause(kMessageHold);
}

void TForm1::blink(const std::function<void()>& first_half,
                   const std::function<void()>& second_half) {
  for (int i = 0; i < kBlinks; ++i) {
    first_half();
    form.repaint();
    platform_.clock.pause(kBlinkPause);
    second_half();
    form.repaint();
    platform_.clock.pause(kBlinkPause);
  }
}

void TForm1::flash_cg() {
  cg_bak.set_color(kRed);
  blink([this] { cg.set_visible(false); }, [this] { cg.set_visible(true); });
  cg_bak.set_color(kBlack);
}

void TForm1::blink_message_line(toolkit::Color colour) {
  blink([this, colour] { moji_l.set_color(colour); }, [this] { moji_l.set_color(kWhite); });
}

void TForm1::flash_blue() {
  blink_message_line(kBlue);
}

void TForm1::flash_black() {
  blink_message_line(kBlack);
}

}  // namespace window
