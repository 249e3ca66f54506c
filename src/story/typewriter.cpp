// The text of the story, typed as the message line types its texts: two bytes (one full-width
// character) a frame, from the empty text to the whole text, without the closing hold.

#include <algorithm>

#include "story/tform2.h"

namespace story {
namespace {
constexpr int kTypingPause = 15;  // ms per two bytes
}  // namespace

void TForm2::type_text(const std::string& text) {
  std::size_t c = 0;
  moji_l.set_typing(true);
  while (text.size() + 1 >= 2 * c) {
    moji_l.set_text(text.substr(0, std::min(2 * c, text.size())));
    ++c;
    form.repaint();
    platform_.clock.pause(kTypingPause);
  }
  moji_l.set_typing(false);
  ok_b.set_visible(true);
}

}  // namespace story
