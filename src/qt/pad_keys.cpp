/*
 * Turns a pad button's press into a key's press and release for the focused window. press() only
 * queues a call; send() runs on this object's thread and has key_of() choose the key at that
 * moment.
 */
#include "qt/pad_keys.h"

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMetaObject>
#include <QWindow>
#include <vector>

#include "qt/clickable_button.h"
#include "qt/keys.h"
#include "toolkit/pad_buttons.h"

namespace qt {

void PadKeys::press(std::string_view button) {
  // The name is copied because the caller's view may be gone by the time the queued call runs.
  QMetaObject::invokeMethod(
      this, [this, name = std::string(button)] { send(name); }, Qt::QueuedConnection);
}

std::string PadKeys::key_of(std::string_view button) const {
  for (const toolkit::PadButton& pad : toolkit::pad_buttons()) {
    if (pad.button != button) continue;
    const std::vector<std::string_view> keys = toolkit::pad_keys(pad.keys);
    if (keys.empty()) return {};
    QWidget* window = QApplication::activeWindow();
    for (std::string_view key : keys) {
      if (window != nullptr && clickable_button(*window, key) != nullptr) return std::string(key);
    }
    // Also the answer when no window is active.
    return std::string(keys.back());
  }
  return {};
}

void PadKeys::send(std::string_view button) {
  QWindow* window = QGuiApplication::focusWindow();
  const std::string key = key_of(button);
  // A button missing from the table gives an empty key and stops here, before the [0] below.
  if (window == nullptr || key.empty()) return;
  const QKeyCombination combination = button_key(key)[0];
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QWindowSystemInterface::handleKeyEvent(window, type, combination.key(),
                                           combination.keyboardModifiers());
  }
}

}  // namespace qt
