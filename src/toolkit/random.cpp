/*
 * Draws numbers from an engine seeded once, at construction, with the system clock's tick count.
 */
#include "toolkit/random.h"

#include <chrono>

namespace toolkit {

ClockSeededRandom::ClockSeededRandom()
    : engine_(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

std::int32_t ClockSeededRandom::below(std::int32_t n) {
  if (n <= 1) return 0;
  // Both bounds are inclusive: n = 6 gives 0 to 5.
  return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine_);
}

}  // namespace toolkit
