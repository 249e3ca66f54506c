/*
 * Finds the button a key stands for by trying the key's button names in their listed order and
 * taking the first one a click would reach.
 */
#include "qt/clickable_button.h"

#include <iterator>

#include "toolkit/button_keys.h"

namespace qt {

bool in_sight(const QWidget& window, const QWidget& control) {
  const QPoint centre = control.mapTo(&window, control.rect().center());
  // childAt passes over hidden children and gives the innermost widget, so a child of the control
  // found there counts as the control itself.
  const QWidget* under = window.childAt(centre);
  return window.rect().contains(centre) && under != nullptr &&
         (under == &control || control.isAncestorOf(under));
}

QPushButton* clickable_button(QWidget& window, std::string_view key) {
  for (std::string_view button_name : toolkit::buttons_of_key(key)) {
    auto* button = window.findChild<QPushButton*>(
        QString::fromUtf8(button_name.data(), std::ssize(button_name)));
    if (button != nullptr && button->isVisible() && button->isEnabled() &&
        in_sight(window, *button)) {
      return button;
    }
  }
  return nullptr;
}

}  // namespace qt
