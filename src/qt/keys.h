#pragma once
// Every key the game answers, in one place: the windows bind the zoom keys from here, the pauses
// hurry while the hurry modifier is held, buttons are pressed by the press keys, and --help lists
// them all with the keys that Qt's buttons and boxes answer of themselves.

#include <QString>
#include <Qt>

namespace qt {

// With kZoomModifier, the key asks for a zoom step: +1 larger, -1 smaller, 0 zoom 1.
struct ZoomKey {
  Qt::Key key;
  int step;
};
constexpr Qt::KeyboardModifier kZoomModifier = Qt::ControlModifier;
inline constexpr ZoomKey kZoomKeys[] = {
    {Qt::Key_Plus, +1}, {Qt::Key_Equal, +1}, {Qt::Key_Minus, -1}, {Qt::Key_0, 0}};

// Held, it hurries every pause.
constexpr Qt::KeyboardModifier kHurryModifier = Qt::ShiftModifier;

// Pressed, they press the button that has the keyboard focus (Space does so of itself).
bool is_press_key(int key);

// The keys, one a line, for --help.
QString keys_help();

}  // namespace qt
