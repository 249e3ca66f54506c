#pragma once
// Every key the game answers, in one place: the windows bind the zoom keys from here and the keys
// of the buttons from toolkit/button_keys.h, the pauses hurry while the hurry modifier is held,
// and --help lists them all with the keys that Qt's buttons and boxes answer of themselves.

#include <QKeySequence>
#include <QString>
#include <QWidget>
#include <Qt>
#include <string_view>
#include <vector>

#include "toolkit/button_keys.h"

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

// Opens the help box of the window (qt/help_box.h).
constexpr Qt::Key kHelpKey = Qt::Key_F1;

// With kLanguageModifier, switches the game between Japanese and English.
constexpr Qt::KeyboardModifier kLanguageModifier = Qt::ControlModifier;
constexpr Qt::Key kLanguageKey = Qt::Key_L;
// The language's key as the player reads it ("Ctrl+L").
QString language_key_text();

// The keys the windows bind for themselves: the zoom keys, the help's (with the hurry modifier
// too) and the language's. No button may take one: two bindings of one key leave both dead.
std::vector<QKeyCombination> own_keys();

// The key of toolkit/button_keys.h's name; held with kHurryModifier it presses its button too.
QKeySequence button_key(std::string_view name);

// A key of toolkit/button_keys.h or toolkit/pad_buttons.h as the player reads it: the arrows as
// arrows, the two Enter keys as one.
QString key_text(std::string_view key);

// What the key of the table's entry does, for the help: its action, with the button's caption in
// the game's language.
QString action_text(const toolkit::ButtonKey& entry);

// The keys that press the button, as the player reads them, with commas between; empty for a
// button of no key.
QString keys_of_button_text(std::string_view button);

// The keys that press the button, as its tooltip shows them ("[→]"); empty for a button of no
// key.
QString button_keys_text(std::string_view button);

// The controls a new player meets first, the title box and its buttons: their tooltips end in
// help_hint(), so that the player learns where the keys are listed.
inline constexpr std::string_view kHelpHintControls[] = {"start_box", "BitBtn2", "BitBtn3"};
// "F1: ..." in the game's language.
QString help_hint();

// Adds help_hint() to the tooltip of a control of kHelpHintControls, named already.
void add_help_hint(QWidget& control);

// The keys and the pad's buttons, one a line, for --help; the buttons and the answers of a question
// named as the game shows them in its language.
QString keys_help();

}  // namespace qt
