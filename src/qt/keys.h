#pragma once
// Every key the game answers, in one place: the windows bind the zoom keys from here and the keys
// of the buttons from toolkit/button_keys.h, the pauses hurry while the hurry modifier is held,
// and --help lists them all with the keys that Qt's buttons and boxes answer of themselves.

#include <QKeySequence>
#include <QString>
#include <Qt>
#include <string_view>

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

// The key of toolkit/button_keys.h's name; held with kHurryModifier it presses its button too.
QKeySequence button_key(std::string_view name);

// The keys that press the button, as its tooltip shows them ("[→]"); empty for a button of no
// key.
QString button_keys_text(std::string_view button);

// The keys, one a line, for --help.
QString keys_help();

}  // namespace qt
