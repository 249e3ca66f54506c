/*
 * Steps a 64-bit state by a fixed odd amount and mixes a copy of it into each value.
 */
#include "toolkit/splitmix_random.h"

namespace toolkit {

std::uint64_t SplitMixRandom::next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::int32_t SplitMixRandom::below(std::int32_t n) {
  ++draws_;
  // Drawn before n is tested, so below(0) also moves the stream on.
  std::uint64_t value = next();
  if (n <= 1) return 0;
  return static_cast<std::int32_t>(value % static_cast<std::uint64_t>(n));
}

}  // namespace toolkit
