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

 private:
  QTimer timer_;
  std::function<void()> on_tick_;
};

}  // namespace qt
