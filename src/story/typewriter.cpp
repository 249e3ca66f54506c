// The text of the story, typed as the message line types its texts: two bytes (one full-width
// character) a frame, from the empty text to the whole text, without the closing hold.

#include "story/tform2.h"
#include "toolkit/typing.h"

namespace story {

void TForm2::type_text(const std::string& text) {
  toolkit::type_text(moji_l, form, platform_.clock, text);
  ok_b.set_visible(true);
}

}  // namespace story
