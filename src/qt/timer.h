#pragma once
// A timer of the toolkit on a QTimer: it ticks only while the program waits for input.

#include <QTimer>
#include <functional>

#include "toolkit/controls.h"

namespace qt {

class QtTimer final : public toolkit::Timer {
 public:
  QtTimer(int interval_ms, bool enabled, std::function<void()> on_tick);
  void set_enabled(bool on) override;
  bool enabled() const override { return timer_.isActive(); }
  // From now on the timer ticks speed() times as often as its interval says, asked as it starts
  // and at every tick. Whole milliseconds alternate so that the ticks keep the exact mean.
  void set_speed(std::function<int()> speed) { speed_ = std::move(speed); }
  // The time until the next tick.
  int interval_ms() const { return timer_.interval(); }
  // After a press: the timer owes a tick until its next one.
  void owe_tick() { owed_tick_ = true; }
  // Ticks now, outside its pace, when it owes a tick and is on.
  void pay_owed_tick();

 private:
  // Sets the interval until the next tick.
  void pace();

  QTimer timer_;
  int interval_ms_;
  std::function<void()> on_tick_;
  std::function<int()> speed_;
  int paced_speed_ = 1;
  int owed_ = 0;  // the shortened intervals' fractions not yet taken, in ms / paced_speed_
  bool owed_tick_ = false;
};

}  // namespace qt
