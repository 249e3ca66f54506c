#pragma once
// The help box that F1 opens in either window: what the game is about in three lines, then the
// keys of the window's buttons (toolkit/button_keys.h), the keys of both windows (qt/keys.h) and
// the pad's buttons (toolkit/pad_buttons.h), in Japanese. It shows and changes nothing of the
// game.

#include <QString>
#include <QWidget>

namespace qt {

// The help of the window as plain text, one key a line: the keys of the buttons that are the
// window's, each with the button's caption as it stands.
QString help_text(const QWidget& window);

// Opens the help box over the window as the game's message boxes open, each list of the help in
// two columns, and returns once it is closed.
void show_help(QWidget& window, const QString& caption);

}  // namespace qt
