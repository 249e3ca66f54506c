/*
 * Works through a queue of expected draws: expect checks a value and adds it at the back, below
 * takes from the front, and finish demands an empty queue.
 */
#include "fakes/scripted_random.h"

#include <string>

namespace fakes {

ScriptedRandom& ScriptedRandom::expect(std::int32_t bound, std::int32_t value) {
  // A bound of 1 or less leaves 0 as the only value: expect(0, 0) is accepted and expect(0, 1)
  // throws.
  std::int32_t limit = bound <= 1 ? 1 : bound;
  if (value < 0 || value >= limit) {
    throw ScriptError("scripted value " + std::to_string(value) + " outside below(" +
                      std::to_string(bound) + ")");
  }
  script_.push_back({bound, value});
  return *this;
}

std::int32_t ScriptedRandom::below(std::int32_t n) {
  // Counted before the checks, so the messages number the draws from 1 and include the one that
  // failed.
  ++made_;
  if (script_.empty()) {
    throw ScriptError("unexpected draw #" + std::to_string(made_) + ": below(" + std::to_string(n) +
                      ")");
  }
  Draw next = script_.front();
  // The entry is gone before its bound is compared, so a draw with the wrong bound uses it up as
  // well.
  script_.pop_front();
  if (next.bound != n) {
    throw ScriptError("draw #" + std::to_string(made_) + " was below(" + std::to_string(n) +
                      "), expected below(" + std::to_string(next.bound) + ")");
  }
  return next.value;
}

void ScriptedRandom::finish() const {
  if (!script_.empty()) {
    throw ScriptError(std::to_string(script_.size()) + " expected draws not made, next below(" +
                      std::to_string(script_.front().bound) + ")");
  }
}

}  // namespace fakes
