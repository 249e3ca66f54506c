/*
 * Wraps a QTimer whose tick can also be paid early as a debt, and whose interval a speed function
 * can shorten before each wait.
 */
#include "qt/timer.h"

#include <algorithm>
#include <utility>

namespace qt {

QtTimer::QtTimer(int interval_ms, bool enabled, std::function<void()> on_tick)
    : interval_ms_(interval_ms), on_tick_(std::move(on_tick)) {
  timer_.setInterval(interval_ms);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (speed_) pace();
    owed_tick_ = false;
    if (on_tick_) on_tick_();
  });
  set_enabled(enabled);
}

void QtTimer::set_enabled(bool on) {
  if (on == enabled()) return;
  if (on) {
    if (speed_) pace();
    timer_.start();
  } else {
    timer_.stop();
  }
}

void QtTimer::pay_owed_tick() {
  if (!std::exchange(owed_tick_, false)) return;
  if (enabled() && on_tick_) on_tick_();
}

// Carries the division's remainder over, so that no time is lost: 100 ms at speed 8 waits 12 (4
// left over), then 104 / 8 = 13.
void QtTimer::pace() {
  int speed = std::max(1, speed_());
  if (speed != paced_speed_) {
    paced_speed_ = speed;
    owed_ = 0;
  }
  owed_ += interval_ms_;
  int next = owed_ / speed;
  owed_ -= next * speed;
  if (next != timer_.interval()) timer_.setInterval(next);
}

}  // namespace qt
