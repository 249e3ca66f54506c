/*
 * Lets a test read the pauses asked of the toolkit's clock, alone or in their place among the
 * other events on the tape.
 */
#pragma once

#include <vector>

#include "fakes/tape.h"
#include "toolkit/clock.h"

namespace fakes {

// Records every pause instead of sleeping.
class FakeClock final : public toolkit::Clock {
 public:
  explicit FakeClock(Tape& tape) : tape_(tape) {}
  void pause(int ms) override;
  const std::vector<int>& pauses() const { return pauses_; }
  long long total_ms() const;

 private:
  // Not owned: the tape must outlive the clock.
  Tape& tape_;
  std::vector<int> pauses_;
};

}  // namespace fakes
