/*
 * Filters the application's events and turns those that must wait into functions that replay them.
 * eventFilter asks holding() whether to pass an event on or give it to keep(), which queues a
 * function holding copies of the event's values. release_later() posts release(), which runs these
 * functions one by one through Qt's window system interface. The replayed events come through the
 * same filter again, and handing_back_ lets them pass. pressed_ links presses to releases across
 * both ways, so that the game gets no release from the queue without its press.
 */
#include "qt/held_input.h"

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "qt/keys.h"

namespace qt {

namespace {

using Now = QWindowSystemInterface::SynchronousDelivery;

// The control under the point of the window, visible and enabled; none when the window is
// hidden, or where it shows no control.
QWidget* control_under(QWindow& window, const QPointF& point) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() != &window) continue;
    if (!top->isVisible()) return nullptr;
    // childAt finds children only, so a press on the bare window counts as one on no control.
    QWidget* control = top->childAt(point.toPoint());
    return control != nullptr && control->isEnabled() ? control : nullptr;
  }
  return nullptr;
}

// The language's key (qt/keys.h) is no input of the game: it switches at once, during a pause
// too, and is never kept.
bool is_language_key(const QEvent& event) {
  switch (event.type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto& key = static_cast<const QKeyEvent&>(event);
      return key.key() == kLanguageKey && key.modifiers() == kLanguageModifier;
    }
    default:
      return false;
  }
}

bool is_held_type(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    // Held so that the filter swallows it; keep() then stores nothing for it.
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

}  // namespace

HeldInput::HeldInput(std::function<bool()> pausing) : pausing_(std::move(pausing)) {
  QCoreApplication::instance()->installEventFilter(this);
}

HeldInput::~HeldInput() {
  // The application object may already be gone when this is destroyed.
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void HeldInput::release_later() {
  if (kept_.empty()) return;
  // Queued, so the handler now running returns first. Further calls before then do no harm: a
  // release() that finds the queue empty does nothing.
  QMetaObject::invokeMethod(
      this, [this] { release(); }, Qt::QueuedConnection);
}

void HeldInput::drop() {
  kept_.clear();
  // Without this, a release kept later could be handed back for a press from before the drop.
  pressed_ = Qt::NoButton;
}

bool HeldInput::holding() const {
  // Asked first, because the handler of an event being handed back may itself start a pause, and
  // input must then be kept again.
  if (pausing_()) return true;
  if (handing_back_ || QApplication::activeModalWidget() != nullptr) return false;
  return !kept_.empty();
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event) {
  if (is_language_key(*event)) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    // No shortcut acts on a key that is kept: the key goes on to its window, and is kept there.
    if (!holding()) return false;
    // An accepted override makes Qt send the key as an ordinary press instead of trying the
    // shortcuts.
    event->accept();
    return true;
  }
  // Qt gives window system input to the QWindow first and then to widgets; only that first
  // delivery is taken, which also makes the cast to QWindow below valid.
  if (!is_held_type(event->type()) || !watched->isWindowType() || !event->spontaneous()) {
    return false;
  }
  if (holding()) {
    keep(*static_cast<QWindow*>(watched), *event);
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) {
    // If this press starts a pause, its release is kept; the bit set here lets that release be
    // handed back afterwards.
    pressed_ |= static_cast<QMouseEvent*>(event)->button();
  }
  return false;
}

void HeldInput::keep(QWindow& window, QEvent& event) {
  QPointer<QWindow> to(&window);
  switch (event.type()) {
    case QEvent::MouseButtonPress: {
      auto& press = static_cast<QMouseEvent&>(event);
      QPointer<QWidget> aimed_at(control_under(window, press.position()));
      // The guarded pointers turn null when the window or control is destroyed while the press
      // waits. The original timestamp goes along because Qt tells double clicks by the time
      // between presses.
      kept_.push_back([this, to, aimed_at, timestamp = press.timestamp(),
                       device = press.pointingDevice(), local = press.position(),
                       global = press.globalPosition(), buttons = press.buttons(),
                       button = press.button(), modifiers = press.modifiers()] {
        if (to == nullptr || aimed_at == nullptr || control_under(*to, local) != aimed_at) {
          // Clearing the bit makes the matching release, further back in the queue, drop out too.
          pressed_ &= ~button;
          return;
        }
        pressed_ |= button;
        QWindowSystemInterface::handleMouseEvent<Now>(to, timestamp, device, local, global, buttons,
                                                      button, QEvent::MouseButtonPress, modifiers);
      });
      return;
    }
    case QEvent::MouseButtonRelease: {
      auto& release = static_cast<QMouseEvent&>(event);
      kept_.push_back([this, to, timestamp = release.timestamp(), device = release.pointingDevice(),
                       local = release.position(), global = release.globalPosition(),
                       buttons = release.buttons(), button = release.button(),
                       modifiers = release.modifiers()] {
        if (to == nullptr || !(pressed_ & button)) return;
        pressed_ &= ~button;
        QWindowSystemInterface::handleMouseEvent<Now>(to, timestamp, device, local, global, buttons,
                                                      button, QEvent::MouseButtonRelease,
                                                      modifiers);
      });
      return;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto& key = static_cast<QKeyEvent&>(event);
      kept_.push_back([to, timestamp = key.timestamp(), type = key.type(), code = key.key(),
                       modifiers = key.modifiers(), scan = key.nativeScanCode(),
                       virtual_key = key.nativeVirtualKey(), native = key.nativeModifiers(),
                       text = key.text(), repeat = key.isAutoRepeat(), count = key.count()] {
        if (to == nullptr || !to->isVisible()) return;
        // A key takes the window system's queue, which holds nothing else then, so that it
        // meets the shortcuts as any key does.
        QWindowSystemInterface::handleExtendedKeyEvent(to, timestamp, type, code, modifiers, scan,
                                                       virtual_key, native, text, repeat,
                                                       static_cast<ushort>(count));
        // Delivers the key while handing_back_ is still set; left in the queue, it could be kept a
        // second time behind the others.
        QWindowSystemInterface::flushWindowSystemEvents();
      });
      return;
    }
    case QEvent::Close:
      kept_.push_back([to] {
        if (to != nullptr && to->isVisible()) QWindowSystemInterface::handleCloseEvent<Now>(to);
      });
      return;
    default:
      // A double click is made again from the presses as they are handed back.
      return;
  }
}

void HeldInput::release() {
  // A handler may run an event loop of its own, where a posted release() would hand out the next
  // event before this one is done.
  if (handing_back_) return;
  // Tested anew for each event, since the handler before may have started a pause or opened a box;
  // the rest then stays queued.
  while (!kept_.empty() && !pausing_() && QApplication::activeModalWidget() == nullptr) {
    // What the window system delivered meanwhile is kept behind.
    QWindowSystemInterface::flushWindowSystemEvents();
    // Taken out of the queue before it runs, so that a drop() from its handler cannot destroy the
    // function being run.
    std::function<void()> hand_back = std::move(kept_.front());
    kept_.pop_front();
    handing_back_ = true;
    before_hand_back_();
    hand_back();
    handing_back_ = false;
  }
}

}  // namespace qt
