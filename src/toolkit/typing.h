#pragma once
// Typing a text onto a label, as both windows of the game type their texts: two bytes (one
// full-width character) a frame, from the empty text to the whole text, each frame drawn at once
// and held.

#include <string>

#include "toolkit/clock.h"
#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace toolkit {

inline constexpr int kTypingPause = 15;  // ms per frame

// Frame k shows the first 2k bytes, the last frame the whole text: a text of n bytes takes
// n / 2 + 2 frames when n is even, (n + 1) / 2 + 1 when it is odd.
// QUIRK(kept): A frame may end inside a two-byte character; the label shows what it can of it.
void type_text(Label& label, Window& window, Clock& clock, const std::string& text);

}  // namespace toolkit
