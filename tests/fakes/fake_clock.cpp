/*
 * Notes each pause twice, in the clock's own list and on the shared tape, and returns at once.
 */
#include "fakes/fake_clock.h"

#include <numeric>
#include <string>

namespace fakes {

void FakeClock::pause(int ms) {
  pauses_.push_back(ms);
  tape_.add("pause " + std::to_string(ms));
}

long long FakeClock::total_ms() const {
  // The start value 0LL makes the sum run in long long; a plain 0 would add in int.
  return std::accumulate(pauses_.begin(), pauses_.end(), 0LL);
}

}  // namespace fakes
