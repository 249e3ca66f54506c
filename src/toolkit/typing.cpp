/*
 * Shows ever longer beginnings of the text, repainting and pausing after each.
 */
#include "toolkit/typing.h"

#include <algorithm>

namespace toolkit {

void type_text(Label& label, Window& window, Clock& clock, const std::string& text) {
  label.set_typing(true);
  // The + 1 lets an odd size reach its last byte: 3 bytes show 0, 2, then 3.
  for (std::size_t k = 0; 2 * k <= text.size() + 1; ++k) {
    label.set_text(text.substr(0, std::min(2 * k, text.size())));
    window.repaint();
    clock.pause(kTypingPause);
  }
  label.set_typing(false);
}

}  // namespace toolkit
