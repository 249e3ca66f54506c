/*
 * Takes the system clock's ticks since its epoch as the seed.
 */
#include "toolkit/clock_seed.h"

#include <chrono>

namespace toolkit {

std::uint64_t clock_seed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace toolkit
