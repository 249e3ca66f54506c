#include "qt/clickable_button.h"

#include <iterator>

#include "toolkit/button_keys.h"

namespace qt {

QPushButton* clickable_button(QWidget& window, std::string_view key) {
  for (std::string_view button_name : toolkit::buttons_of_key(key)) {
    auto* button = window.findChild<QPushButton*>(
        QString::fromUtf8(button_name.data(), std::ssize(button_name)));
    if (button == nullptr || !button->isVisible() || !button->isEnabled()) continue;
    const QPoint centre = button->mapTo(&window, button->rect().center());
    const QWidget* under = window.childAt(centre);
    if (!window.rect().contains(centre) || under == nullptr ||
        (under != button && !button->isAncestorOf(under)))
      continue;
    return button;
  }
  return nullptr;
}

}  // namespace qt
