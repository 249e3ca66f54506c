#pragma once
// The buttons of a game controller and the keys they stand for, in one table that the pad's
// reader follows and the help lists. A pad button is named as SDL's game-controller API names it
// ("a", "dpleft", "leftshoulder"); the left stick pushed left or right counts as "dpleft" or
// "dpright". A key is named as in toolkit/button_keys.h, with a modifier as Qt's portable key
// names write it ("Ctrl+-"). A pad button that stands for several keys (separated by spaces)
// sends the first of them that would press a button of the window the player is in, else the
// last: A is the sword in a fight and Return elsewhere, the key a question box answers "はい" to.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

struct PadButton {
  std::string_view button;  // SDL's name of the button
  std::string_view label;   // as the help shows it
  std::string_view keys;    // the keys it stands for, separated by spaces
};

inline constexpr PadButton kPadButtons[] = {
    {"dpleft", "←", "Left"},
    {"dpright", "→", "Right"},
    {"a", "A", "Z Return"},
    {"b", "B", "Esc"},
    {"x", "X", "X"},
    {"y", "Y", "C"},
    {"leftshoulder", "LB", "Ctrl+-"},
    {"rightshoulder", "RB", "Ctrl++"},
    {"start", "START", "F1"},
};

// The table in use: kPadButtons unless rebind_pad_button changed it.
std::span<const PadButton> pad_buttons();

// Makes `keys` (separated by spaces) the keys of the pad button in the table in use; a button of
// no entry is left alone. For the player's own choice, once, at the start.
void rebind_pad_button(std::string_view button, std::string keys);

// The keys of a pad button's entry, in their order.
std::vector<std::string_view> pad_keys(std::string_view keys);

}  // namespace toolkit
