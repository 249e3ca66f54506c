#pragma once

#include <chrono>
#include <functional>

namespace toolkit {

class Clock {
 public:
  virtual ~Clock() = default;
  // Holds the calling thread for ms milliseconds without handling any input.
  virtual void pause(int ms) = 0;
};

// Where a SleepClock reads the time, how it waits until a moment, and how much shorter than
// asked the player wants the pause that begins now.
struct TimeSource {
  using TimePoint = std::chrono::steady_clock::time_point;
  std::function<TimePoint()> now;
  std::function<void(TimePoint)> sleep_until;
  // The pause lasts 1 / speed() of its length; without a speed every pause is exact.
  std::function<int()> speed;
};

// Sleeps for real. Pauses that follow each other closely keep their beat: the time the caller
// spends between two pauses (drawing the next step of an animation, up to 10 ms) and the
// lateness of the previous sleep are taken from the next pause, so that an animation of n
// pauses of ms milliseconds lasts n * ms rather than a little more at every step. A speed
// shortens each pause as it begins; only the time changes, never the order of anything.
class SleepClock final : public Clock {
 public:
  // On the system's steady clock.
  SleepClock();
  explicit SleepClock(TimeSource time);
  void pause(int ms) override;

 private:
  TimeSource time_;
  TimeSource::TimePoint last_end_{};
};

}  // namespace toolkit
