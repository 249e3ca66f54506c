#include "qt/timer.h"

namespace qt {

QtTimer::QtTimer(int interval_ms, bool enabled, std::function<void()> on_tick)
    : on_tick_(std::move(on_tick)) {
  timer_.setInterval(interval_ms);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (on_tick_) on_tick_();
  });
  set_enabled(enabled);
}

void QtTimer::set_enabled(bool on) {
  if (on == enabled()) return;
  if (on) {
    timer_.start();
  } else {
    timer_.stop();
  }
}

}  // namespace qt
