#pragma once
// Which button a key of toolkit/button_keys.h would press in a window.

#include <QPushButton>
#include <QWidget>
#include <string_view>

namespace qt {

// Whether the control's centre lies in the window's client area, on the control itself and not
// under another.
bool in_sight(const QWidget& window, const QWidget& control);

// The first of the key's buttons in the window that a click could reach: shown, enabled, in the
// client area and not covered; none when no button of the key could be clicked.
QPushButton* clickable_button(QWidget& window, std::string_view key);

}  // namespace qt
