/*
 * Watches a widget's events for its first paint and then runs the closure once, from the event
 * loop.
 */
#include "qt/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <utility>

namespace qt {

FirstFrame::FirstFrame(QWidget& widget, std::function<void()> closure)
    : widget_(widget), closure_(std::move(closure)) {
  widget_.installEventFilter(this);
}

FirstFrame::~FirstFrame() {
  widget_.removeEventFilter(this);
}

bool FirstFrame::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint && closure_) {
    widget_.removeEventFilter(this);
    // The filter sees the event before the widget paints, hence the timer. Emptying closure_ keeps
    // a second paint from posting it again.
    QTimer::singleShot(0, this, std::exchange(closure_, nullptr));
  }
  return false;
}

}  // namespace qt
