#pragma once
// What a player's press can reach in the in-memory toolkit: the rule that the replay tool
// follows for a click or a key, and the web page for a key.

#include <string_view>

#include "headless/ui.h"

namespace headless {

// A player can press the button: it and its window are shown, it lies in the window's visible
// area, and no box made after it (so drawn over it) covers it.
bool reachable(const Ui& ui, const Button& button);

// The button a key presses now: in the window that has the keyboard (the last one made that is
// shown: the story window while it is, else the main window), the first button of the key that a
// player could press; none when there is no such button.
Button* key_button(const Ui& ui, std::string_view key);

}  // namespace headless
