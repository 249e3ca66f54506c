/*
 * Lets a run go on without waiting, while the milliseconds asked for can be read back in order;
 * the tape must outlive the clock.
 */
#pragma once

#include <vector>

#include "headless/tape.h"
#include "toolkit/clock.h"

namespace headless {

// Records every pause instead of sleeping.
class Clock final : public toolkit::Clock {
 public:
  explicit Clock(Tape& tape) : tape_(tape) {}
  void pause(int ms) override;
  const std::vector<int>& pauses() const { return pauses_; }
  long long total_ms() const;

 private:
  Tape& tape_;
  std::vector<int> pauses_;
};

}  // namespace headless
