#pragma once
// The story window as its design lays it out: the face on the left, the background (and the
// staff roll) on the right above the text, the "OK" button over the text's lower right corner,
// and two hidden holders of the pictures last loaded.

#include "toolkit/ui.h"

namespace story {

struct TForm2Design {
  explicit TForm2Design(toolkit::Ui& ui);

  toolkit::Window& form;

  // The face, shown at double size.
  toolkit::Picture& kao;
  // The background, zoomed in fivefold; later the staff roll.
  toolkit::Picture& hai;
  // The text of the story, typed in green on black.
  toolkit::Label& moji_l;
  // "OK": carries the chapter on to its next text.
  toolkit::Button& ok_b;
  // The face picture file last loaded.
  toolkit::Picture& kao_bak;
  // The background picture file last loaded.
  toolkit::Picture& hai_bak;
};

}  // namespace story
