#pragma once

namespace toolkit {

class Clock {
 public:
  virtual ~Clock() = default;
  // Holds the calling thread for ms milliseconds without handling any input.
  virtual void pause(int ms) = 0;
};

// Sleeps for real.
class SleepClock final : public Clock {
 public:
  void pause(int ms) override;
};

}  // namespace toolkit
