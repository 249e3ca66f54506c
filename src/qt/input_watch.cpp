/*
 * Sits as a filter on the application object, so the wake runs before the receiver sees the input.
 * Nothing is swallowed: the base class's filter returns false and the event goes on. One key can
 * run the wake several times, as override, as press and for each object it is delivered to.
 */
#include "qt/input_watch.h"

#include <QCoreApplication>
#include <QEvent>

namespace qt {

namespace {

bool is_input(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputWatch::InputWatch(const std::function<void()>& wake) : wake_(wake) {
  QCoreApplication::instance()->installEventFilter(this);
}

InputWatch::~InputWatch() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool InputWatch::eventFilter(QObject* watched, QEvent* event) {
  if (is_input(event->type())) wake_();
  return QObject::eventFilter(watched, event);
}

}  // namespace qt
