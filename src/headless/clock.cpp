/*
 * Notes the pauses in a list and on the tape, without waiting.
 */
#include "headless/clock.h"

#include <numeric>
#include <string>

namespace headless {

void Clock::pause(int ms) {
  pauses_.push_back(ms);
  tape_.add("pause " + std::to_string(ms));
}

long long Clock::total_ms() const {
  // 0LL makes the sum run in long long, not int.
  return std::accumulate(pauses_.begin(), pauses_.end(), 0LL);
}

}  // namespace headless
